// The one-key questions for ambiguous unit words, on a scripted console.
#include <gtest/gtest.h>

#include <string>

#include "console/colour.hpp"
#include "console/cp437.hpp"
#include "support/scripted_keys.hpp"
#include "units/spelling.hpp"

namespace tambrell {
namespace {

using tambrell::testing::ScriptedConsole;

constexpr int kRow = 7;

// A console whose cursor stands at column 1 of a row full of '#', as an old
// line would, so the tests see what the question overwrites.
struct QuestionDesk {
  QuestionDesk() {
    io.console.MoveCursor(kRow, 1);
    io.console.Print(std::string(kScreenColumns, '#'));
    // Printing a full row moves the cursor along, so it is put back to column 1, where the
    // question is to start.
    io.console.MoveCursor(kRow, 1);
  }
  // The key is queued before the question is asked, because the scripted console has nobody to
  // wait for. The term is a copy that is rewritten in place and returned; the flags stay in the
  // desk for the test to look at.
  std::string Ask(std::string term, Key key) {
    io.keys.Press(key);
    ResolveUnitSpelling(io.console, term, flags);
    return term;
  }
  ScriptedConsole io;
  // The ending is not empty and both flags are false, so a question that touched any of them would
  // show.
  SpellingFlags flags{"s", false, false};
};

constexpr Key Char(char c) {
  // Plain char may be signed; going through an unsigned byte keeps a code from turning negative.
  return Key::Char(static_cast<std::uint8_t>(c));
}
constexpr Key kEnter = Key::Char(kEnterCharacter);

TEST(SpellingQuestion, KeysChooseTheNamedUnitAndAnyOtherKeyTheDefault) {
  struct Case {
    const char* word;
    Key key;
    const char* name;
  };
  // Letters are tried in both cases. The default is reached in several ways: by its own letter, by
  // a letter not on offer, and by Enter, Esc or an arrow key. EMU with c and ESU with Esc both end
  // at the capacitance unit, for example.
  const Case cases[] = {
      {"FARADAY", Char('c'), "ChemicalFaraday"},
      {"FARADAY", Char('P'), "PhysicalFaraday"},
      {"FARADAY", Char('1'), "Carbon12Faraday"},
      {"FARADAY", Key::Special(scan::kUp), "Carbon12Faraday"},
      {"GAMMA", Char('c'), "MagneticGamma"},
      {"GAMMA", Char('s'), "MassGamma"},
      {"CHAIN", Char('r'), "Ramden'sChain"},
      {"CHAIN", kEnter, "Gunter'sChain"},
      {"PERCH", Char('s'), "SquarePerch"},
      {"PERCH", Char('f'), "FrenchLinearPerch"},
      {"PERCH", Char('L'), "LinearPerch"},
      {"ARPENT", Char('S'), "SquareArpent"},
      {"ARPENT", Char('x'), "LinearArpent"},
      {"EMU", Char('i'), "EmuInd"},
      {"EMU", Char('r'), "EmuRst"},
      {"EMU", Char('u'), "EmuCur"},
      {"EMU", Char('p'), "EmuPot"},
      {"EMU", Char('c'), "EmuCap"},
      {"ESU", Char('I'), "EsuInd"},
      {"ESU", Char('R'), "EsuRst"},
      {"ESU", Char('U'), "EsuCur"},
      {"ESU", Char('P'), "EsuPot"},
      {"ESU", Key::Char(kEscapeCharacter), "EsuCap"},
      {"BARREL", Char('c'), "CanBarrel"},
      {"BARREL", Char('k'), "UkBarrel"},
      {"BARREL", Char('d'), "UsDryBarrel"},
      {"BARREL", Char('b'), "UsDryBerriesBarrel"},
      {"BARREL", kEnter, "UsOilBarrel"},
      {"barrel", Key::Char(135), "UsOilBarrel"},  // a CP437 letter is no answer
      {"BUSHEL", Char('c'), "CanBushel"},
      {"BUSHEL", Char('k'), "UkBushel"},
      {"BUSHEL", Char('d'), "UsDryBushel"},
      {"BUSHEL", Char('y'), "UkDryBushel"},
      {"BUSHEL", Char('u'), "UsBushel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " key " + std::to_string(c.key.character));
    // A new desk for each case, so that no key, flag or screen text carries over from the one
    // before.
    QuestionDesk desk;
    EXPECT_EQ(desk.Ask(c.word, c.key), c.name);
    // The answer changes only the term.
    EXPECT_EQ(desk.flags.PluralEnding, "s");
    EXPECT_FALSE(desk.flags.FixedFormFlag);
    EXPECT_FALSE(desk.flags.CurrencyFlag);
  }
}

TEST(SpellingQuestion, QuestionIsPrintedInEmphasisAndWaitsOnTheDefaultLetter) {
  struct Layout {
    const char* word;
    const char* text;  // UTF-8, without its trailing blanks
    int width;         // with them
    // Where the cursor waits, which is also the length of the text in screen columns. The length
    // of `text` itself would not do, since │ takes several bytes in UTF-8.
    int column;
  };
  const char* electric = "Capacitance│Inductance│Resistance│cUrrent│electric Potential (C│I│R│U│P)? C";
  const Layout layouts[] = {
      {"FARADAY", "Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1", 80, 52},
      {"GAMMA", "Based on `masS'│`magnetiC' (S│C)? S", 79, 35},
      {"CHAIN", "Based on Gunter's (surveyor)│Ramden's (engineer) (G│R)? G", 78, 57},
      {"PERCH", "Linear│French linear│Square[french] (L│F│S)? L", 67, 46},
      {"ARPENT", "Linear│Square (L│S)? L", 43, 22},
      {"EMU", electric, 75, 75},
      {"ESU", electric, 75, 75},
      {"BARREL", "Can│uK│UsOil│usDry│us_cranBerries (C│K│U│D│B) ? U", 49, 49},
      {"BUSHEL", "Can│uK│Us│usDry│ukdrY (C│K│U│D│Y) ? U", 37, 37},
  };
  // Bright white on blue for the question, yellow on blue for what was there before.
  const std::uint8_t emphasis = AttributeOf(Colour{15, 1});
  const std::uint8_t normal = AttributeOf(Colour{14, 1});
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.word);
    QuestionDesk desk;
    desk.Ask(l.word, kEnter);

    // The text ends on the default letter; blanks wipe the old line up to
    // the question's width, and past it the old characters stay.
    const Screen& screen = desk.io.console.screen();
    // For GAMMA the text fills 35 columns, 79 - 35 = 44 blanks follow, and 80 - 79 = 1 old '#'
    // remains. For EMU the width equals the column, so no blanks follow and five '#' remain.
    const std::string expected = std::string(l.text) +
                                 std::string(static_cast<std::size_t>(l.width - l.column), ' ') +
                                 std::string(static_cast<std::size_t>(kScreenColumns - l.width), '#');
    EXPECT_EQ(Cp437ToUtf8(screen.RowText(kRow)), expected);
    for (int col = 1; col <= kScreenColumns; ++col) {
      EXPECT_EQ(screen.At(kRow, col).attribute, col <= l.width ? emphasis : normal) << "column " << col;
    }

    // One question waits once and so presents one frame. The test must stop if there is none, as
    // back() below needs an element. The frame keeps the screen as it was during the wait, while
    // `screen` shows it after the answer.
    ASSERT_EQ(desk.io.presenter.frames().size(), 1u);
    const Screen& waiting = desk.io.presenter.frames().back();
    EXPECT_EQ(waiting.CursorRow(), kRow);
    EXPECT_EQ(waiting.CursorColumn(), l.column);
    EXPECT_EQ(waiting.Shape(), CursorShape::Block);

    // Afterwards: column 1 of the same row, normal colour, nothing echoed.
    EXPECT_EQ(screen.CursorRow(), kRow);
    EXPECT_EQ(screen.CursorColumn(), 1);
    EXPECT_EQ(AttributeOf(screen.CurrentColour()), normal);
    // Only the cursor and the current colour may differ between the wait and the end; the text has
    // to be the same.
    EXPECT_EQ(testing::ScreenUtf8(screen), testing::ScreenUtf8(waiting));
  }
}

// The answer B differs from the default U left on the row, so an echo would change the text.
// Enter, used in the layout test, might not show one.
TEST(SpellingQuestion, AnswerKeyIsNotEchoed) {
  QuestionDesk desk;
  EXPECT_EQ(desk.Ask("BARREL", Char('b')), "UsDryBerriesBarrel");
  EXPECT_EQ(testing::ScreenUtf8(desk.io.console.screen()),
            testing::ScreenUtf8(desk.io.presenter.frames().back()));
}

TEST(SpellingQuestion, EachQuestionTakesExactlyOneKey) {
  QuestionDesk desk;
  // k answers the question; x has to be still in the queue afterwards.
  desk.io.keys.Press(Char('k')).Press(Char('x'));
  std::string term = "BARREL";
  ResolveUnitSpelling(desk.io.console, term, desk.flags);
  EXPECT_EQ(term, "UkBarrel");
  EXPECT_EQ(desk.io.keys.Remaining(), 1u);
}

TEST(SpellingQuestion, UnambiguousTermsAskNothing) {
  QuestionDesk desk;
  std::string term = "MILE";
  ResolveUnitSpelling(desk.io.console, term, desk.flags);  // no keys scripted: a wait would throw
  EXPECT_EQ(term, "MILE");
  // Not even a frame is presented when there is nothing to ask.
  EXPECT_TRUE(desk.io.presenter.frames().empty());
}

TEST(SpellingQuestion, BushelAbbreviationAsksTheBushelQuestion) {
  QuestionDesk desk;
  // The abbreviation is recognised in lower case and leads to the same question as the full word,
  // so y picks the same unit. Its ending is emptied, where the full word leaves it alone.
  EXPECT_EQ(desk.Ask("bu", Char('y')), "UkDryBushel");
  EXPECT_EQ(desk.flags.PluralEnding, "");  // the abbreviation's own ending
  EXPECT_EQ(Cp437ToUtf8(desk.io.console.screen().RowText(kRow)),
            "Can│uK│Us│usDry│ukdrY (C│K│U│D│Y) ? U" + std::string(kScreenColumns - 37, '#'));
}

}  // namespace
}  // namespace tambrell
