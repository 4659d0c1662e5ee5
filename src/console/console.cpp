/*
 * Ties the screen, key source, presenter and line editor together: a reading first tells the key
 * source which kind is coming, and each wait for a key shows the screen before blocking, so a
 * prompt just printed is visible.
 */
#include "console/console.hpp"

#include "console/control_flow.hpp"
#include "console/items.hpp"
#include "console/line_editor.hpp"

namespace tambrell {
Console::Console(KeySource& keys, Presenter& presenter)
    : keys_(keys), presenter_(presenter), editor_(std::make_unique<LineEditor>()) {}

// Defined here, where LineEditor is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
Console::~Console() = default;

void Console::SetTextMode() {
  screen_.SetColour(kNormalColour);
  screen_.ClearScreen();
}

void Console::SetCompleter(const Completer* completer) { editor_->SetCompleter(completer); }


Key Console::WaitKey() {
  keys_.Expect(Reading::Key);
  return PresentAndWait();
}

Key Console::PresentAndWait() {
  presenter_.Present(screen_);
  while (true) {
    // An empty result is no key yet: ask again, without presenting the unchanged screen a second
    // time.
    if (auto key = keys_.Next(true)) return *key;
  }
}

void Console::KeepHistory(HistoryKeeper& keeper) { editor_->KeepHistory(keeper, kMaxLineLength); }

const std::string& Console::ReadLine(PromptKind kind) {
  // A run of typed-ahead text skips the Present before each of its keys:
  // the program does not wait for them.
  keys_.Expect(Reading::Line);
  return editor_->Read(screen_, kind, kMaxLineLength, [this] { return PresentAndWait(); },
                       [this] { return keys_.TakeTypedRun(); });
}

const std::string& Console::ReadItem(std::string_view prompt, PromptKind kind) {
  while (true) {
    PrintText(prompt, Ending::Stay);
    const std::string& line = ReadLine(kind);
    const bool single = SingleItem(line, item_);
    if (single) return item_;
    PrintText(kRedoMessage, Ending::LineEnd);
  }
}

}  // namespace tambrell
