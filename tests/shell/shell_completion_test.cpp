// The words offered to a shell's completion: options, and the words Tab
// offers at a prompt.
#include "shell/shell_completion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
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
  EXPECT_EQ(ShellCompletions(units, "--vers"), Words{"--version"});
  EXPECT_EQ(ShellCompletions(units, "--r"), Words{"--rate"});
  EXPECT_EQ(ShellCompletions(units, "--no-history"), Words{"--no-history"});
  EXPECT_EQ(ShellCompletions(units, "--"),
            (Words{"--terse", "--rate", "--plain", "--help", "--version", "--no-history", "--line", "--batch", "--verbose", "--digits"}));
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

TEST(ShellCompletion, ANameTypedInFullIsAmongItsCompletions) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  EXPECT_EQ(ShellCompletions(units, "mile"), Words{"mile"});
  EXPECT_EQ(ShellCompletions(units, "MILE"), Words{"MILE"});
  EXPECT_EQ(ShellCompletions(units, "kilo_metre"), Words{"kilo_metre"});  // behind a prefix
  EXPECT_EQ(ShellCompletions(units, "watt"), (Words{"watt", "watthour", "wattsecond"}));
  // KilowattHour is a name of its own and also Kilo and WattHour: once.
  EXPECT_EQ(ShellCompletions(units, "kilowatth"), Words{"kilowatthour"});
}

TEST(ShellCompletion, UnderscoresAreSkippedAnywhereInTheWord) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  // USGAL (a spelling), UsGill and UsGallon, shortest first.
  EXPECT_EQ(ShellCompletions(units, "us_g"), (Words{"us_gal", "us_gill", "us_gallon"}));
  EXPECT_EQ(ShellCompletions(units, "U_S_GALLO"), Words{"U_S_GALLON"});
  EXPECT_EQ(ShellCompletions(units, "kilo_wat_th"), Words{"kilo_wat_thour"});
  EXPECT_EQ(ShellCompletions(units, "_"), Words{});
  EXPECT_EQ(ShellCompletions(units, "__"), Words{});
}

TEST(ShellCompletion, AMixedCaseWordGoesOnAsTheProgramWritesNames) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  // Records spell Metre and MetricTon; the spellings METER and MEANCALMONTH
  // are held in capitals and written as one word.
  EXPECT_EQ(ShellCompletions(units, "Kilo_Met"),
            (Words{"Kilo_Metre", "Kilo_Meter", "Kilo_MetricTon", "Kilo_MetricCarat"}));
  EXPECT_EQ(ShellCompletions(units, "MeanCal"), (Words{"MeanCalmonth", "MeanCalendarMonth"}));
  EXPECT_EQ(ShellCompletions(units, "UsGa"), (Words{"UsGal", "UsGallon"}));
}

TEST(ShellCompletion, EveryCompletionBeginsAsTypedAndGoesOnInOneCase) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  auto has = [](std::string_view text, char from, char to) {
    return std::any_of(text.begin(), text.end(), [=](char c) { return c >= from && c <= to; });
  };
  for (const std::string typed : {"M", "KILO_ME", "US_G", "$", "m", "kilo_me", "us_g", "mEg", "Kilo_m"}) {
    const Words offered = ShellCompletions(units, typed);
    EXPECT_FALSE(offered.empty()) << typed;
    const bool capitals = !has(typed, 'a', 'z');
    const bool small = !capitals && !has(typed, 'A', 'Z');
    for (const std::string& word : offered) {
      ASSERT_TRUE(word.starts_with(typed)) << word;
      const std::string_view rest = std::string_view(word).substr(typed.size());
      EXPECT_FALSE(capitals && has(rest, 'a', 'z')) << word;
      EXPECT_FALSE(small && has(rest, 'A', 'Z')) << word;
    }
  }
}

TEST(ShellCompletion, CompletesTheUnitAfterTheLastSemicolonOrSlash) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  const struct {
    const char* typed;
    Words offered;
  } cases[] = {
      // Inch is the only word that begins INC; SECOND and SECTION, both six
      // letters, in the order of their records.
      {"feet;inc", {"feet;inch"}},
      {"FEET;INC", {"FEET;INCH"}},
      {"km/hou", {"km/hour"}},
      {"m/sec", {"m/second", "m/section"}},
      {"feet;inch", {"feet;inch"}},  // typed in full: it gets its blank
      {"m/s;km/hou", {"m/s;km/hour"}},
      {"yards;feet;inc", {"yards;feet;inch"}},
      {"feet;us_gall", {"feet;us_gallon"}},
      // Each unit goes on in its own case, whatever the words before it.
      {"FEET;inc", {"FEET;inch"}},
      {"feet;INC", {"feet;INCH"}},
      {"Feet;Pou", {"Feet;Pound", "Feet;Poundal", "Feet;PoundForce", "Feet;Poundsforce",
                    "Feet;PoundForcePerSquareInch"}},
      // Nothing typed after the separator: nothing offered, as for an empty word.
      {"feet;", {}},
      {"m/", {}},
      // Command words are whole requests, never a unit of a target.
      {"km/exi", {}},
      {"feet;hel", {}},
      // An option only begins a word.
      {"feet;--vers", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ShellCompletions(units, c.typed), c.offered) << c.typed;
  // The same command words alone are offered.
  EXPECT_EQ(ShellCompletions(units, "exi"), Words{"exit"});
  EXPECT_EQ(ShellCompletions(units, "hel"), (Words{"help", "help2"}));
  // Behind a prefix after a separator too.
  const Words prefixed = ShellCompletions(units, "feet;kilo_me");
  EXPECT_TRUE(Has(prefixed, "feet;kilo_metre"));
  EXPECT_TRUE(Has(prefixed, "feet;kilo_meter"));
}

// Every candidate repeats the word, so a word with a malformed byte, a
// control character or a bidirectional control gets none, wherever it stands.
TEST(ShellCompletion, AWordThatIsNotCleanTextIsOfferedNothing) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  const char* const words[] = {
      "ki\xC5\xC5l/_me",        // lone lead bytes before a slash
      "kilo\xC0\xAFme",          // an overlong form of "/"
      "\x1B[2Jfeet;inc",         // ESC in the text kept before the unit
      "\xE2\x80\xAE" "feet;inc",  // U+202E, which reorders the line
      "\xC2\x9B" "feet;inc",     // U+009B, the one-byte CSI of some terminals
  };
  for (const char* word : words) EXPECT_EQ(ShellCompletions(units, word), Words{}) << word;
  // Characters the screen shows are text like any other.
  EXPECT_EQ(ShellCompletions(units, "µm;inc"), Words{"µm;inch"});
}

TEST(ShellCompletion, LeavesTheDialoguesTabAsItWas) {
  // At a prompt the second Tab steps to the first longer word, not to the
  // word typed, and a "_" inside a unit finds nothing.
  const struct {
    const char* typed;
    int tabs;
    const char* shown;
  } cases[] = {{"5 WATT", 2, "5 WATTHOUR"}, {"5 US_GALL", 1, "5 US_GALL"}};
  for (const auto& c : cases) {
    Dialogue d;
    d.keys().Type(c.typed);
    for (int tab = 0; tab < c.tabs; ++tab) d.keys().Press(kTabKey);
    d.Run();
    EXPECT_EQ(d.Row(20), c.shown) << c.typed;
  }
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
