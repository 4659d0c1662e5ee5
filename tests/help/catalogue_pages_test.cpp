// The unit pages built from a unit table: entries kept whole on their rows,
// page breaks at named units, marks, footnotes and prompts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colour.hpp"
#include "help/help.hpp"
#include "help_fixture.hpp"

namespace tambrell::testing {
namespace {

UnitDatabase TableOf(const std::vector<std::string>& names) {
  UnitDatabase units;
  for (const std::string& name : names) units.units.push_back(UnitRecord{name, name, 1.0, {}});
  return units;
}

std::string Name(char initial, std::size_t length) {
  return initial + std::string(length - 1, 'x');
}

// Packs entries (a blank, the name, a blank) into rows of 80 columns, an
// entry going to a new row when it would not fit whole.
std::vector<std::string> PackEntries(const std::vector<std::string>& shownNames) {
  std::vector<std::string> rows(1);
  for (const std::string& name : shownNames) {
    const std::string entry = " " + name + " ";
    if (rows.back().size() + entry.size() > 80) rows.emplace_back();
    rows.back() += entry;
  }
  for (std::string& row : rows) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
  }
  return rows;
}

using CataloguePagesTest = HelpTest;

TEST_F(CataloguePagesTest, EntriesStayWholeAndMayEndExactlyInColumn80) {
  // Four 18-letter names fill a row exactly (4 x 20 columns); on the next
  // row a 19-letter name after three 18-letter ones would need column 81.
  const std::vector<std::string> names = {Name('A', 18), Name('B', 18), Name('C', 18),
                                          Name('D', 18), Name('E', 18), Name('F', 18),
                                          Name('G', 18), Name('K', 19), Name('L', 3)};
  const std::vector<std::string> rows = PackEntries(names);
  ASSERT_EQ(rows.size(), 3u);  // the rule as packed, independently of the program

  keys().Press(Key::Char('x'));
  RunHelpChain(console(), TableOf(names), HelpSubject::ValidUnits);
  const Screen& page = frames().at(0);
  EXPECT_EQ(RowsUtf8(page, 3, 5), RowBlock(rows));
  EXPECT_EQ(page.At(3, 80).glyph, ' ');  // the trailing blank of the fourth entry
  EXPECT_EQ(page.At(4, 1).glyph, ' ');
  EXPECT_EQ(page.At(4, 2).glyph, 'E');
}

TEST_F(CataloguePagesTest, PagesBreakBeforeHandAndSquarePerchWithFootnotesAndPrompts) {
  const std::vector<std::string> names = {"Acre",      "CanCup",     "Gunter'sChain", "Hand",
                                          "Inch",      "SquareMile", "SquarePerch",   "UsCup",
                                          "UsDryPeck", "UsDryPeck",  "Yard"};
  keys().Enter().Enter().Press(Key::Char('x'));
  RunHelpChain(console(), TableOf(names), HelpSubject::ValidUnits);
  ASSERT_EQ(frames().size(), 3u);

  const std::vector<std::string> page1 = {
      "VALID UNITS (A - G), WITH SPELL CODING AS SHOWN!    Page 1 of 6 (Subject 2 of 6)",
      "",
      " Acre  CanCupⁿ  Gunter'sChain ...",
      "",
      "ⁿ The CanCup has been coded to precise metric `ml(s)' not household `ounces'.",
      "",
      "PRESS ENTER FOR `VALID UNITS (H - S)': or ANY OTHER KEY TO RESUME PROGRAM.",
  };
  const std::vector<std::string> page2 = {
      "VALID UNITS (H - S), WITH SPELL CODING AS SHOWN!    Page 2 of 6 (Subject 2 of 6)",
      "",
      " Hand  Inch  SquareMile  ...",
      "",
      "PRESS ENTER FOR `VALID UNITS (S - Z)': or ANY OTHER KEY TO RESUME PROGRAM.",
  };
  const std::vector<std::string> page3 = {
      "VALID UNITS (S - Z), WITH SPELL CODING AS SHOWN!    Page 3 of 6 (Subject 2 of 6)",
      "",
      " SquarePerch  UsCupⁿ  UsDryPeck  UsDryPeck  Yard ■",
      "",
      "ⁿ The UkCup▌UsCup are coded to precise metric `ml(s)' not household `ounces'.",
      "",
      "",
      "PRESS ENTER FOR Abbreviated│Pseudo Units 1: or ANY OTHER KEY TO RESUME PROGRAM.",
  };
  struct Page {
    const Screen& screen;
    const std::vector<std::string>& rows;
  };
  for (const Page page : {Page{frames()[0], page1}, Page{frames()[1], page2}, Page{frames()[2], page3}}) {
    std::vector<std::string> wanted = page.rows;
    wanted.resize(kScreenRows);  // the rows below the listed ones are blank
    EXPECT_EQ(RowsUtf8(page.screen, 1, kScreenRows), RowBlock(wanted));
  }
  // Left at the last prompt (79 characters on row 8): two rows up.
  EXPECT_EQ(console().CursorRow(), 6);
  EXPECT_EQ(console().CursorColumn(), 80);
}

TEST_F(CataloguePagesTest, EnterAfterTheLastUnitPageGoesOnToThePseudoUnits) {
  keys().Enter().Press(Key::Char('x'));
  RunHelpChain(console(), TableOf({"Acre", "Yard"}), HelpSubject::ValidUnits);
  ASSERT_EQ(frames().size(), 2u);
  EXPECT_EQ(RowUtf8(frames()[0], 3), " Acre  Yard ■");
  EXPECT_EQ(RowUtf8(frames()[1], 1).rfind("Abbreviated│Pseudo Units 1 ", 0), 0u);
}

TEST_F(CataloguePagesTest, TheRealTableGives102And107And90EntriesOnItsThreePages) {
  keys().Enter().Enter().Press(Key::Char('x'));
  RunHelpChain(console(), BuiltInUnits(), HelpSubject::ValidUnits);
  ASSERT_EQ(frames().size(), 3u);
  // Every entry has exactly one bright letter below the header row.
  const int expected[] = {102, 107, 90};
  for (int page = 0; page < 3; ++page) {
    int bright = 0;
    for (int row = 2; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = frames()[page].At(row, column);
        if (cell.glyph != ' ' && cell.attribute == AttributeOf(kEmphasisColour)) ++bright;
      }
    }
    EXPECT_EQ(bright, expected[page]) << "page " << page + 1;
  }
}

}  // namespace
}  // namespace tambrell::testing
