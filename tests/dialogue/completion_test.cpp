// Tab completion at the prompts, against the loaded tables.
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {


// The text on the reply row of the first prompt, while the next key is awaited.
std::string TypedBeforeEnter(std::string_view typed, int tabs, std::string_view after = {}) {
  Dialogue d;
  d.keys().Type(typed);
  for (int i = 0; i < tabs; ++i) d.keys().Press(kTabKey);
  d.keys().Type(after);
  d.Run();
  return d.Row(20);
}

TEST(Completion, OneCandidateIsCompletedInTheTypedCase) {
  EXPECT_EQ(TypedBeforeEnter("8000 BRITISHTH", 1), "8000 BRITISHTHERMALUNIT");
  EXPECT_EQ(TypedBeforeEnter("8000 britishth", 1), "8000 britishthermalunit");
  EXPECT_EQ(TypedBeforeEnter("8000 BritishTh", 1), "8000 BritishThermalUnit");
}

TEST(Completion, SeveralCandidatesCompleteToTheCommonPartThenCycle) {
  EXPECT_EQ(TypedBeforeEnter("5 wat", 1), "5 watt");
  EXPECT_EQ(TypedBeforeEnter("5 KILO_ME", 1), "5 KILO_ME");
  EXPECT_EQ(TypedBeforeEnter("5 KILO_ME", 2), "5 KILO_METRE");
  EXPECT_NE(TypedBeforeEnter("5 KILO_ME", 3), "5 KILO_METRE");
}

TEST(Completion, NoCandidateLeavesTheLineAlone) {
  EXPECT_EQ(TypedBeforeEnter("5 QQQ", 2), "5 QQQ");
  EXPECT_EQ(TypedBeforeEnter("5 ", 1), "5");  // nothing before the cursor to complete
}

TEST(Completion, CompletesTheWordBeforeTheCursorAndKeepsTheRest) {
  Dialogue d;
  d.keys().Type("62 MIL PER HOUR");
  for (int i = 0; i < 9; ++i) d.keys().Press(Key::Special(scan::kLeft));
  d.keys().Press(kTabKey).Press(kTabKey);
  d.Run();
  // Mil, Mile, Millennium...: the common part adds nothing, the first of
  // the longer words comes next.
  EXPECT_EQ(d.Row(20), "62 MILE PER HOUR");
}

TEST(Completion, ACompletedLineConvertsLikeATypedOne) {
  Dialogue d;
  d.keys().Type("1 FOO").Press(kTabKey).Press(kTabKey).Enter().Line("INCHES");
  d.Run();
  EXPECT_NE(d.FindRow(" RESULT:  12. Inches"), 0);
}

}  // namespace
}  // namespace tambrell::testing

namespace tambrell::testing {
namespace {


TEST(History, EachPromptRecallsItsOwnEarlierLines) {
  Dialogue d;
  d.keys().Line("1 FOOT").Line("INCHES");
  // Up at CONVERT WHAT? brings back the quantity, at CONVERT TO? the target.
  d.keys().Press(kUpKey).Enter().Press(kUpKey).Enter();
  d.Run();
  int results = 0;
  for (int row = 1; row <= kLastTextRow; ++row) {
    if (d.Row(row) == " RESULT:  12. Inches, (±Absolutely or effectively so);") ++results;
  }
  EXPECT_EQ(results, 2);
}

TEST(History, AnEditedRecalledLineIsANewLine) {
  Dialogue d;
  d.keys().Line("1 FOOT").Line("INCHES");
  d.keys().Press(kUpKey).Press(Key::Special(scan::kHome)).Press(Key::Special(scan::kDelete)).Type("2").Enter();
  d.keys().Press(kUpKey).Enter();
  d.Run();
  EXPECT_NE(d.FindRow(" RESULT:  24. Inches, (±Absolutely or effectively so);"), 0);
}

}  // namespace
}  // namespace tambrell::testing
