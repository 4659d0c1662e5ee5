// The console operations that every subsystem prints and reads through.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.hpp"
#include "console/presenter.hpp"
#include "console/screen.hpp"

namespace tambrell {

class Completer;
class LineEditor;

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

  // Returns at once: a key if one is waiting, else nullopt.
  std::optional<Key> PollKey();
  // Shows the screen and blocks until a key arrives (no busy wait).
  Key WaitKey();

  // Reads a line typed at the cursor, echoed in the current colour, up to
  // Enter; returns it exactly as typed (valid until the next reading). The
  // cursor then stands at column 1 of the next row.
  const std::string& ReadLine();
  // Prints the prompt, reads a line and returns its single item (split at
  // commas, quotes honoured, blanks trimmed), valid until the next reading.
  // More than one item prints "Redo from start" and reads again.
  const std::string& ReadItem(std::string_view prompt);

  // Tab completes the word before the cursor against these words.
  void SetCompleter(const Completer* completer);

  // Line history is kept per prompt; the caller says which prompt reads.
  void SetHistoryChannel(int channel) { historyChannel_ = channel; }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Presenter& presenter() { return presenter_; }

  // The longest line ReadLine accepts: well past 255, short enough that the
  // start of the line never scrolls off the top while it is typed.
  static constexpr std::size_t kMaxLineLength = 1600;

 private:
  // Shows the screen and blocks until a key arrives.
  Key PresentAndWait();

  Screen screen_;
  KeySource& keys_;
  Presenter& presenter_;
  int historyChannel_ = 0;
  std::unique_ptr<LineEditor> editor_;
  std::string item_;  // the last item read
};

}  // namespace tambrell
