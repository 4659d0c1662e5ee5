// TAMBRELL: with no operand the dialogue (full screen on a terminal, lines on
// a terminal that cannot place the cursor, a plain transcript through pipes);
// with operands or --plain, requests answered as plain lines.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/command_line.hpp"
#include "shell/exit_status.hpp"
#include "dialogue/program.hpp"
#include "shell/requests.hpp"
#include "shell/shell_completion.hpp"
#include "console/output_sink.hpp"
#include "terminal/run_modes.hpp"

namespace {

int RunDialogue(const tambrell::CommandLine& line, tambrell::OutputSink& out) {
  tambrell::DialogueSettings settings;
  settings.lineForm = line.lineDialogue;
  settings.keepHistory = !line.noHistory;
  return tambrell::StandardStreamsAreTerminal() ? tambrell::RunOnTerminal(tambrell::RunProgram, settings)
                                                : tambrell::RunOnPipes(tambrell::RunProgram, out);
}

int Run(const tambrell::CommandLine& line, tambrell::OutputSink& out) {
  std::FILE* const stream = out.Stream();
  if (stream == nullptr) throw std::runtime_error("no room for the output stream");
  switch (line.mode) {
    case tambrell::CommandLine::Mode::Dialogue:
      return RunDialogue(line, out);
    case tambrell::CommandLine::Mode::Help:
      std::fputs(tambrell::UsageText().c_str(), stream);
      return tambrell::kStatusAnswered;
    case tambrell::CommandLine::Mode::Version:
      std::fputs("tambrell " TAMBRELL_VERSION "\n", stream);
      return tambrell::kStatusAnswered;
    case tambrell::CommandLine::Mode::Usage:
      return tambrell::ReportUsageError(stderr, line.error);
    case tambrell::CommandLine::Mode::Complete:
      // An option's value, a number and the like have no candidates.
      if (!tambrell::IsCompletedWord(line.operands)) return tambrell::kStatusAnswered;
      return tambrell::PrintCompletions(line.operands.back(), stream);
    case tambrell::CommandLine::Mode::OneShot:
      return tambrell::RunOneShot(line, stream, stderr);
    case tambrell::CommandLine::Mode::Plain:
      return tambrell::RunPlainScript(line, stdin, stream, stderr);
    case tambrell::CommandLine::Mode::Batch:
      return tambrell::RunBatch(line, stdin, stream, stderr);
  }
  return tambrell::kStatusFailed;
}

// The status once standard output is flushed and closed: a write that
// failed makes any run a failure. A reader that went away (a closed pipe)
// is told nothing, as filters do; the status still says that not all was
// delivered. With SIGPIPE at its default the system ends the run first.
int Finished(int status, tambrell::OutputSink& out) {
  const int error = out.Close();
  if (error == 0) return status;
  if (error != EPIPE) std::fprintf(stderr, "tambrell: write error: %s\n", std::strerror(error));
  return status == tambrell::kStatusAnswered ? tambrell::kStatusFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
  tambrell::OutputSink out(STDOUT_FILENO);
  int status = tambrell::kStatusFailed;
  try {
    status = Run(tambrell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)), out);
  } catch (const std::exception& error) {
    // The terminal has been given back by the time the error gets here.
    std::fprintf(stderr, "tambrell: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tambrell: unexpected internal error\n");
  }
  return Finished(status, out);
}
