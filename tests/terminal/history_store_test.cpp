// The files that keep the lines of both prompts from one run to the next,
// each test in a temporary folder of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.hpp"
#include "terminal/history_file.hpp"
#include "terminal/history_store.hpp"
#include "support/test_files.hpp"

namespace tambrell::testing {
namespace {

namespace fs = std::filesystem;


// Both ends are included: ("L", 1, 3) gives L1, L2 and L3.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

// Ends every line, the last one too, as the store does, so the result can be compared with a whole
// file; no lines give an empty text.
std::string AsFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The line end that closes the text adds no empty line, and a last line without one still counts.
// A half-written entry at the end of a file would therefore show up.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A state folder in a temporary folder, with the paths of its files.
struct StateFolder {
  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order they are declared.
  TemporaryFolder home;
  std::string folder = home.StateHome() + "/tambrell";
  std::string quantities = folder + "/quantity-history";
  std::string targets = folder + "/target-history";
};

TEST(HistoryFolder, StateHomeFirstThenTheHomeFolder) {
  struct Case {
    const char* stateHome;
    const char* home;
    std::optional<std::string> folder;
  };
  // An empty or relative value counts as unset. "relative/state" with the home "/h" falls back to
  // /h/.local/state/tambrell, and where neither value is an absolute path there is no folder at
  // all.
  const Case cases[] = {
      {"/s", "/h", "/s/tambrell"},
      {nullptr, "/h", "/h/.local/state/tambrell"},
      {"", "/h", "/h/.local/state/tambrell"},
      {"relative/state", "/h", "/h/.local/state/tambrell"},
      {nullptr, nullptr, std::nullopt},
      {"", "", std::nullopt},
      {nullptr, "relative", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stateHome ? c.stateHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(HistoryFolder(c.stateHome, c.home), c.folder);
  }
  EXPECT_TRUE(HistoryAllowed(nullptr));
  EXPECT_TRUE(HistoryAllowed(""));
  EXPECT_TRUE(HistoryAllowed("on"));
  EXPECT_FALSE(HistoryAllowed("off"));
}

TEST(HistoryStore, FolderAndFilesAreMadePrivateWhenTheFirstLineIsKept) {
  // Under 022 the usual modes would let others read. 0277 also takes the owner's write bit: a
  // folder asked for as 0700 would come out as 0500, a file asked for as 0600 as 0400. The
  // expected modes therefore hold under both only if they do not depend on the umask.
  for (const mode_t umaskUsed : {mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(umaskUsed);
    StateFolder state;
    const mode_t previous = umask(umaskUsed);
    {
      HistoryStore store(state.folder);
      EXPECT_FALSE(fs::exists(state.home.StateHome())) << "made before anything was kept";
      store.Remember(PromptKind::Quantity, "5 \xE6M");  // µ is glyph 230
      store.Remember(PromptKind::Target, "KM");
    }
    // The umask belongs to the whole process, so it is put back before the next round and the
    // other tests.
    umask(previous);
    EXPECT_EQ(ModeOf(state.home.StateHome()), 0700u);
    EXPECT_EQ(ModeOf(state.folder), 0700u);
    EXPECT_EQ(ModeOf(state.quantities), 0600u);
    EXPECT_EQ(ModeOf(state.targets), 0600u);
    EXPECT_EQ(ReadFile(state.quantities), "5 \xC2\xB5M\n");  // UTF-8 in the file
    EXPECT_EQ(ReadFile(state.targets), "KM\n");
  }
}

TEST(HistoryStore, ANewStoreFindsTheKeptLinesOfEachPromptOldestFirst) {
  StateFolder state;
  {
    HistoryStore store(state.folder);
    store.Remember(PromptKind::Quantity, "1 INCH");
    store.Remember(PromptKind::Target, "CM");
    store.Remember(PromptKind::Quantity, "2 FEET");
    // Replies to the exchange rate prompt are not kept, nor are the two lines after it, which end
    // the program's prompts rather than answer them.
    store.Remember(PromptKind::ExchangeRate, "1.5");
    store.Remember(PromptKind::Quantity, "/");
    store.Remember(PromptKind::Target, "END");
  }
  // Built after the first store is gone, so what it knows can come only from the files.
  const HistoryStore later(state.folder);
  EXPECT_EQ(later.EarlierLines(PromptKind::Quantity), (std::vector<std::string>{"1 INCH", "2 FEET"}));
  EXPECT_EQ(later.EarlierLines(PromptKind::Target), (std::vector<std::string>{"CM"}));
  EXPECT_TRUE(later.EarlierLines(PromptKind::ExchangeRate).empty());
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(state.folder)) files.push_back(entry.path().filename());
  // A directory is listed in no particular order. Comparing the full list also shows that no third
  // file was made for the exchange rate.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"quantity-history", "target-history"}));
}

TEST(HistoryStore, LinesThatCouldNotHaveBeenTypedAreSkipped) {
  StateFolder state;
  // The longest entry accepted is 1,600 characters; the line of 1,601 further down is dropped
  // whole, not shortened.
  const std::string longest(1600, '8');
  WriteFile(state.quantities, "good one\n"
                              "\xff\xfe bad bytes\n"
                              "\xC0\xAF overlong slash\n"
                              "\xE0\x81\x81 overlong A\n"
                              "\xED\xA0\x80 surrogate\n"
                              "tab\there\n"
                              "\x1b[2J\n"
                              "delete\x7f\n"
                              "carriage return\r\n"
                              "\xE2\x98\xBA smiley\n"  // the glyph of character 1
                              "euro \xE2\x82\xAC\n"    // no glyph at all
                              "\n"
                              "/ an exit line\n" +
                                  longest + "\n" + std::string(1601, '9') +
                                  "\n"
                                  "5 \xC2\xB5M\n"
                                  "\xC2\xA0no-break\n"
                                  "last without a line end");
  // Leading spaces do not hide an exit word, but case counts: " EXIT" is skipped while "end" is
  // kept.
  WriteFile(state.targets, "KM\nEND\n EXIT\nend\n");
  HistoryStore store(state.folder);
  // Kept lines come back in code page 437: µ, two bytes in the file, is the single byte E6 here,
  // and the no-break space is FF.
  EXPECT_EQ(store.EarlierLines(PromptKind::Quantity),
            (std::vector<std::string>{"good one", longest, "5 \xE6M", "\xFFno-break", "last without a line end"}));
  EXPECT_EQ(store.EarlierLines(PromptKind::Target), (std::vector<std::string>{"KM", "end"}));

  store.Remember(PromptKind::Quantity, "next");
  const std::string text = ReadFile(state.quantities);
  // The old last line had no line end, so one has to be added before the new entry, or the two
  // would run together. The 29 characters are 23 of text and a line end, then "next" and its own.
  EXPECT_EQ(text.substr(text.size() - 29), "last without a line end\nnext\n");
}

TEST(HistoryStore, AFilePastTwoThousandLinesIsRewrittenToItsNewestThousand) {
  StateFolder state;
  WriteFile(state.quantities, AsFile(Numbered("L", 1, 1999)));
  HistoryStore store(state.folder);
  store.Remember(PromptKind::Quantity, "L2000");
  EXPECT_EQ(ReadFile(state.quantities), AsFile(Numbered("L", 1, 2000))) << "2,000 lines are not too many";
  store.Remember(PromptKind::Quantity, "L2001");
  EXPECT_EQ(ReadFile(state.quantities), AsFile(Numbered("L", 1002, 2001)));
  EXPECT_EQ(ModeOf(state.quantities), 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(state.folder), fs::directory_iterator()), 1)
      << "a temporary file was left behind";
  EXPECT_EQ(HistoryStore(state.folder).EarlierLines(PromptKind::Quantity), Numbered("L", 1002, 2001));
}

TEST(HistoryStore, TheRewriteKeepsOnlyValidLines) {
  StateFolder state;
  std::vector<std::string> lines;
  // Every even line starts with a control character and so is not valid, yet it counts towards the
  // 2,000 that set off the rewrite.
  for (int i = 1; i <= 2000; ++i) lines.push_back(i % 2 == 1 ? "L" + std::to_string(i) : "\x01" + std::to_string(i));
  WriteFile(state.quantities, AsFile(lines));
  HistoryStore(state.folder).Remember(PromptKind::Quantity, "L2001");
  // 1,001 valid lines (L1, L3, ... L1999 and L2001): the newest 1,000 stay.
  std::vector<std::string> kept;
  for (int i = 3; i <= 2001; i += 2) kept.push_back("L" + std::to_string(i));
  EXPECT_EQ(ReadFile(state.quantities), AsFile(kept));
}

TEST(HistoryStore, AFileOfManyMegabytesIsReadQuicklyAndCutDown) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> newest;
    bool cutDown;  // past the size of 2,000 lines, so rewritten at the next line
  };
  std::string manyLines;
  // Close to 26 megabytes, of which the last thousand lines take only 9,000 bytes.
  for (int i = 0; i < 3'000'000; ++i) manyLines += "X" + std::to_string(i) + "\n";
  // The reading starts this far from the end: a line it cuts is not taken
  // for a whole one.
  const std::size_t window = kRecalledLines * (history::kMaxEntryBytes + 1);
  // The part after the Q line's end is window - 100 bytes long, so the window opens on the last 99
  // Qs. Taken for a whole line they would be short enough to be valid, which is the mistake this
  // case would show. The line of x is too long to be an entry, so "last" alone remains.
  const std::string cut = std::string(5000, 'Q') + "\n" + std::string(window - 100 - 6, 'x') + "\nlast\n";
  const Case cases[] = {
      {"short lines", manyLines, Numbered("X", 2'999'000, 2'999'999), true},
      {"one endless line", std::string(30'000'000, 'a'), {}, true},
      {"a line cut where the reading starts", cut, {"last"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StateFolder state;
    WriteFile(state.quantities, c.text);
    const auto start = std::chrono::steady_clock::now();
    HistoryStore store(state.folder);
    const auto took = std::chrono::steady_clock::now() - start;
    // The time covers the constructor, which reads the file; going through all of it line by line
    // is what the limit is meant to rule out.
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_EQ(store.EarlierLines(PromptKind::Quantity), c.newest);
    store.Remember(PromptKind::Quantity, "next");
    std::vector<std::string> rewritten = c.newest;
    rewritten.push_back("next");
    // The new line takes a place among those kept, so a full list loses its oldest: X2999000 goes
    // and X2999001 becomes the first. The endless line leaves an empty list, and the file then
    // holds "next" alone.
    if (rewritten.size() > kRecalledLines) rewritten.erase(rewritten.begin());
    const std::string text = ReadFile(state.quantities);
    // Compared as a whole, so that a failure does not print megabytes.
    EXPECT_TRUE(text == (c.cutDown ? AsFile(rewritten) : c.text + "next\n")) << text.size() << " bytes";
  }
}

TEST(HistoryStore, WhatStandsInTheWayOfTheFilesStopsNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing and get the
    // folder's paths as their argument.
    void (*obstruct)(const StateFolder&);
    std::string path;  // what must be left as it was
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const StateFolder& s) { WriteFile(s.folder, "not a folder\n"); }, "/state/tambrell"},
      {"a file where the state home should be",
       [](const StateFolder& s) { WriteFile(s.home.StateHome(), "not a folder\n"); }, "/state"},
      {"a folder where the file should be",
       [](const StateFolder& s) { fs::create_directories(s.quantities); }, ""},
      {"a FIFO where the file should be",
       [](const StateFolder& s) {
         fs::create_directories(s.folder);
         // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does
         // here: a store that opened it that way would hang the test.
         mkfifo(s.quantities.c_str(), 0600);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StateFolder state;
    // Comes before the store is built, because the constructor already reads the files.
    c.obstruct(state);
    HistoryStore store(state.folder);  // neither fails nor waits
    EXPECT_TRUE(store.EarlierLines(PromptKind::Quantity).empty());
    store.Remember(PromptKind::Quantity, "5 METRES");
    if (!c.path.empty()) {
      EXPECT_EQ(ReadFile(state.home.Path() + c.path), "not a folder\n");
    }
  }
}

TEST(HistoryStore, AFolderThatCannotBeWrittenKeepsNothingQuietly) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  StateFolder state;
  WriteFile(state.quantities, "1 INCH\n");
  chmod(state.quantities.c_str(), 0400);
  // Read and search without write: the existing file can still be opened, but no new one can be
  // made beside it, so the line for the other prompt is lost too.
  chmod(state.folder.c_str(), 0500);
  HistoryStore store(state.folder);
  EXPECT_EQ(store.EarlierLines(PromptKind::Quantity), (std::vector<std::string>{"1 INCH"}));
  store.Remember(PromptKind::Quantity, "2 FEET");
  store.Remember(PromptKind::Target, "KM");
  EXPECT_EQ(ReadFile(state.quantities), "1 INCH\n");
  EXPECT_FALSE(fs::exists(state.targets));
}

