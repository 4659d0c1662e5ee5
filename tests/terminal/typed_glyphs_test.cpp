// A glyph typed as text - a Unicode character, as a keyboard layout or a
// paste delivers it - is text, never one of the line editor's control keys,
// even where the code-page-437 byte that shows it is that key's control
// character: § is 21 (Ctrl-U, erase to the start), ☺ is 1 (Ctrl-A), ♂ is 11
// (Ctrl-K), ⌂ is 127 (DEL, Backspace).
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "terminal/pipe_keys.hpp"

namespace tambrell {
namespace {

// The second line read when `typed` arrives on a pipe (the first is there
// so that a recall key would find something to recall).
std::string LineFrom(const std::string& typed) {
  int fds[2];
  if (pipe(fds) != 0) return "(no pipe)";
  [[maybe_unused]] const auto written = write(fds[1], typed.data(), typed.size());
  close(fds[1]);
  PipeKeySource keys(fds[0]);
  NullPresenter presenter;
  Console console(keys, presenter);
  console.ReadLine();
  std::string line = console.ReadLine();
  close(fds[0]);
  return line;
}

TEST(TypedGlyphs, GlyphsOfTheControlRangeNeverActAsEditingKeys) {
  std::vector<int> codes;
  for (int code = 1; code < 0x20; ++code) codes.push_back(code);
  codes.push_back(0x7F);
  for (int code : codes) {
    std::string glyph;
    AppendUtf8(glyph, kCp437ToUnicode[static_cast<std::size_t>(code)]);
    SCOPED_TRACE(glyph + " (code " + std::to_string(code) + ")");
    // Typed between the B and the C of ABCD (two Lefts), with EF after it.
    const std::string line = LineFrom("ZZ\rABCD\x1b[D\x1b[D" + glyph + "EF\r");
    // Dropped, or kept as the glyph: either way the rest of the line stands.
    const std::string kept = "AB" + std::string(1, static_cast<char>(code)) + "EFCD";
    EXPECT_TRUE(line == "ABEFCD" || line == kept) << "the line became \"" << line << "\"";
  }
}

}  // namespace
}  // namespace tambrell
