// Reads arbitrary bytes as a history file, as a run does at start, and checks
// that every entry it yields is a line someone could have typed: printable
// glyphs of the program's code page only, none of the control range, at
// most the longest line, and found whole as a line of the file. The first
// byte picks the prompt and how many entries are asked for; the rest is the
// file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/history_keeper.hpp"
#include "terminal/history_file.hpp"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

bool Typable(std::string_view entry) {
  if (entry.empty() || entry.size() > tambrell::Console::kMaxLineLength) return false;
  for (const char c : entry) {
    const auto glyph = static_cast<unsigned char>(c);
    if (glyph < 0x20 || glyph == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kind = (data[0] & 1) != 0 ? tambrell::PromptKind::Target : tambrell::PromptKind::Quantity;
  // Few entries make the reading start inside the file; the full count reads
  // all of a short one.
  const std::size_t asked = (data[0] >> 1) % 8;
  const std::size_t count = asked == 7 ? tambrell::kRecalledLines : asked + 1;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

  const int fd = memfd_create("history", MFD_CLOEXEC);
  Check(fd >= 0, "memfd_create");
  Check(write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size()), "file written");
  const auto entries = tambrell::history::ReadNewestEntries(fd, kind, count);
  tambrell::history::HoldsMoreLinesThan(fd, count);
  close(fd);

  Check(entries.size() <= count, "no more entries than asked for");
  const std::string lines = "\n" + std::string(file) + "\n";
  for (const std::string& entry : entries) {
    Check(Typable(entry), "every entry could have been typed");
    Check(lines.find("\n" + tambrell::Cp437ToUtf8(entry) + "\n") != std::string::npos,
          "every entry is a whole line of the file");
  }
  return 0;
}