// Two runs appending at once, each a forked process with a store of its own.
std::string AppendAtOnce(const StateFolder& state, int linesEach) {
  std::vector<pid_t> writers;
  for (const char* stem : {"A", "B"}) {
    const pid_t child = fork();
    if (child == 0) {
      HistoryStore store(state.folder);
      for (int i = 0; i < linesEach; ++i) store.Remember(PromptKind::Quantity, stem + std::to_string(i));
      // Leaves at once, so that the child neither returns into the test nor destroys its copy of
      // the parent's StateFolder.
      _exit(0);
    }
    writers.push_back(child);
  }
  // Both writers must have ended before the file is read, or the result would depend on timing.
  for (const pid_t writer : writers) waitpid(writer, nullptr, 0);
  return ReadFile(state.quantities);
}

// The numbers of one writer's lines, in file order.
std::vector<int> NumbersOf(const std::vector<std::string>& lines, char stem) {
  std::vector<int> numbers;
  for (const auto& line : lines) {
    // "A12" gives 12. The stem is a single character, and what follows it must be a number, or
    // stoi throws.
    if (line[0] == stem) numbers.push_back(std::stoi(line.substr(1)));
  }
  return numbers;
}

TEST(HistoryStore, TwoRunsAtOnceBothKeepEveryLine) {
  StateFolder state;
  // Two times 900 stays below 2,000 lines, so no rewrite takes place and every line must still be
  // there.
  const std::vector<std::string> lines = LinesOf(AppendAtOnce(state, 900));
  ASSERT_EQ(lines.size(), 1800u);
  for (const char stem : {'A', 'B'}) {
    std::vector<int> expected(900);
    std::iota(expected.begin(), expected.end(), 0);
    // The two writers may interleave in any way, but each one's own lines must be complete and in
    // order.
    EXPECT_EQ(NumbersOf(lines, stem), expected) << stem;
  }
}

