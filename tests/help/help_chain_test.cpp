// Following the help chain with ENTER and leaving it with any other key.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/colour.hpp"
#include "help/help.hpp"
#include "help_fixture.hpp"

namespace tambrell::testing {
namespace {

// Row 1 of each chain screen begins with its title (the prefix page with
// its first prefixes).
constexpr std::array<const char*, 15> kTitles{{
    "DESCRIPTION OF PROGRAM",
    "VALID UNITS (A - G), WITH SPELL CODING AS SHOWN!",
    "VALID UNITS (H - S), WITH SPELL CODING AS SHOWN!",
    "VALID UNITS (S - Z), WITH SPELL CODING AS SHOWN!",
    "Abbreviated│Pseudo Units 1",
    "Abbreviated│Pseudo Units 2",
    "Abbreviated│Pseudo Units 3",
    "Exa   e   Peta",
    "ILLUSTRATIONS",
    "DEFINITIONS OF THE BASE, SUPPLEMENTARY AND",
    "kelvin│K",
    "steradian│sr",
    "hertz│Hz",
    "siemens│S (SI); `Sie' (HEREIN)",
    "DISCLAIMER",
}};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

using HelpChainTest = HelpTest;

TEST_F(HelpChainTest, FifteenEntersFromTheDescriptionPassEveryScreenOnceAndComeBack) {
  for (int k = 0; k < 15; ++k) keys().Enter();
  keys().Press(Key::Char('q'));
  RunHelpChain(console(), BuiltInUnits(), HelpSubject::Description);

  ASSERT_EQ(frames().size(), 16u);
  for (std::size_t k = 0; k < kTitles.size(); ++k) {
    SCOPED_TRACE("screen " + std::to_string(k + 1));
    EXPECT_TRUE(StartsWith(RowUtf8(frames()[k], 1), kTitles[k])) << RowUtf8(frames()[k], 1);
  }
  EXPECT_EQ(ScreenUtf8(frames()[15]), ScreenUtf8(frames()[0]));
  EXPECT_EQ(keys().Remaining(), 0u);
}

TEST_F(HelpChainTest, EachSubjectOpensAtItsFirstScreen) {
  struct Case {
    HelpSubject subject;
    std::size_t screen;  // index into kTitles
  };
  for (const Case c : {Case{HelpSubject::Description, 0}, Case{HelpSubject::ValidUnits, 1},
                       Case{HelpSubject::MetricPrefixes, 7}, Case{HelpSubject::Illustrations, 8},
                       Case{HelpSubject::SiDefinitions, 9}}) {
    SCOPED_TRACE(kTitles[c.screen]);
    ScriptedConsole scripted;
    scripted.keys.Enter().Press(Key::Char('x'));
    RunHelpChain(scripted.console, BuiltInUnits(), c.subject);
    const auto& shown = scripted.presenter.frames();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(StartsWith(RowUtf8(shown[0], 1), kTitles[c.screen]));
    EXPECT_TRUE(StartsWith(RowUtf8(shown[1], 1), kTitles[(c.screen + 1) % kTitles.size()]));
  }
}

TEST_F(HelpChainTest, PrefixPageStartsOnAClearedScreenFromAnywhere) {
  FillWithLeftovers();
  console().MoveCursor(20, 70);
  keys().Press(Key::Char('x'));
  RunHelpChain(console(), BuiltInUnits(), HelpSubject::MetricPrefixes);
  ASSERT_EQ(frames().size(), 1u);
  EXPECT_EQ(RowUtf8(frames()[0], 1),
            "Exa   e   Peta   pe   Tera   t   Giga   gi          Page 1 of 1 (Subject 3 of 6)");
  EXPECT_EQ(RowUtf8(frames()[0], 25), "");
}

// Where the cursor stands after leaving, for each kind of way out: with and
// without the blank row above, one and two rows up, and a prompt that ends
// in column 80.
struct LeaveCase {
  const char* name;
  HelpSubject subject;
  int enters;  // ENTER presses before the leaving key
  Key key;
  int row;
  int column;
  int blankRow;          // a row that must be blank afterwards, or 0
  int promptRow;         // a row that still shows its prompt, or 0
  const char* firstRow;  // row 1 afterwards begins with this
};

const LeaveCase kLeaveCases[] = {
    // Description: prompt of 74 characters on row 24, no blank row, 2 up.
    {"description, a letter", HelpSubject::Description, 0, Key::Char('a'), 22, 75, 0, 24,
     "DESCRIPTION OF PROGRAM"},
    // Unit page 1: prompt on row 20; page 2 is not drawn.
    {"unit page 1, Esc", HelpSubject::ValidUnits, 0, Key::Char(kEscapeCharacter), 18, 75, 0, 20,
     "VALID UNITS (A - G)"},
    // Unit page 3: a 79-character prompt on row 20.
    {"unit page 3, a key without a character", HelpSubject::ValidUnits, 2, Key::Special(scan::kF1), 18, 80, 0,
     20, "VALID UNITS (S - Z)"},
    // SI page 1: prompt on row 24. The blanks move down to row 24 and their
    // line end scrolls the screen up one row; then 2 rows up from row 24.
    {"SI page 1, scrolls", HelpSubject::SiDefinitions, 0, Key::Char('z'), 22, 1, 24, 0,
     "DERIVED UNITS WITH SPECIAL NAMES OF THE SI"},
    // SI page 2: prompt on row 23 is blanked, then 1 row up.
    {"SI page 2, one row up", HelpSubject::SiDefinitions, 1, Key::Char(' '), 22, 1, 23, 0, "kelvin│K"},
    // SI page 4: prompt on row 24, 2 rows up after the scroll.
    {"SI page 4, scrolls", HelpSubject::SiDefinitions, 3, Key::Special(scan::kDown), 22, 1, 24, 0,
     "        The hertz is the frequency"},
    // SI page 5: prompt on row 23, 1 row up.
    {"SI page 5, one row up", HelpSubject::SiDefinitions, 4, Key::Char('5'), 22, 1, 23, 0,
     "siemens│S (SI); `Sie' (HEREIN)"},
    // Disclaimer: the 80-character prompt on row 19 leaves the cursor past
    // column 80; two rows up keeps that column, so output resumes on row 18.
    {"disclaimer, 80-character prompt", HelpSubject::SiDefinitions, 5, Key::Char('n'), 17, 81, 0, 19,
     "DISCLAIMER"},
};

TEST_F(HelpChainTest, AnyOtherKeyLeavesAndPlacesTheCursorForTheCaller) {
  for (const LeaveCase& c : kLeaveCases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole scripted;
    for (int k = 0; k < c.enters; ++k) scripted.keys.Enter();
    scripted.keys.Press(c.key);
    RunHelpChain(scripted.console, BuiltInUnits(), c.subject);

    const Screen& screen = scripted.console.screen();
    EXPECT_EQ(scripted.presenter.frames().size(), static_cast<std::size_t>(c.enters + 1));
    EXPECT_EQ(scripted.keys.Remaining(), 0u);
    EXPECT_EQ(screen.CursorRow(), c.row);
    EXPECT_EQ(screen.CursorColumn(), c.column);
    EXPECT_EQ(screen.CurrentColour().foreground, kNormalColour.foreground);
    EXPECT_EQ(screen.CurrentColour().background, kNormalColour.background);
    EXPECT_TRUE(StartsWith(RowUtf8(screen, 1), c.firstRow)) << RowUtf8(screen, 1);
    if (c.blankRow != 0) {
      EXPECT_EQ(RowUtf8(screen, c.blankRow), "");
    }
    if (c.promptRow != 0) {
      EXPECT_TRUE(StartsWith(RowUtf8(screen, c.promptRow), "PRESS ENTER FOR "));
    }
  }
}

TEST_F(HelpChainTest, OutputAfterLeavingTheDisclaimerResumesAtTheStartOfRow18) {
  for (int k = 0; k < 5; ++k) keys().Enter();
  keys().Press(Key::Char('n'));
  RunHelpChain(console(), BuiltInUnits(), HelpSubject::SiDefinitions);
  console().Print("NEXT");
  EXPECT_EQ(RowUtf8(console().screen(), 18), "NEXT");
}

}  // namespace
}  // namespace tambrell::testing
