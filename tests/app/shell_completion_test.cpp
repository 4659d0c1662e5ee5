// The words offered to a shell's completion: options, and the words Tab
// offers at a prompt.
#include "app/shell_completion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

using Words = std::vector<std::string>;

bool Has(const Words& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(ShellCompletion, OptionsBeginningWithTheTypedDash) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  EXPECT_EQ(ShellCompletions(units, "--ver"), Words{"--version"});
  EXPECT_EQ(ShellCompletions(units, "--r"), Words{"--rate"});
  EXPECT_EQ(ShellCompletions(units, "--no-history"), Words{"--no-history"});
  EXPECT_EQ(ShellCompletions(units, "--"),
            (Words{"--terse", "--rate", "--plain", "--help", "--version", "--no-history", "--line", "--batch"}));
  const Words all = ShellCompletions(units, "-");
  for (const char* option : {"-t", "-r", "-p", "-h", "-V", "-l", "--terse", "--line"}) {
    EXPECT_TRUE(Has(all, option)) << option;
  }
  EXPECT_FALSE(Has(all, "--complete"));  // the script's own option
  EXPECT_EQ(ShellCompletions(units, "--bogus"), Words{});
  EXPECT_EQ(ShellCompletions(units, "-40"), Words{});  // a number, not an option
}

TEST(ShellCompletion, UnitWordsInTheCaseTyped) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  EXPECT_EQ(ShellCompletions(units, "wat"), (Words{"watt", "watthour", "wattsecond"}));
  EXPECT_EQ(ShellCompletions(units, "WAT"), (Words{"WATT", "WATTHOUR", "WATTSECOND"}));
  EXPECT_EQ(ShellCompletions(units, "BritishTh"), Words{"BritishThermalUnit"});
  // Behind a metric prefix, with and without the underscore.
  const Words prefixed = ShellCompletions(units, "kilo_me");
  EXPECT_TRUE(Has(prefixed, "kilo_metre"));
  EXPECT_TRUE(Has(prefixed, "kilo_meter"));  // an accepted spelling
  EXPECT_TRUE(Has(ShellCompletions(units, "MEGAWAT"), "MEGAWATT"));
  EXPECT_EQ(ShellCompletions(units, "QQQ"), Words{});
  EXPECT_EQ(ShellCompletions(units, ""), Words{});
}

TEST(ShellCompletion, OffersWhatTabCyclesToInTheDialogue) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  const Words offered = ShellCompletions(units, "KILO_ME");
  ASSERT_GE(offered.size(), 2u);
  // The first Tab completes the common part; each further Tab steps
  // through the candidates in order.
  for (std::size_t i = 0; i < 2; ++i) {
    Dialogue d;
    d.keys().Type("5 KILO_ME");
    for (std::size_t tab = 0; tab < i + 2; ++tab) d.keys().Press(kTabKey);
    d.Run();
    EXPECT_EQ(d.Row(20), "5 " + offered[i]);
  }
}

}  // namespace
}  // namespace tambrell::testing
