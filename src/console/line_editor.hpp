// Line editing on top of single keys, so that scripted keys and a real
// terminal run the same code.
#pragma once

#include <cstdint>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/completer.hpp"
#include "console/history_keeper.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"

namespace tambrell {

// The newest lines entered at one prompt, oldest first, kept end to end in
// one text: a new line costs no allocation of its own, and a long run leaves
// no heap of small strings behind. Only the newest kRecalledLines are in
// reach; those before them are dropped in one go now and then.
class LineHistory {
 public:
  std::size_t size() const { return ends_.size() - first_; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t i) const {
    const std::size_t k = first_ + i;
    const std::size_t start = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(text_).substr(start, ends_[k] - start);
  }
  std::string_view back() const { return (*this)[size() - 1]; }
  void push_back(std::string_view line) {
    text_.append(line);
    ends_.push_back(text_.size());
    if (size() > kRecalledLines) ++first_;
    if (first_ == kRecalledLines) DropUnreachable();
  }

 private:
  void DropUnreachable() {
    const std::size_t dropped = ends_[first_ - 1];
    text_.erase(0, dropped);
    ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(first_));
    for (std::size_t& end : ends_) end -= dropped;
    first_ = 0;
  }

  std::string text_;
  std::vector<std::size_t> ends_;  // where each line ends in text_
  std::size_t first_ = 0;          // the oldest line in reach
};

class LineEditor {
 public:
  void SetCompleter(const Completer* completer) { completer_ = completer; }
  // Puts the earlier runs' lines (those that could have been typed, up to
  // `maxLength` long) behind the lines of this run, and from now on hands
  // `keeper` every new line worth keeping. Called before the first Read.
  void KeepHistory(HistoryKeeper& keeper, std::size_t maxLength);

  // Reads one line at the screen's cursor, echoing it in the current colour.
  // `nextKey` blocks for a key; `typedRun` returns printable characters
  // already at hand (see KeySource::TakeTypedRun), which are appended as a
  // whole, exactly as if typed one by one, while the caret is at the end of
  // the line. Up and Down recall earlier lines of the same kind of prompt.
  // Returns the line (valid until the next Read); the cursor is left at
  // column 1 of the row below it.
  template <typename NextKey, typename TypedRun>
  const std::string& Read(Screen& screen, PromptKind kind, std::size_t maxLength, NextKey&& nextKey,
                          TypedRun&& typedRun) {
    Begin(screen, kind);
    while (true) {
      if (caret_ == line_.size()) {
        if (const std::string_view run = typedRun(); !run.empty()) {
          AppendTyped(screen, run, maxLength);
          continue;
        }
      }
      if (Apply(screen, nextKey(), maxLength)) break;
    }
    return Finish(screen);
  }

 private:
  void Begin(Screen& screen, PromptKind kind);
  // Returns true when the key ends the line.
  bool Apply(Screen& screen, Key key, std::size_t maxLength);
  const std::string& Finish(Screen& screen);

  void Insert(Screen& screen, std::uint8_t character, std::size_t maxLength);
  // Printable characters typed at the end of the line.
  void AppendTyped(Screen& screen, std::string_view text, std::size_t maxLength);
  void Erase(Screen& screen, std::size_t from, std::size_t count);
  void MoveCaret(Screen& screen, std::size_t to);
  void Replace(Screen& screen, std::string text);
  void Recall(Screen& screen, int step);
  // Redraws the line from `from` to its end, blanks `staleCells` cells after
  // it, and returns the cursor to the caret.
  void Redraw(Screen& screen, std::size_t from, std::size_t staleCells);
  void Locate(Screen& screen, std::size_t index);
  void FollowScrolls(const Screen& screen);
  void Complete(Screen& screen, std::size_t maxLength);
  void ReplaceWord(Screen& screen, std::string_view replacement, std::size_t maxLength);

  std::string line_;
  std::size_t caret_ = 0;
  int startRow_ = 1;
  int startColumn_ = 1;
  std::uint64_t scrolls_ = 0;

  PromptKind kind_ = PromptKind::Quantity;
  std::array<LineHistory, kPromptKindCount> history_;
  HistoryKeeper* keeper_ = nullptr;
  std::size_t historyIndex_ = 0;  // == history size: the line being typed
  std::string typedLine_;         // kept while browsing the history

  // Completion: a second Tab in a row cycles through the candidates.
  const Completer* completer_ = nullptr;
  bool lastKeyWasTab_ = false;
  std::size_t wordStart_ = 0;
  std::string typedWord_;  // the word as typed before the first Tab
  std::vector<std::string> candidates_;
  std::size_t candidateIndex_ = 0;
};

}  // namespace tambrell
