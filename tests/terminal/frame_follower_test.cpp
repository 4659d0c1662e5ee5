// Finding the rows that left the screen from one frame to the next.
#include "terminal/frame_follower.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/screen.hpp"
#include "terminal/screen_text.hpp"

namespace tambrell {
namespace {

using Lines = std::vector<std::string>;

class FrameFollowerTest : public ::testing::Test {
 protected:
  FrameFollowerTest() { follower_.Start(screen_); }
  void Print(const std::string& text, Ending ending = Ending::LineEnd) { screen_.PrintText(text, ending); }
  // The rows that left since the last frame, with their numbers there.
  Lines Next() {
    Lines left;
    follower_.Next(screen_, [&left](int row, const ScreenRow& cells) {
      left.push_back(std::to_string(row) + ":" + RowAsPlainText(cells));
    });
    return left;
  }

  Screen screen_;
  FrameFollower follower_;
};

TEST_F(FrameFollowerTest, ScrolledRowsLeaveInOrderAsTheyWereWhenTheyLeft) {
  for (int i = 1; i <= 24; ++i) Print(std::to_string(i));
  EXPECT_EQ(Next(), Lines{"1:1"});  // the 24th line end scrolled row 1 off
  Print("25");
  screen_.MoveCursor(1, 1);
  Print("3 again", Ending::Stay);  // written over after the frame, then scrolled off
  screen_.MoveCursor(24, 1);
  Print("26");
  EXPECT_EQ(Next(), (Lines{"1:2", "2:3 again"}));
  EXPECT_EQ(Next(), Lines{});
}

TEST_F(FrameFollowerTest, MoreRowsThanAScreenfulBetweenFramesAllLeave) {
  for (int i = 1; i <= 23 + kScrolledRowsKept; ++i) Print(std::to_string(i));
  const Lines left = Next();
  ASSERT_EQ(left.size(), static_cast<std::size_t>(kScrolledRowsKept));
  EXPECT_EQ(left.front(), "1:1");
  EXPECT_EQ(left.back(), "0:" + std::to_string(kScrolledRowsKept));
}

TEST_F(FrameFollowerTest, AClearTakesTheRowsUpToTheLastWithText) {
  Print("one");
  Print("");
  Print("three");
  Next();
  screen_.ClearScreen();
  for (int i = 0; i < 24; ++i) Print("after");  // and a scroll after the clear
  EXPECT_EQ(Next(), (Lines{"1:one", "2:", "3:three", "0:after"}));
  screen_.ClearTextArea();
  Print("after");
  Next();
  screen_.ClearTextArea();
  EXPECT_EQ(Next(), Lines{"1:after"});
  screen_.ClearTextArea();
  EXPECT_EQ(Next(), Lines{});  // nothing left to take
}

TEST_F(FrameFollowerTest, AQuestionAskedAgainKeepsWhatWasAnsweredBeforeItIsWrittenOver) {
  Print("title");
  Print("Rate? 1,5");
  Print(std::string(Console::kRedoMessage));
  Print("Rate? ", Ending::Stay);
  // At the wait for the second reply: the rows down to the message, at once.
  EXPECT_EQ(Next(), (Lines{"1:title", "2:Rate? 1,5", "3:Redo from start"}));
  Print("2", Ending::Stay);
  EXPECT_EQ(Next(), Lines{});  // still on the reply's row
  Print("");
  screen_.MoveCursor(2, 1);  // the question is written over in place
  Print("RATE 2   ");
  Print(std::string(80, ' '));
  Print("taken");
  EXPECT_EQ(Next(), Lines{"4:Rate? 2"});  // the reading moved on from the reply
  // A row taken early and unchanged does not leave again; the rows written
  // over do, in their new form.
  for (int i = 0; i < 22; ++i) Print("more");
  EXPECT_EQ(Next(), (Lines{"2:RATE 2", "3:"}));
  EXPECT_EQ(follower_.GivenRows(), 0);
}

TEST_F(FrameFollowerTest, AQuestionAskedAgainIsKeptOnceWhenItsReplyWraps) {
  Print("title");
  Print("Rate? 1,3");
  Print(std::string(Console::kRedoMessage));
  Print("Rate? ", Ending::Stay);
  EXPECT_EQ(Next(), (Lines{"1:title", "2:Rate? 1,3", "3:Redo from start"}));
  // The reply fills the question's row, a typed space in its last column,
  // and goes on on the next: the cursor moves down, yet the reading is still
  // on the reply.
  const std::string words = std::string(73, 'x');
  screen_.PrintTyped(words + " yyyyyy");
  EXPECT_EQ(Next(), Lines{});
  Print("");  // Enter
  Print("taken");
  EXPECT_EQ(Next(), (Lines{"4:Rate? " + words, "5:yyyyyy"}));
  // The reply's rows were taken once: when they scroll off, only the rows
  // after them leave.
  for (int i = 0; i < 24; ++i) Print("more");
  EXPECT_EQ(Next(), (Lines{"6:taken", "7:more"}));
}

}  // namespace
}  // namespace tambrell
