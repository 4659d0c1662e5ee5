// The pipe mode's short roads: keys handed out in runs and looked at ahead,
// rows held back while keys are at hand, and converted rows remembered.
// Each must give exactly what the plain road gives.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/screen.hpp"
#include "terminal/pipe_keys.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/transcript_presenter.hpp"
#include "support/pipes.hpp"

namespace tambrell {
namespace {

// A pipe whose reading end a key source reads, closed for writing once the
// bytes are in.
class PipeWithBytes {
 public:
  explicit PipeWithBytes(std::string_view bytes) {
    int fds[2];
    if (pipe(fds) != 0) return;
    readFd_ = fds[0];
    [[maybe_unused]] const auto n = write(fds[1], bytes.data(), bytes.size());
    close(fds[1]);
  }
  ~PipeWithBytes() {
    if (readFd_ >= 0) close(readFd_);
  }
  PipeWithBytes(const PipeWithBytes&) = delete;
  PipeWithBytes& operator=(const PipeWithBytes&) = delete;
  int fd() const { return readFd_; }

 private:
  int readFd_ = -1;
};

// Every key of `bytes`, taken with Next alone.
std::vector<Key> KeysOneByOne(std::string_view bytes) {
  PipeWithBytes pipe(bytes);
  PipeKeySource keys(pipe.fd());
  std::vector<Key> all;
  try {
    while (true) all.push_back(*keys.Next(true));
  } catch (const EndOfInputSignal&) {
  }
  return all;
}

// The same, taking runs wherever one is offered and looking ahead now and
// then, as the console and the transcript do.
std::vector<Key> KeysInRuns(std::string_view bytes, int& fromRuns) {
  PipeWithBytes pipe(bytes);
  PipeKeySource keys(pipe.fd());
  std::vector<Key> all;
  try {
    for (int n = 0;; ++n) {
      if (n % 3 == 2) keys.KeyReady();
      for (const char c : keys.TakeTypedRun()) {
        all.push_back(Key::Char(static_cast<std::uint8_t>(c)));
        ++fromRuns;
      }
      all.push_back(*keys.Next(true));
    }
  } catch (const EndOfInputSignal&) {
  }
  return all;
}

TEST(PipeKeyRuns, GiveTheKeysThatNextGivesInTheirOrder) {
  const std::string cases[] = {
      "62 MILES PER HOUR\nKILO_METRES PER HOUR\n",
      "1\r\n2\r3\n\n",
      "AB\x1b[DCD\x1b[A\x1bOMx\x7f\b\t",
      "caf\xc3\xa9 5 \xc2\xb5m\n\xe2\x82",  // UTF-8, and half a character at the end
      "x\x1b",                              // a lone Esc at the end
      std::string(5000, 'a') + "\n" + std::string(5000, 'b'),  // more than one read
  };
  int fromRuns = 0;
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    EXPECT_EQ(KeysInRuns(bytes, fromRuns), KeysOneByOne(bytes));
  }
  EXPECT_GT(fromRuns, 10000);  // most of the text came in runs
}

TEST(PipeKeyRuns, KeyReadyTellsWhetherAKeyIsAtHandAndLosesNone) {
  PipeWithBytes pipe("ab\xc3");  // then half a character
  PipeKeySource keys(pipe.fd());
  EXPECT_EQ(keys.Next(true), Key::Char('a'));
  EXPECT_TRUE(keys.KeyReady());
  EXPECT_TRUE(keys.KeyReady());
  EXPECT_EQ(keys.TakeTypedRun(), "");  // the key looked at comes first
  EXPECT_EQ(keys.Next(true), Key::Char('b'));
  EXPECT_FALSE(keys.KeyReady());  // the bytes left make no key yet
  EXPECT_THROW(keys.Next(true), EndOfInputSignal);
}

// A pipe standing in for standard output.
using HeldTranscript = testing::PipeOutputTest;

TEST_F(HeldTranscript, RowsWaitWhileAKeyIsAtHandAndGoOutBeforeAWait) {
  TranscriptPresenter transcript(writeFd_);
  Screen screen;
  transcript.Follow(screen);
  bool keyReady = true;
  transcript.HoldRowsWhile([&keyReady] { return keyReady; });
  for (int i = 1; i <= 26; ++i) {
    screen.PrintText("line " + std::to_string(i), Ending::LineEnd);
    transcript.Present(screen);
  }
  EXPECT_EQ(Written(), "");
  keyReady = false;
  transcript.Present(screen);
  EXPECT_EQ(Written(), "line 1\nline 2\nline 3\n");
}

TEST_F(HeldTranscript, AnUnexpectedEndSendsTheRowsHeldAtTheLastWait) {
  {
    TranscriptPresenter transcript(writeFd_);
    Screen screen;
    transcript.Follow(screen);
    transcript.HoldRowsWhile([] { return true; });
    for (int i = 1; i <= 25; ++i) {
      screen.PrintText("line " + std::to_string(i), Ending::LineEnd);
      transcript.Present(screen);
    }
    screen.PrintText("line 26", Ending::LineEnd);  // scrolls "line 3" off after the last wait
  }  // no Finish: the program was ended by an error
  EXPECT_EQ(Written(), "line 1\nline 2\n");
}

TEST_F(HeldTranscript, HeldRowsGoOutOnceTheyFillTheBound) {
  TranscriptPresenter transcript(writeFd_);
  Screen screen;
  transcript.Follow(screen);
  transcript.HoldRowsWhile([] { return true; });
  const std::string row(79, 'r');
  std::size_t held = 0;
  for (int i = 0; i < 2000; ++i) {
    screen.PrintText(row, Ending::LineEnd);
    transcript.Present(screen);
    held += Written().size();
  }
  // 1977 rows have scrolled off: whenever the held rows filled the bound
  // they went out, whole rows only.
  EXPECT_GT(held, 1000u * (row.size() + 1));
  EXPECT_EQ(held % (row.size() + 1), 0u);
}

TEST(PlainRowWriter, WritesWhatRowAsPlainTextWrites) {
  // Rows beyond ASCII, more of them than the writer remembers, each coming
  // back several times, with ASCII rows between them.
  std::vector<std::string> texts = {Cp("┌CONVERT WHAT? ┐").str(), Cp(" RESULT:  1.5  Feet, (±Absolutely);").str(),
                                    Cp("────────────────────").str(), Cp("║ ♦ ►◄ ↨ ↓ ║").str(),
                                    Cp("é à ü").str(), std::string("\x01\x02 end") + std::string(5, '\0'),
                                    "plain ASCII"};
  // Two rows that differ only in their last column.
  std::string rule;
  for (int i = 0; i < 79; ++i) rule += Cp("─").str();
  texts.push_back(rule + Cp("─").str());
  texts.push_back(rule + Cp("┐").str());
  std::vector<ScreenRow> rows;
  for (const std::string& text : texts) {
    Screen screen;
    screen.PrintText(text, Ending::Stay);
    rows.push_back(screen.Row(1));
  }
  PlainRowWriter writer;
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < rows.size(); i += 1 + static_cast<std::size_t>(round % 2)) {
      SCOPED_TRACE(texts[i]);
      std::string written = "before|";
      writer.Append(written, rows[i]);
      EXPECT_EQ(written, "before|" + RowAsPlainText(rows[i]));
    }
  }
}

}  // namespace
}  // namespace tambrell
