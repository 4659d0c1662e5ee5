// History kept across runs of the real program under what a shared machine,
// a full quota or a stalled disk bring: a file-size limit, links and other
// users' files at the files' names, a folder others can write, another run
// holding the lock, and what killed rewrites left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/program_run.hpp"
#include "support/test_files.hpp"

namespace tambrell::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Far less than the half second a run used to wait for the lock, and far
// more than a prompt takes to come back, even under the sanitizers.
constexpr auto kUnnoticed = 250ms;
// A user id that is not the test's own.
constexpr uid_t kSomeoneElse = 65534;

std::string Lines(const std::string& stem, int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += stem + std::to_string(i) + "\n";
  return text;
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Sets a file's time of last change an hour back, without following a link.
void MakeAnHourOld(const std::string& path) {
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = time(nullptr) - 3600;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Enters one quantity and one target, then ends the run.
void ConvertOnceAndLeave(ProgramRun& run) {
  run.Type("5 METRES\r");
  ASSERT_TRUE(run.Shows(kTargetPrompt));
  run.Type("CM\r");
  ASSERT_TRUE(run.Shows("500"));
  EXPECT_TRUE(run.Leaves());
}

TEST(GuardedHistoryRun, AFileSizeLimitFailsTheWriteAndTheRunGoesOn) {
  Home home;
  const std::string full = Lines("1", 1, 128) + std::string(1024 - Lines("1", 1, 128).size() - 1, 'x') + "\n";
  ASSERT_EQ(full.size(), 1024u);
  WriteFile(home.quantities, full);
  termios before{};
  {
    PseudoTerminal fresh;
    tcgetattr(fresh.Slave(), &before);
  }
  // "ulimit -f 1" allows 512 or 1,024 bytes, as the shell counts blocks.
  ProgramRun run(home, {"-c", "ulimit -f 1 && exec \"$0\"", TAMBRELL_BINARY}, {}, "/bin/sh");
  ASSERT_TRUE(ToFirstPrompt(run));
  ConvertOnceAndLeave(run);
  EXPECT_TRUE(ReadFile(home.quantities) == full) << "the file changed";
  EXPECT_EQ(ReadFile(home.targets), "CM\n");
  const termios after = run.TerminalModes();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
}

TEST(GuardedHistoryRun, ALinkAtAFilesNameMeansThatFileKeepsNoHistory) {
  struct Case {
    const char* name;
    std::optional<std::string> pointedAt;  // nullopt: the link leads nowhere
  };
  const Case cases[] = {
      {"a link to a short file", "7 FEET\n"},
      {"a link to a file due for a rewrite", Lines("L", 1, 2001)},
      {"a link to no file", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Home home;
    fs::create_directories(home.folder);
    const std::string elsewhere[] = {home.home.Path() + "/quantities", home.home.Path() + "/targets"};
    for (const auto& path : elsewhere) {
      if (c.pointedAt) WriteFile(path, *c.pointedAt);
    }
    fs::create_symlink(elsewhere[0], home.quantities);
    fs::create_symlink(elsewhere[1], home.targets);

    ProgramRun run(home);
    ASSERT_TRUE(ToFirstPrompt(run));
    run.Type(std::string(kUp) + "\r");  // nothing to recall: the empty line is an input error
    ASSERT_TRUE(run.Shows(kInputError)) << run.Seen();
    ConvertOnceAndLeave(run);
    for (const auto& link : {home.quantities, home.targets}) EXPECT_TRUE(fs::is_symlink(link)) << link;
    for (const auto& path : elsewhere) {
      if (c.pointedAt) {
        EXPECT_TRUE(ReadFile(path) == *c.pointedAt) << path << " changed";
      } else {
        EXPECT_FALSE(fs::exists(path)) << path;
      }
    }
  }
}

TEST(GuardedHistoryRun, ALinkAtTheFoldersNameMeansNoHistoryAndLeavesWhatItNamesAlone) {
  // A shared folder, setgid and open to all, that a link puts at the
  // history folder's name.
  Home home;
  const std::string shared = home.home.Path() + "/shared";
  WriteFile(shared + "/quantity-history", "7 FEET\n");
  WriteFile(shared + "/notes", "kept\n");
  ASSERT_EQ(chmod(shared.c_str(), 02777), 0);
  fs::create_directories(fs::path(home.folder).parent_path());
  fs::create_symlink(shared, home.folder);

  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type(std::string(kUp) + "\r");  // nothing to recall: the empty line is an input error
  ASSERT_TRUE(run.Shows(kInputError)) << run.Seen();
  ConvertOnceAndLeave(run);

  EXPECT_TRUE(fs::is_symlink(home.folder));
  EXPECT_EQ(ModeOf(shared), 02777u);
  EXPECT_EQ(NamesIn(shared), (std::set<std::string>{"quantity-history", "notes"}));
  EXPECT_EQ(ReadFile(shared + "/quantity-history"), "7 FEET\n");
  EXPECT_EQ(ReadFile(shared + "/notes"), "kept\n");
}

TEST(GuardedHistoryRun, AFolderOfTheUsersOwnOpenToOthersIsClosedBeforeUse) {
  for (const mode_t open : {mode_t{0777}, mode_t{0770}, mode_t{0702}}) {
    SCOPED_TRACE(open);
    Home home;
    WriteFile(home.quantities, "7 FEET\n");
    chmod(home.folder.c_str(), open);
    ProgramRun run(home);
    ASSERT_TRUE(ToFirstPrompt(run));
    run.Type(kUp);
    ASSERT_TRUE(run.Shows("7 FEET"));
    run.Type(std::string(7, '\x7f'));  // the recalled line rubbed out again
    ConvertOnceAndLeave(run);
    EXPECT_EQ(ModeOf(home.folder), 0700u);
    EXPECT_EQ(ReadFile(home.quantities), "7 FEET\n5 METRES\n");
  }
}

TEST(GuardedHistoryRun, WhatBelongsToSomeoneElseIsNeitherReadNorWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  struct Case {
    const char* name;
    std::vector<std::string Home::*> givenAway;
  };
  const Case cases[] = {
      {"the folder", {&Home::folder}},
      {"the files", {&Home::quantities, &Home::targets}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Home home;
    WriteFile(home.quantities, "7 FEET\n");
    WriteFile(home.targets, "KM\n");
    chmod(home.folder.c_str(), 0777);
    for (const auto member : c.givenAway) ASSERT_EQ(chown((home.*member).c_str(), kSomeoneElse, kSomeoneElse), 0);

    ProgramRun run(home);
    ASSERT_TRUE(ToFirstPrompt(run));
    run.Type(std::string(kUp) + "\r");
    ASSERT_TRUE(run.Shows(kInputError)) << run.Seen();
    ConvertOnceAndLeave(run);
    EXPECT_EQ(home.KeptLines(), Kept("7 FEET\n", "KM\n"));
    // A folder that is not the user's is not the user's to close.
    if (c.givenAway.front() == &Home::folder) {
      EXPECT_EQ(ModeOf(home.folder), 0777u);
    }
  }
}

// Another run's hold on a history file's lock, as a run stopped with Ctrl-Z
// in the middle of a rewrite has: flock locks belong to the open file, so
// this one stops the program's as another process's would.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) { Hold(); }
  ~LockHolder() { close(fd_); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  void Hold() { ASSERT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0); }
  void LetGo() { flock(fd_, LOCK_UN); }

 private:
  int fd_;
};

TEST(GuardedHistoryRun, ARunHoldingTheLockCostsAnotherNeitherLinesNorWaiting) {
  Home home;
  WriteFile(home.quantities, "7 FEET\n");
  LockHolder holder(home.quantities);
  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type(kUp);
  ASSERT_TRUE(run.Shows("7 FEET")) << "the earlier lines are read all the same";
  run.Type(std::string(7, '\x7f'));

  EXPECT_LT(run.TimeToShow("1 INCH\r", kTargetPrompt), kUnnoticed);
  EXPECT_LT(run.TimeToShow("CM\r", kResult), kUnnoticed);
  EXPECT_EQ(ReadFile(home.quantities), "7 FEET\n");
  holder.LetGo();
  // The waiting line goes with the next one.
  EXPECT_LT(run.TimeToShow("2 FEET\r", kTargetPrompt), kUnnoticed);
  EXPECT_EQ(ReadFile(home.quantities), "7 FEET\n1 INCH\n2 FEET\n");
  holder.Hold();
  EXPECT_LT(run.TimeToShow("KM\r", kResult), kUnnoticed);
  EXPECT_LT(run.TimeToShow("3 YARDS\r", kTargetPrompt), kUnnoticed);
  holder.LetGo();
  // And the last one at the end of the run.
  ASSERT_TRUE(run.Leaves());
  EXPECT_EQ(home.KeptLines(), Kept("7 FEET\n1 INCH\n2 FEET\n3 YARDS\n", "CM\nKM\n"));
}

TEST(GuardedHistoryRun, ARewriteRemovesTheTemporaryFilesThatKilledRewritesLeft) {
  Home home;
  WriteFile(home.quantities, Lines("L", 1, 2000));
  const std::set<std::string> stale = {".quantity-history.a1B2c3", ".target-history.Zz9Yy8"};
  const std::set<std::string> kept = {
      ".quantity-history.k4L5m6",   // too recent: a rewrite may still be writing it
      ".quantity-history.abc12",    // not the pattern of the rewrite's names
      ".quantity-history.abc1234",  //
      ".quantity-history.ab-_c.",   //
      "quantity-history.a1B2c3",    //
      ".other-history.a1B2c3",      //
      ".quantity-history.Link01",   // a link
      ".target-history.Dir001",     // a folder
  };
  for (const auto& name : stale) WriteFile(home.folder + "/" + name, "L5\n");
  for (const auto& name : kept) {
    const std::string path = home.folder + "/" + name;
    if (name.ends_with("Link01")) {
      fs::create_symlink(home.quantities, path);
    } else if (name.ends_with("Dir001")) {
      fs::create_directory(path);
    } else {
      WriteFile(path, "L5\n");
    }
  }
  for (const auto& name : stale) MakeAnHourOld(home.folder + "/" + name);
  for (const auto& name : kept) {
    if (!name.ends_with("k4L5m6")) MakeAnHourOld(home.folder + "/" + name);
  }
  std::set<std::string> expected = kept;
  expected.insert("quantity-history");
  if (geteuid() == 0) {
    // Another user's file of the same name is not the program's to remove.
    const std::string othersName = ".target-history.N0b0dy";
    WriteFile(home.folder + "/" + othersName, "L5\n");
    ASSERT_EQ(chown((home.folder + "/" + othersName).c_str(), kSomeoneElse, kSomeoneElse), 0);
    MakeAnHourOld(home.folder + "/" + othersName);
    expected.insert(othersName);
  }

  ProgramRun run(home);
  ASSERT_TRUE(ToFirstPrompt(run));
  run.Type("5 METRES\r");
  ASSERT_TRUE(run.Shows(kTargetPrompt));
  ASSERT_TRUE(run.Leaves());
  EXPECT_TRUE(ReadFile(home.quantities) == Lines("L", 1002, 2000) + "5 METRES\n") << "not rewritten";
  EXPECT_EQ(NamesIn(home.folder), expected);
}

}  // namespace
}  // namespace tambrell::testing
