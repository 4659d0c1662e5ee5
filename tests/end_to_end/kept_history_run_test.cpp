// History kept across runs of the real program on a terminal: each run on
// a pseudo-terminal of its own, its home in a temporary folder.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pipes.hpp"
#include "support/program_run.hpp"
#include "support/test_files.hpp"

namespace tambrell::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(KeptHistoryRun, LinesOfEachPromptComeBackWithUpInTheNextRun) {
  Home home;
  {
    // The block ends the first run's object before the files are checked and the second run starts
    // on the same home.
    ProgramRun first(home);
    ASSERT_TRUE(ToFirstPrompt(first));
    first.Type("62 MILES PER HOUR\r");
    ASSERT_TRUE(first.Shows(kTargetPrompt));
    first.Type("KILO_METRES PER HOUR\r");
    ASSERT_TRUE(first.Shows(kResult));
    ASSERT_TRUE(first.Leaves());
  }
  EXPECT_EQ(home.KeptLines(), Kept("62 MILES PER HOUR\n", "KILO_METRES PER HOUR\n"));
  EXPECT_EQ(ModeOf(home.home.StateHome()), 0700u);
  EXPECT_EQ(ModeOf(home.folder), 0700u);
  EXPECT_EQ(ModeOf(home.quantities), 0600u);
  EXPECT_EQ(ModeOf(home.targets), 0600u);

  ProgramRun second(home);
  ASSERT_TRUE(ToFirstPrompt(second));
  second.Type(kUp);
  ASSERT_TRUE(second.Shows("62 MILES PER HOUR"));
  second.Type("\r");
  ASSERT_TRUE(second.Shows(kTargetPrompt));
  // Each prompt has its own list: Up here brings the target, not the quantity just entered.
  second.Type(kUp);
  ASSERT_TRUE(second.Shows("KILO_METRES PER HOUR"));
  second.Type("\r");
  EXPECT_TRUE(second.Shows("99.779"));  // 62 mph is 99.779 km/h
  ASSERT_TRUE(second.Leaves());
  // Both lines repeated the newest kept ones.
  EXPECT_EQ(home.KeptLines(), Kept("62 MILES PER HOUR\n", "KILO_METRES PER HOUR\n"));
}

TEST(KeptHistoryRun, ALineIsKeptAsSoonAsItIsEnteredEvenIfTheRunIsKilled) {
  Home home;
  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type("5 METRES\r");
  // The target prompt shows that the quantity was taken, so the kill comes after the entry but
  // before an orderly exit that could do the saving.
  ASSERT_TRUE(run.Shows(kTargetPrompt));
  run.Kill();
  EXPECT_EQ(ReadFile(home.quantities), "5 METRES\n");
}

// Both runs start before anything is kept, so a run that wrote back only its own list at exit
// would lose the other's lines. Waiting for a prompt after each entry fixes the order the file
// must show: 1 INCH, 2 FEET, 3 YARDS.
TEST(KeptHistoryRun, TwoRunsAtOnceBothKeepTheirLines) {
  Home home;
  ProgramRun one(home);
  ProgramRun other(home);
  ASSERT_TRUE(ToFirstPrompt(one));
  ASSERT_TRUE(ToFirstPrompt(other));
  one.Type("1 INCH\r");
  ASSERT_TRUE(one.Shows(kTargetPrompt));
  other.Type("2 FEET\r");
  ASSERT_TRUE(other.Shows(kTargetPrompt));
  one.Type("CM\r");
  ASSERT_TRUE(one.Shows(kResult));
  one.Type("3 YARDS\r");
  ASSERT_TRUE(one.Shows(kTargetPrompt));
  // Both runs stand at the target prompt here; the slash leaves from there and is not kept, so the
  // targets hold CM alone.
  for (ProgramRun* run : {&one, &other}) run->Type("/\r");
  EXPECT_TRUE(one.ExitsCleanly());
  EXPECT_TRUE(other.ExitsCleanly());
  EXPECT_EQ(home.KeptLines(), Kept("1 INCH\n2 FEET\n3 YARDS\n", "CM\n"));
}

TEST(KeptHistoryRun, SwitchedOffItNeitherReadsNorWrites) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
  };
  const Case cases[] = {
      {"--no-history", {"--no-history"}, {}},
      {"TAMBRELL_HISTORY=off", {}, {"TAMBRELL_HISTORY=off"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Home home;
    // The file is filled beforehand so that reading would show as well as writing: a recalled 7
    // FEET would lead to the target prompt, not the input error.
    WriteFile(home.quantities, "7 FEET\n");
    ProgramRun run(home, c.arguments, c.environment);
    ASSERT_TRUE(ToFirstPrompt(run));
    // Up finds nothing: the empty line shows the input error.
    run.Type(std::string(kUp) + "\r");
    ASSERT_TRUE(run.Shows(kInputError)) << run.Seen();
    run.Type("5 METRES\r");
    ASSERT_TRUE(run.Shows(kTargetPrompt));
    run.Type("CM\r");
    ASSERT_TRUE(run.Shows(kResult));
    EXPECT_TRUE(run.Leaves());
    EXPECT_EQ(ReadFile(home.quantities), "7 FEET\n");
    EXPECT_FALSE(fs::exists(home.targets));
  }
}

TEST(KeptHistoryRun, AFileWhereTheFolderShouldBeChangesNothingInTheRun) {
  Home home;
  // A plain file takes the folder's name, so no history file can be made under it; the conversion
  // must still answer, 5 metres being 500 cm.
  WriteFile(home.folder, "not a folder\n");
  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type("5 METRES\r");
  ASSERT_TRUE(run.Shows(kTargetPrompt));
  run.Type("CM\r");
  ASSERT_TRUE(run.Shows("500"));
  EXPECT_TRUE(run.Leaves());
  EXPECT_EQ(ReadFile(home.folder), "not a folder\n");
}

TEST(KeptHistoryRun, OnlyTypableLinesOfTheFileReachTheScreen) {
  Home home;
  // The newest line is last, so Up would meet the two lines with escape bytes first. That the
  // first Up shows 4 FEET proves both are skipped.
  WriteFile(home.quantities, "4 FEET\n\x1b]2;pwned\x07\n\x1b[31mred 5 FEET\n");
  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type(kUp);
  ASSERT_TRUE(run.Shows("4 FEET"));
  // Further Ups have nothing older to show and stay on 4 FEET, which Enter then accepts.
  run.Type(std::string(kUp) + kUp + "\r");
  ASSERT_TRUE(run.Shows(kTargetPrompt));
  EXPECT_EQ(run.Seen().find("pwned"), std::string::npos);
  EXPECT_EQ(run.Seen().find("red 5"), std::string::npos);
  EXPECT_TRUE(run.Leaves());
}

TEST(KeptHistoryRun, TheTranscriptOnPipesNeitherReadsNorWrites) {
  Home home;
  WriteFile(home.quantities, "7 FEET\n");
  int status = -1;
  // The first Enter takes the default rate; the second, after Up, enters a still empty line, hence
  // the input error looked for below. A conversion follows and the slash leaves.
  const std::string output =
      RunOnPipes(std::string("\r") + kUp + "\r5 METRES\rCM\r/\r", 10s, status, home.home.Environment());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(output.find(kInputError), std::string::npos) << "Up found a line";
  EXPECT_EQ(ReadFile(home.quantities), "7 FEET\n");
  EXPECT_FALSE(fs::exists(home.targets));
}

}  // namespace
}  // namespace tambrell::testing
