// The console operations that every subsystem prints and reads through.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/history_keeper.hpp"
#include "console/keys.hpp"
#include "console/presenter.hpp"
#include "console/screen.hpp"

namespace tambrell {

class Completer;
class LineEditor;

// Told of each one-key question and the reading it took, for a caller that
// answers without a keyboard and reports what was chosen.
class AnswerLog {
 public:
  virtual ~AnswerLog() = default;
  // `word` as typed (upper case), `chosen` and the other readings as unit
  // names.
  virtual void Answered(std::string_view word, std::string_view chosen,
                        const std::vector<std::string_view>& others) = 0;
};

class Console {
 public:
  Console(KeySource& keys, Presenter& presenter);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Screen operations, by the names the rest of the program uses.
  void SetTextMode();
  void HideKeyLabels() { screen_.HideKeyLabels(); }
  void SetColour(int foreground, std::optional<int> background = std::nullopt) {
    screen_.SetColour(foreground, background);
  }
  void SetColour(Colour colour) { screen_.SetColour(colour); }
  void ClearScreen() { screen_.ClearScreen(); }
  void ClearTextArea() { screen_.ClearTextArea(); }
  void MoveCursor(std::optional<int> row, std::optional<int> column = std::nullopt,
                  std::optional<CursorShape> shape = std::nullopt) {
    screen_.MoveCursor(row, column, shape);
  }
  int CursorRow() const { return screen_.CursorRow(); }
  int CursorColumn() const { return screen_.CursorColumn(); }
  void PrintText(std::string_view cp437, Ending ending) { screen_.PrintText(cp437, ending); }
  // Shorthands for the two common endings.
  void Print(std::string_view cp437) { screen_.PrintText(cp437, Ending::Stay); }
  void PrintLine(std::string_view cp437 = {}) { screen_.PrintText(cp437, Ending::LineEnd); }

  // Shows the screen and blocks until a key arrives (no busy wait): the
  // answer to a one-key question or a "press any key".
  Key WaitKey();

  // Reads a line typed at the cursor, echoed in the current colour, up to
  // Enter; returns it exactly as typed (valid until the next reading). The
  // cursor then stands at column 1 of the next row. Up and Down recall the
  // lines entered earlier at the same kind of prompt.
  const std::string& ReadLine(PromptKind kind = PromptKind::Quantity);
  // Prints the prompt, reads a line and returns its single item (split at
  // commas, quotes honoured, blanks trimmed), valid until the next reading.
  // More than one item prints "Redo from start" and reads again.
  const std::string& ReadItem(std::string_view prompt, PromptKind kind = PromptKind::Quantity);

  // Tab completes the word before the cursor against these words.
  void SetCompleter(const Completer* completer);

  void SetAnswerLog(AnswerLog* log) { answerLog_ = log; }
  AnswerLog* answerLog() const { return answerLog_; }

  // Makes the lines of earlier runs reachable with Up and hands each new
  // line worth keeping to `keeper`, which must outlive the console.
  void KeepHistory(HistoryKeeper& keeper);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Presenter& presenter() { return presenter_; }

  // The longest line ReadLine accepts: well past 255, short enough that the
  // start of the line never scrolls off the top while it is typed.
  static constexpr std::size_t kMaxLineLength = 1600;
  // What ReadItem prints on a row of its own before it asks again.
  static constexpr std::string_view kRedoMessage = "Redo from start";

 private:
  // Shows the screen and blocks until a key arrives.
  Key PresentAndWait();

  Screen screen_;
  KeySource& keys_;
  Presenter& presenter_;
  std::unique_ptr<LineEditor> editor_;
  std::string item_;  // the last item read
  AnswerLog* answerLog_ = nullptr;
};

}  // namespace tambrell
