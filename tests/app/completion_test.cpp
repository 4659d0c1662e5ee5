// Tab completion at the prompts, against the loaded tables.
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

constexpr Key kTab = Key::Char(kTabCharacter);

// The text on the reply row of the first prompt, while the next key is awaited.
std::string TypedBeforeEnter(std::string_view typed, int tabs, std::string_view after = {}) {
  Dialogue d;
  d.keys().Type(typed);
  for (int i = 0; i < tabs; ++i) d.keys().Press(kTab);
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
  d.keys().Press(kTab).Press(kTab);
  d.Run();
  // Mil, Mile, Millennium...: the common part adds nothing, the first of
  // the longer words comes next.
  EXPECT_EQ(d.Row(20), "62 MILE PER HOUR");
}

TEST(Completion, ACompletedLineConvertsLikeATypedOne) {
  Dialogue d;
  d.keys().Type("1 FOO").Press(kTab).Press(kTab).Enter().Line("INCHES");
  d.Run();
  EXPECT_NE(d.FindRow(" RESULT:  12. Inches"), 0);
}

}  // namespace
}  // namespace tambrell::testing
