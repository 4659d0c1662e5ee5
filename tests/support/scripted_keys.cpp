/*
 * Turns a test's text into queued key presses, and screen contents back into UTF-8 text. Keys join
 * the back of one queue and leave from its front, singly through Next or as a stretch through
 * TakeTypedRun, so both consume the same input in order. RowsUtf8 and ScreenUtf8 go through
 * RowUtf8, so neither shows trailing blanks.
 */
#include "support/scripted_keys.hpp"

#include "console/control_flow.hpp"
#include "console/cp437.hpp"

namespace tambrell::testing {

ScriptedKeys& ScriptedKeys::Type(std::string_view text) {
  // The text is UTF-8 so that tests can type glyphs such as the cent sign.
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = DecodeUtf8(text, pos);
    // Each counts by itself, so "\r\n" queues two Enters.
    if (c == U'\n' || c == U'\r') {
      Enter();
    } else if (auto byte = UnicodeToCp437(c)) {
      // A character with no code page 437 byte queues nothing.
      keys_.push_back(Key::Char(*byte));
    }
  }
  return *this;
}

ScriptedKeys& ScriptedKeys::Line(std::string_view text) {
  Type(text);
  return Enter();
}

ScriptedKeys& ScriptedKeys::Press(Key key) {
  keys_.push_back(key);
  return *this;
}

std::optional<Key> ScriptedKeys::Next(bool wait) {
  if (keys_.empty()) {
    if (wait) throw EndOfInputSignal{};
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string_view ScriptedKeys::TakeTypedRun() {
  // The returned view points into run_, so it holds only until the next call.
  run_.clear();
  while (offerRuns_ && !keys_.empty() && keys_.front().character >= 32 && keys_.front().character < 127) {
    run_ += static_cast<char>(keys_.front().character);
    keys_.pop_front();
  }
  if (!run_.empty()) ++runsTaken_;
  return run_;
}

std::string RowUtf8(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return Cp437ToUtf8(text);
}

void PrintTo(const RowBlock& block, std::ostream* out) {
  int row = block.first;
  for (const std::string& text : block.rows) {
    std::string number = block.first > 0 ? std::to_string(row) : "";
    // Pads to four columns: row 7 gets three blanks, an empty number four. The count is unsigned,
    // so the number must not exceed four characters.
    number.insert(0, 4 - number.size(), ' ');
    *out << "\n" << number << " |" << text;
    ++row;
  }
  *out << "\n";
}

RowBlock RowsUtf8(const Screen& screen, int from, int to) {
  std::vector<std::string> rows;
  for (int row = from; row <= to; ++row) rows.push_back(RowUtf8(screen, row));
  return RowBlock(std::move(rows), from);
}

std::string ScreenUtf8(const Screen& screen) {
  std::string all;
  for (int row = 1; row <= kScreenRows; ++row) all += RowUtf8(screen, row) + "\n";
  return all;
}

}  // namespace tambrell::testing

#include <fstream>
#include <sstream>

namespace tambrell::testing {

// A file that cannot be opened reads as an empty string.
std::string ReadGolden(std::string_view relativePath) {
  std::ifstream in(std::string(TAMBRELL_GOLDEN_DIR) + "/" + std::string(relativePath));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tambrell::testing
