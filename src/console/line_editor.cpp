/*
 * Holds the line being typed with its caret, and keeps the screen in step with both. Begin notes
 * where the line starts on the screen; Apply then takes single keys and AppendTyped runs of text
 * until Apply returns true, and Finish stores the line and returns it. Edits change line_ and
 * caret_ first and print afterwards. Cursor positions are worked out from the starting row and
 * column, so the row has to be corrected whenever printing scrolls the screen.
 */
#include "console/line_editor.hpp"

#include <algorithm>

namespace tambrell {
namespace {

// Control keys with the meanings readline users expect.
constexpr std::uint8_t kCtrlA = 1, kCtrlB = 2, kCtrlD = 4, kCtrlE = 5, kCtrlF = 6, kCtrlK = 11,
                       kCtrlN = 14, kCtrlP = 16, kCtrlU = 21, kDelete = 127;

void PrintGlyph(Screen& screen, std::uint8_t glyph) {
  const char c = static_cast<char>(glyph);
  screen.PrintTyped(std::string_view(&c, 1));
}

}  // namespace

// Loads earlier lines into each prompt's history, leaving out immediate repeats: A, A, B, A
// becomes A, B, A. Only the keeper's address is stored, so it must outlive its use here.
void LineEditor::KeepHistory(HistoryKeeper& keeper, std::size_t maxLength) {
  for (std::size_t i = 0; i < kPromptKindCount; ++i) {
    LineHistory& history = history_[i];
    for (const std::string& line : keeper.EarlierLines(static_cast<PromptKind>(i))) {
      if (CouldBeTyped(line, maxLength) && (history.empty() || history.back() != line)) history.push_back(line);
    }
  }
  keeper_ = &keeper;
}

void LineEditor::Begin(Screen& screen, PromptKind kind) {
  line_.clear();
  caret_ = 0;
  startRow_ = screen.CursorRow();
  startColumn_ = screen.CursorColumn();
  scrolls_ = screen.ScrollCount();
  kind_ = kind;
  historyIndex_ = history_[IndexOf(kind_)].size();
  typedLine_.clear();
}

bool LineEditor::Apply(Screen& screen, Key key, std::size_t maxLength) {
  const bool tab = !key.IsSpecial() && key.character == kTabCharacter;
  if (tab) Complete(screen, maxLength);
  // Updated only after Complete, which needs to know whether the key before this one was Tab.
  lastKeyWasTab_ = tab;
  if (tab) return false;
  if (key.IsSpecial()) {
    switch (key.scanCode) {
      case scan::kLeft: MoveCaret(screen, caret_ > 0 ? caret_ - 1 : 0); break;
      case scan::kRight: MoveCaret(screen, std::min(caret_ + 1, line_.size())); break;
      case scan::kHome: MoveCaret(screen, 0); break;
      case scan::kEnd: MoveCaret(screen, line_.size()); break;
      case scan::kDelete:
        if (caret_ < line_.size()) Erase(screen, caret_, 1);
        break;
      case scan::kUp: Recall(screen, -1); break;
      case scan::kDown: Recall(screen, +1); break;
      default: break;
    }
    return false;
  }
  switch (key.character) {
    case kEnterCharacter: return true;
    case kEscapeCharacter:
      // A line that begins with Esc means "leave"; there is nothing to edit.
      if (!line_.empty()) return false;
      line_.push_back(static_cast<char>(kEscapeCharacter));
      return true;
    case kBackspaceCharacter:
    case kDelete:
      if (caret_ > 0) Erase(screen, caret_ - 1, 1);
      return false;
    case kCtrlD:
      if (caret_ < line_.size()) Erase(screen, caret_, 1);
      return false;
    case kCtrlA: MoveCaret(screen, 0); return false;
    case kCtrlE: MoveCaret(screen, line_.size()); return false;
    case kCtrlB: MoveCaret(screen, caret_ > 0 ? caret_ - 1 : 0); return false;
    case kCtrlF: MoveCaret(screen, std::min(caret_ + 1, line_.size())); return false;
    case kCtrlK: Erase(screen, caret_, line_.size() - caret_); return false;
    case kCtrlU: Erase(screen, 0, caret_); return false;
    case kCtrlP: Recall(screen, -1); return false;
    case kCtrlN: Recall(screen, +1); return false;
    default: break;
  }
  // Other control characters are never echoed or kept.
  if (key.character >= 32) Insert(screen, key.character, maxLength);
  return false;
}

const std::string& LineEditor::Finish(Screen& screen) {
  // The caret may stand inside the line; the line end has to be printed after its last character.
  Locate(screen, line_.size());
  screen.PrintText({}, Ending::LineEnd);
  auto& history = history_[IndexOf(kind_)];
  if (!line_.empty() && (history.empty() || history.back() != line_)) {
    history.push_back(line_);
    // Handed on at once, so that a run killed later has lost nothing.
    if (keeper_ != nullptr && KeptAcrossRuns(kind_, line_)) keeper_->Remember(kind_, line_);
  }
  return line_;
}

void LineEditor::Insert(Screen& screen, std::uint8_t character, std::size_t maxLength) {
  if (line_.size() >= maxLength) return;
  line_.insert(line_.begin() + static_cast<std::ptrdiff_t>(caret_), static_cast<char>(character));
  ++caret_;
  if (caret_ == line_.size()) {
    PrintGlyph(screen, character);  // typing at the end: just echo
    FollowScrolls(screen);
  } else {
    Redraw(screen, caret_ - 1, 0);
  }
}

// Adds a run of text at the end of the line. It prints at the cursor without a Locate, so the
// caret must already be there.
void LineEditor::AppendTyped(Screen& screen, std::string_view text, std::size_t maxLength) {
  lastKeyWasTab_ = false;
  // Characters beyond the longest line are dropped, as Insert drops them.
  text = text.substr(0, maxLength > line_.size() ? maxLength - line_.size() : 0);
  line_.append(text);
  caret_ = line_.size();
  screen.PrintTyped(text);
  FollowScrolls(screen);
}

void LineEditor::Erase(Screen& screen, std::size_t from, std::size_t count) {
  if (count == 0) return;
  line_.erase(from, count);
  caret_ = from;
  Redraw(screen, from, count);
}

void LineEditor::MoveCaret(Screen& screen, std::size_t to) {
  caret_ = to;
  Locate(screen, caret_);
}

void LineEditor::Replace(Screen& screen, std::string text) {
  const std::size_t stale = line_.size() > text.size() ? line_.size() - text.size() : 0;
  line_ = std::move(text);
  caret_ = line_.size();
  Redraw(screen, 0, stale);
}

// Steps to an older (-1) or newer (+1) line. An index equal to the history's size means the typed
// line: with three entries, Up from 3 saves that line and shows entry 2, and Down brings it back.
// Edits to a recalled line are lost on leaving it.
void LineEditor::Recall(Screen& screen, int step) {
  const auto& history = history_[IndexOf(kind_)];
  if (history.empty()) return;
  if (step < 0 && historyIndex_ == 0) return;
  if (step > 0 && historyIndex_ >= history.size()) return;
  if (historyIndex_ == history.size()) typedLine_ = line_;
  historyIndex_ = step < 0 ? historyIndex_ - 1 : historyIndex_ + 1;
  Replace(screen, historyIndex_ == history.size() ? typedLine_ : std::string(history[historyIndex_]));
}

// Prints the line from `from` on, then blanks over the cells that a longer text left behind.
// FollowScrolls must come before the last Locate, which relies on startRow_.
void LineEditor::Redraw(Screen& screen, std::size_t from, std::size_t staleCells) {
  Locate(screen, from);
  for (std::size_t i = from; i < line_.size(); ++i) PrintGlyph(screen, static_cast<std::uint8_t>(line_[i]));
  for (std::size_t i = 0; i < staleCells; ++i) PrintGlyph(screen, ' ');
  FollowScrolls(screen);
  Locate(screen, caret_);
}

void LineEditor::Complete(Screen& screen, std::size_t maxLength) {
  if (completer_ == nullptr) return;
  if (lastKeyWasTab_ && candidates_.size() > 1) {
    candidateIndex_ = (candidateIndex_ + 1) % candidates_.size();
    ReplaceWord(screen, InTypedCase(typedWord_, candidates_[candidateIndex_]), maxLength);
    return;
  }
  wordStart_ = caret_;
  while (wordStart_ > 0 && line_[wordStart_ - 1] != ' ') --wordStart_;
  typedWord_ = line_.substr(wordStart_, caret_ - wordStart_);
  // Cleared before the empty-word return, or a second Tab would cycle through an earlier word's
  // candidates.
  candidates_.clear();
  if (typedWord_.empty()) return;
  candidates_ = completer_->Candidates(typedWord_);
  // Starts at the last candidate so that the next Tab wraps to the first: with three, (2 + 1) % 3
  // is 0.
  candidateIndex_ = candidates_.size() > 1 ? candidates_.size() - 1 : 0;
  if (candidates_.empty()) return;
  ReplaceWord(screen, CommonCompletion(typedWord_, candidates_), maxLength);
}

// Replaces the word from wordStart_ to the caret, keeping the rest of the line.
void LineEditor::ReplaceWord(Screen& screen, std::string_view replacement, std::size_t maxLength) {
  const std::size_t oldLength = caret_ - wordStart_;
  // A replacement that would make the line too long is skipped whole; when cycling, the index has
  // already moved, so another Tab tries the next candidate.
  if (line_.size() - oldLength + replacement.size() > maxLength) return;
  const std::size_t stale = oldLength > replacement.size() ? oldLength - replacement.size() : 0;
  line_.replace(wordStart_, oldLength, replacement);
  caret_ = wordStart_ + replacement.size();
  Redraw(screen, wordStart_, stale);
}

void LineEditor::FollowScrolls(const Screen& screen) {
  // Each scroll since the last check has moved the line's start up by one row.
  startRow_ -= static_cast<int>(screen.ScrollCount() - scrolls_);
  scrolls_ = screen.ScrollCount();
}

// Puts the cursor where character `index` of the line is (or would be)
// printed: right after the character before it, past the end of a row
// included, so that printing from there wraps exactly as typing did.
void LineEditor::Locate(Screen& screen, std::size_t index) {
  if (index == 0) {
    screen.PlaceCursor(startRow_, startColumn_);
    return;
  }
  const std::size_t last = index - 1;
  int row = startRow_;
  std::size_t offset = last;
  // The line began past the end of its row, so its first character wrapped to the next one.
  if (startColumn_ > kScreenColumns) {
    ++row;
  } else {
    offset += static_cast<std::size_t>(startColumn_ - 1);
  }
  row += static_cast<int>(offset / kScreenColumns);
  // Columns count from 1 and the cursor goes one beyond the last character, hence + 2. Started at
  // column 5, index 3 gives offset 2 + 4 = 6 and column 8, after characters in columns 5 to 7.
  const int column = static_cast<int>(offset % kScreenColumns) + 2;
  screen.PlaceCursor(row, column);
}

}  // namespace tambrell
