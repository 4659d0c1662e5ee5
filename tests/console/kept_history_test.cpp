// Which lines outlive a run, and how the lines of earlier runs come back
// with Up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/recording_keeper.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {

using Kept = std::pair<PromptKind, std::string>;

TEST(KeptAcrossRuns, NeitherEmptyLinesNorLinesThatEndTheProgram) {
  struct Case {
    PromptKind kind;
    const char* line;
    bool kept;
  };
  const Case cases[] = {
      {PromptKind::Quantity, "62 MILES PER HOUR", true},
      {PromptKind::Quantity, "", false},
      {PromptKind::Quantity, "/", false},
      {PromptKind::Quantity, "\\ bye", false},
      {PromptKind::Quantity, "\x1b", false},
      {PromptKind::Quantity, " /", true},   // the quantity line is tested as typed
      {PromptKind::Quantity, "END", true},  // only the target prompt ends on END
      {PromptKind::Target, "KM PER HOUR", true},
      {PromptKind::Target, "/", false},
      {PromptKind::Target, "  /", false},  // the target is tested as its trimmed item
      {PromptKind::Target, "END", false},
      {PromptKind::Target, "EXIT", false},
      {PromptKind::Target, " EXIT ", false},
      {PromptKind::Target, "\"END\"", false},
      {PromptKind::Target, "E_N_D", false},  // underscores go before the test
      {PromptKind::Target, "end", true},     // capitals only
      {PromptKind::Target, "ENDS", true},
      {PromptKind::Target, "END, EXIT", true},  // two items: asked again, not an exit
      {PromptKind::Target, "?/", true},
      {PromptKind::ExchangeRate, "1.5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(KeptAcrossRuns(c.kind, c.line), c.kept);
  }
}

TEST(CouldBeTyped, OnlyPrintableGlyphsUpToTheLongestLine) {
  EXPECT_TRUE(CouldBeTyped("5 \xE6M", 10));  // µ is glyph 230
  EXPECT_TRUE(CouldBeTyped(std::string(10, 'x'), 10));
  EXPECT_FALSE(CouldBeTyped(std::string(11, 'x'), 10));
  EXPECT_FALSE(CouldBeTyped("", 10));
  for (const char control : {'\x01', '\x09', '\x1b', '\x1f', '\x7f'}) {
    EXPECT_FALSE(CouldBeTyped(std::string("A") + control + "B", 10)) << int(control);
  }
}

struct KeptConsole {
  RecordingKeeper keeper;
  ScriptedConsole io;
};

TEST(KeptHistory, EachLineReachesTheKeeperAsItIsEntered) {
  KeptConsole c;
  c.io.console.KeepHistory(c.keeper);
  c.io.keys.Line("62 MILES");
  c.io.console.ReadLine(PromptKind::Quantity);
  EXPECT_EQ(c.keeper.remembered, (std::vector<Kept>{{PromptKind::Quantity, "62 MILES"}}));

  c.io.keys.Line("KM").Line("62 MILES").Line("62 MILES").Line("").Line("5 FEET").Line("/");
  c.io.console.ReadLine(PromptKind::Target);
  for (int i = 0; i < 5; ++i) c.io.console.ReadLine(PromptKind::Quantity);
  c.io.keys.Line("1.5");
  c.io.console.ReadItem("Rate=", PromptKind::ExchangeRate);
  c.io.keys.Line("END");
  c.io.console.ReadItem("", PromptKind::Target);
  // "62 MILES" again right after itself at its own prompt is a duplicate,
  // although a target line came between.
  EXPECT_EQ(c.keeper.remembered, (std::vector<Kept>{{PromptKind::Quantity, "62 MILES"},
                                                    {PromptKind::Target, "KM"},
                                                    {PromptKind::Quantity, "5 FEET"}}));
}

TEST(KeptHistory, EarlierLinesComeBeforeThisRunsOwnPerPrompt) {
  KeptConsole c;
  c.keeper.Earlier(PromptKind::Quantity) = {"1 INCH", "2 FEET"};
  c.keeper.Earlier(PromptKind::Target) = {"CM"};
  c.io.console.KeepHistory(c.keeper);
  c.io.keys.Press(kUpKey).Enter();
  EXPECT_EQ(c.io.console.ReadLine(PromptKind::Quantity), "2 FEET");
  c.io.keys.Press(kUpKey).Press(kUpKey).Enter();
  EXPECT_EQ(c.io.console.ReadItem("", PromptKind::Target), "CM");  // nothing older than CM
  c.io.keys.Line("3 YARDS").Press(kUpKey).Press(kUpKey).Press(kUpKey).Enter();
  c.io.console.ReadLine(PromptKind::Quantity);
  EXPECT_EQ(c.io.console.ReadLine(PromptKind::Quantity), "1 INCH");
  // A recalled earlier line is entered again, and so kept again.
  EXPECT_EQ(c.keeper.remembered.back(), (Kept{PromptKind::Quantity, "1 INCH"}));
}

TEST(KeptHistory, UpReachesTheNewestThousandLinesOfEarlierRunsAndThisOne) {
  // 1,500 earlier lines and 700 of this run, 2,200 in all: the newest
  // thousand start with P1200.
  struct Case {
    int ups;
    const char* recalled;
  };
  for (const Case& step : {Case{1, "T699"}, Case{700, "T0"}, Case{1000, "P1200"}, Case{1001, "P1200"}}) {
    SCOPED_TRACE(step.ups);
    KeptConsole c;
    auto& earlier = c.keeper.Earlier(PromptKind::Quantity);
    for (int i = 0; i < 1500; ++i) earlier.push_back("P" + std::to_string(i));
    c.io.console.KeepHistory(c.keeper);
    for (int i = 0; i < 700; ++i) {
      c.io.keys.Line("T" + std::to_string(i));
      c.io.console.ReadLine(PromptKind::Quantity);
    }
    for (int i = 0; i < step.ups; ++i) c.io.keys.Press(kUpKey);
    c.io.keys.Enter();
    EXPECT_EQ(c.io.console.ReadLine(PromptKind::Quantity), step.recalled);
  }
}

TEST(KeptHistory, EarlierLinesThatCouldNotHaveBeenTypedAreNeverShown) {
  KeptConsole c;
  c.keeper.Earlier(PromptKind::Quantity) = {"1 INCH", "", "\x1b[2J", std::string(Console::kMaxLineLength + 1, '7'),
                                            "A\tB"};
  c.io.console.KeepHistory(c.keeper);
  c.io.keys.Press(kUpKey).Enter();
  EXPECT_EQ(c.io.console.ReadLine(PromptKind::Quantity), "1 INCH");
}

}  // namespace
}  // namespace tambrell::testing
