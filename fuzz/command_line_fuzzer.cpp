// Runs the command line on arbitrary arguments and standard input: the
// bytes up to the first line feed are the arguments (split at NUL bytes),
// the rest is standard input for --plain and --batch. Checks that nothing
// escapes as an exception, that the exit status is one of the three, and
// that either output is strict UTF-8 with no control character but the line
// feed and no character that reorders the line. A one-shot request read as a
// conversion and answered must be answered alike by the dialogue given its
// WHAT and its TO as two --plain lines. A script line read from the memo of
// a line of its shape (its leading digits changed) must make the request it
// makes read afresh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/command_line.hpp"
#include "shell/remembered_readings.hpp"
#include "shell/request_forms.hpp"
#include "shell/requests.hpp"
#include "shell/shell_completion.hpp"
#include "console/utf8.hpp"
#include "support/captured_stream.hpp"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

using Captured = tambrell::testing::CapturedStream;

void CheckPrintable(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto c = tambrell::DecodeStrictUtf8(text, pos);
    Check(c.has_value(), "strict UTF-8 in the output");
    Check(*c == '\n' || tambrell::IsInertCharacter(*c), "no control or bidirectional character in the output");
  }
}

// One reading, two paths: the answer of a conversion from the operands and
// that of its two lines in the dialogue.
void CheckConversionAsTwoLines(const tambrell::CommandLine& line, std::string_view out, std::string_view err) {
  const tambrell::Request request = tambrell::ReadRequest(line.operands);
  const auto* conversion = std::get_if<tambrell::ConversionRequest>(&request);
  if (conversion == nullptr || line.verbose) return;
  tambrell::CommandLine plain = line;
  plain.mode = tambrell::CommandLine::Mode::Plain;
  plain.operands.clear();
  std::string script = conversion->what + "\n" + conversion->to + "\n";
  std::FILE* in = fmemopen(script.data(), script.size(), "r");
  if (in == nullptr) return;
  Captured plainOut;
  Captured plainErr;
  const int status = tambrell::RunPlainScript(plain, in, plainOut.file(), plainErr.file());
  std::fclose(in);
  Check(status == 0 && plainOut.Text() == out && plainErr.Text() == err,
        "a conversion gets the same answer as its WHAT and TO typed in the dialogue");
}

// The lines of a script, each read through the memo after a line of its
// shape with other digits, against the same line read afresh.
void CheckRememberedReadings(std::string_view script) {
  tambrell::RememberedReadings readings;
  for (std::size_t start = 0; start < script.size();) {
    const std::size_t end = std::min(script.find('\n', start), script.size());
    const std::string line(script.substr(start, end - start));
    start = end + 1;
    std::string other = line;
    for (std::size_t i = 0; i < other.size() && other[i] >= '0' && other[i] <= '9'; ++i) {
      other[i] = static_cast<char>('0' + (other[i] - '0' + 7) % 10);
    }
    readings.Read(other);
    Check(readings.Read(line) == tambrell::ReadRequest({line}), "a remembered reading is the reading afresh");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
  std::vector<std::string> arguments;
  std::string_view words = bytes.substr(0, lineEnd);
  while (!words.empty()) {
    const std::size_t nul = std::min(words.find('\0'), words.size());
    arguments.emplace_back(words.substr(0, nul));
    words.remove_prefix(std::min(nul + 1, words.size()));
  }
  std::string input(bytes.substr(std::min(lineEnd + 1, bytes.size())));

  const tambrell::CommandLine line = tambrell::ParseCommandLine(arguments);
  Captured out;
  Captured err;
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  if (in == nullptr) in = std::fopen("/dev/null", "r");
  int status = 0;
  switch (line.mode) {
    case tambrell::CommandLine::Mode::OneShot:
      status = tambrell::RunOneShot(line, out.file(), err.file());
      if (status == 0) CheckConversionAsTwoLines(line, out.Text(), err.Text());
      break;
    case tambrell::CommandLine::Mode::Batch:
      status = tambrell::RunBatch(line, in, out.file(), err.file());
      CheckRememberedReadings(input);
      break;
    case tambrell::CommandLine::Mode::Plain:
      status = tambrell::RunPlainScript(line, in, out.file(), err.file());
      break;
    case tambrell::CommandLine::Mode::Complete:
      status = tambrell::PrintCompletions(line.operands.front(), out.file());
      break;
    case tambrell::CommandLine::Mode::Usage:
      CheckPrintable(line.error);
      break;
    default:  // the dialogue needs a terminal; help and version print fixed texts
      break;
  }
  std::fclose(in);
  Check(status >= 0 && status <= 2, "an exit status of 0, 1 or 2");
  CheckPrintable(out.Text());
  CheckPrintable(err.Text());
  return 0;
}