TEST(HistoryStore, TwoRunsAtOnceAcrossRewritesLoseNoRecentLine) {
  StateFolder state;
  const std::vector<std::string> lines = LinesOf(AppendAtOnce(state, 1500));
  EXPECT_GE(lines.size(), 1000u);
  EXPECT_LE(lines.size(), 2000u);
  for (const auto& line : lines) {
    // One stem and then digits only: two entries run together, such as "A12B7", would fail here.
    EXPECT_TRUE(line.size() >= 2 && (line[0] == 'A' || line[0] == 'B') &&
                line.find_first_not_of("0123456789", 1) == std::string::npos)
        << "damaged line " << line;
  }
  // What each run still has is the newest part of what it wrote, without a gap.
  for (const char stem : {'A', 'B'}) {
    const std::vector<int> numbers = NumbersOf(lines, stem);
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << stem;
    // A run that finished early may have had all its lines cut away by the rewrite, so having none
    // is accepted.
    if (!numbers.empty()) {
      EXPECT_EQ(numbers.back(), 1499) << stem;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(state.folder), fs::directory_iterator()), 1);
}

TEST(HistoryStore, LinesWaitingForAHeldLockGoWithTheNextLineOrAtTheEnd) {
  using namespace std::chrono_literals;
  StateFolder state;
  WriteFile(state.quantities, "1 INCH\n");
  // Another open file's lock stops the store's as another run's would.
  const int holder = open(state.quantities.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  // Declared outside the block, since it is started inside and joined only after the store has
  // been destroyed.
  std::thread letGoLater;
  {
    HistoryStore store(state.folder);
    EXPECT_EQ(store.EarlierLines(PromptKind::Quantity), (std::vector<std::string>{"1 INCH"}));
    const auto start = std::chrono::steady_clock::now();
    store.Remember(PromptKind::Quantity, "2 FEET");
    // With the lock held, Remember must return soon rather than keep the user waiting; the line
    // stays with the store and the file is unchanged.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(ReadFile(state.quantities), "1 INCH\n");

    flock(holder, LOCK_UN);
    store.Remember(PromptKind::Target, "KM");  // a line at the other prompt takes it along
    EXPECT_EQ(ReadFile(state.quantities), "1 INCH\n2 FEET\n");
    EXPECT_EQ(ReadFile(state.targets), "KM\n");

    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    store.Remember(PromptKind::Quantity, "3 YARDS");
    // Lets go only after 100 ms, by which time the block is normally at its end and the store's
    // destructor is waiting for the lock to write "3 YARDS".
    letGoLater = std::thread([holder] {
      std::this_thread::sleep_for(100ms);
      flock(holder, LOCK_UN);
    });
  }  // the end of the run waits a little longer for the lock
  // Joined before the descriptor is closed, so that the thread unlocks a file that is still open.
  letGoLater.join();
  close(holder);
  EXPECT_EQ(ReadFile(state.quantities), "1 INCH\n2 FEET\n3 YARDS\n");
}

TEST(HistoryStore, AWriteCutShortByTheFileSizeLimitLeavesNoHalfEntry) {
  StateFolder state;
  WriteFile(state.quantities, "1 INCH\n");
  // The limit is set in a child because it could not be raised again and would bind the tests that
  // follow.
  const pid_t child = fork();
  if (child == 0) {
    // Room for three more bytes: the write stops inside the entry.
    const rlimit limit{10, 10};
    // A write that starts at the limit raises SIGXFSZ, which ends a process by default; the
    // parent's check for a normal exit covers that too.
    setrlimit(RLIMIT_FSIZE, &limit);
    {
      // The inner block destroys the store before _exit, so that its last attempt to write also
      // happens under the limit.
      HistoryStore store(state.folder);
      store.Remember(PromptKind::Quantity, "5 METRES");
      // The limit holds for each file by itself: the three bytes of "KM" and its line end fit, and
      // the failure at the other prompt must not stop them.
      store.Remember(PromptKind::Target, "KM");
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  // "5 M" would have fitted, so the file is whole again only if those three bytes were taken back.
  EXPECT_EQ(ReadFile(state.quantities), "1 INCH\n");
  EXPECT_EQ(ReadFile(state.targets), "KM\n");
}

}  // namespace
}  // namespace tambrell::testing
