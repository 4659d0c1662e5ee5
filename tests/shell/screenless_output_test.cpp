// The shell's side of a screenless run: the keys its lines type (whole runs
// of plain text at once must be the same keys as one at a time), and the
// lines it writes from rows of the screen and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "shell/outcome_printer.hpp"
#include "shell/screenless_dialogue.hpp"
#include "support/screenless_outcomes.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"

namespace tambrell {
namespace {

// The keys that type `lines`, each asked for when wanted; `asked` counts
// the askings, the one that finds no more lines included.
RequestLineKeys KeysOf(const std::vector<std::string>& lines, std::size_t& asked) {
  return RequestLineKeys([&lines, &asked]() -> std::optional<std::string> {
    if (asked++ >= lines.size()) return std::nullopt;
    return lines[asked - 1];
  });
}

// What a reader gets that asks for a single key every `keyEvery`-th read
// and otherwise reads a line, taking runs (when `runs`) as the line editor
// does: whenever it may, before each key.
std::vector<Key> ReadAll(const std::vector<std::string>& lines, bool runs, int keyEvery) {
  std::size_t asked = 0;
  RequestLineKeys keys = KeysOf(lines, asked);
  std::vector<Key> read;
  try {
    for (int n = 1;; ++n) {
      const bool single = keyEvery > 0 && n % keyEvery == 0;
      keys.Expect(single ? Reading::Key : Reading::Line);
      if (single) {
        read.push_back(*keys.Next(true));
        continue;
      }
      while (true) {
        if (runs) {
          for (const char c : keys.TakeTypedRun()) read.push_back(Key::Char(static_cast<std::uint8_t>(c)));
        }
        const Key key = *keys.Next(true);
        read.push_back(key);
        if (key.character == kEnterCharacter) break;
      }
    }
  } catch (const EndOfInputSignal&) {
  }
  // Every line once, and the end once.
  EXPECT_EQ(asked, lines.size() + 1);
  // A later read asks for lines again (the next request's).
  EXPECT_THROW(keys.Next(true), EndOfInputSignal);
  EXPECT_EQ(asked, lines.size() + 2);
  return read;
}

TEST(RequestLineKeys, RunsGiveTheSameKeysAsOneAtATime) {
  // Plain text, glyphs beyond ASCII between runs, lines that begin and end
  // with them, an empty line.
  const std::vector<std::string> lines = {"10.5 FEET", "METRES", "",  "\xE6m to \xF8" "F", "\xFD",
                                          "a\x80" "b\x81",  "  two  blanks  "};
  for (const int keyEvery : {0, 2, 3}) {
    const std::vector<Key> oneAtATime = ReadAll(lines, false, keyEvery);
    EXPECT_EQ(ReadAll(lines, true, keyEvery), oneAtATime) << "a single key every " << keyEvery << " reads";
  }
}

TEST(RequestLineKeys, ARunStopsAtTheFirstCharacterBeyondAscii) {
  std::size_t asked = 0;
  const std::vector<std::string> lines = {"ab\xF8" "cd"};
  RequestLineKeys keys = KeysOf(lines, asked);
  keys.Expect(Reading::Key);
  EXPECT_EQ(keys.TakeTypedRun(), "");  // a one-key question takes no line
  EXPECT_EQ(*keys.Next(true), Key::Char(kEnterCharacter));
  EXPECT_EQ(asked, 0u);
  keys.Expect(Reading::Line);
  EXPECT_EQ(keys.TakeTypedRun(), "ab");
  EXPECT_EQ(*keys.Next(true), Key::Char(0xF8));
  EXPECT_EQ(keys.TakeTypedRun(), "cd");
  EXPECT_EQ(keys.TakeTypedRun(), "");
  EXPECT_EQ(*keys.Next(true), Key::Char(kEnterCharacter));
}

// Every byte's glyph encoded on its own, by the general encoder.
std::string GlyphsOneByOne(std::string_view cp437) {
  std::string utf8;
  for (const char c : cp437) AppendUtf8(utf8, kCp437ToUnicode[static_cast<std::uint8_t>(c)]);
  return utf8;
}

std::string EveryByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

TEST(Utf8Of, EveryByteIsItsGlyph) {
  const std::string bytes = EveryByte();
  EXPECT_EQ(Utf8Of(bytes), GlyphsOneByOne(bytes));
  EXPECT_EQ(Utf8Of(""), "");
  EXPECT_EQ(Utf8Of("\xF8" "C"), "\u00B0C");
}

// What OutputRow writes for `row`.
std::string OutputOf(std::string_view row) {
  std::FILE* file = std::tmpfile();
  OutcomePrinter printer(file, file, {});
  printer.OutputRow(row);
  std::string written(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  written.resize(std::fread(written.data(), 1, written.size(), file));
  std::fclose(file);
  return written;
}

TEST(OutcomePrinter, ARowIsWrittenAsItsLineWithoutTrailingBlanks) {
  const struct {
    std::string row;
    std::string line;
  } cases[] = {
      {" RESULT:  1.609 344  KiloMetres", " RESULT:  1.609 344  KiloMetres"},
      {"  (\xF1" "Absolutely)   ", "  (\u00B1Absolutely)"},
      {"\xF8" "C\xFD", "\u00B0C\u00B2"},
      {"     ", ""},
      {"", ""},
      {"\x01 \x7F ", "\u263A \u2302"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputOf(c.row), c.line + "\n") << c.row;
    EXPECT_EQ(LineOf(c.row), c.line) << c.row;
  }
  // Every byte, in runs of every length between the glyphs beyond ASCII.
  const std::string bytes = EveryByte() + "  ";
  EXPECT_EQ(OutputOf(bytes), GlyphsOneByOne(EveryByte()) + "\n");
}

TEST(Collector, AnswersWithoutTheirRowsKeepTheirNumbersAndReading) {
  const std::vector<std::string> lines = {"10 KILO_METRES", "MILES", "3 FEET", "INCHES"};
  const std::vector<RequestOutcome> full = testing::OutcomesOf(lines, true);
  const std::vector<RequestOutcome> bare = testing::OutcomesOf(lines, false);
  ASSERT_EQ(full.size(), 2u);
  ASSERT_EQ(bare.size(), full.size());
  EXPECT_EQ(bare[1].values, std::vector<double>{36.0});  // 3 feet are 36 inches
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_EQ(full[i].kind, OutcomeKind::Answer);
    EXPECT_EQ(full[i].rows.size(), 3u);
    EXPECT_TRUE(bare[i].rows.empty());
    EXPECT_EQ(bare[i].values, full[i].values);
    EXPECT_EQ(bare[i].quantityRow, full[i].quantityRow);
    EXPECT_EQ(bare[i].targetRow, full[i].targetRow);
  }
}

TEST(GeneralText, WritesWhatPrintfWritesForEveryDigitCount) {
  const double values[] = {0.0,     -0.0,    1.0,     0.0254,   1e17,    1e-5,    2.5,    0.5,
                           1.0 / 3, -2.0 / 3, 6.02214076e23, 9.999999999999999e22, 123456789012345678.0,
                           5e-324,  std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1.609344, 0.1 + 0.2};
  for (const double value : values) {
    for (int digits = 1; digits <= 17; ++digits) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*g", digits, value);
      EXPECT_EQ(GeneralText(value, digits), expected) << digits << " digits";
    }
  }
}

}  // namespace
}  // namespace tambrell
