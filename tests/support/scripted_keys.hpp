// A scripted keyboard and a recording presenter for tests that drive the
// whole program as a user does.
#pragma once

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/presenter.hpp"

namespace tambrell::testing {

// The keys tests press by name.
inline constexpr Key kBackspaceKey = Key::Char(kBackspaceCharacter);
inline constexpr Key kTabKey = Key::Char(kTabCharacter);
inline constexpr Key kLeftKey = Key::Special(scan::kLeft);
inline constexpr Key kRightKey = Key::Special(scan::kRight);
inline constexpr Key kHomeKey = Key::Special(scan::kHome);
inline constexpr Key kEndKey = Key::Special(scan::kEnd);
inline constexpr Key kDeleteKey = Key::Special(scan::kDelete);
inline constexpr Key kUpKey = Key::Special(scan::kUp);
inline constexpr Key kDownKey = Key::Special(scan::kDown);

// Hands out a fixed list of keys; throws EndOfInputSignal when a wait finds
// the list empty, so a test that is one key short fails instead of hanging.
class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys() = default;
  // Types each byte of the text as a key; "\n" or "\r" is Enter.
  ScriptedKeys& Type(std::string_view text);
  // Types the text followed by Enter.
  ScriptedKeys& Line(std::string_view text);
  ScriptedKeys& Press(Key key);
  ScriptedKeys& Enter() { return Press(Key::Char(kEnterCharacter)); }
  std::optional<Key> Next(bool wait) override;
  std::size_t Remaining() const { return keys_.size(); }

  // From now on each stretch of printable ASCII at the front is also
  // offered as one typed run, the way the pipe source offers what it read.
  ScriptedKeys& OfferTypedRuns() {
    offerRuns_ = true;
    return *this;
  }
  std::string_view TakeTypedRun() override;
  int RunsTaken() const { return runsTaken_; }

 private:
  std::deque<Key> keys_;
  bool offerRuns_ = false;
  std::string run_;
  int runsTaken_ = 0;
};

// Keeps the screen as it was at each wait for a key.
class RecordingPresenter final : public Presenter {
 public:
  void Present(const Screen& screen) override { frames_.push_back(screen); }
  const std::vector<Screen>& frames() const { return frames_; }

 private:
  std::vector<Screen> frames_;
};

// The screen's rows as text (UTF-8, trailing blanks removed), for readable
// expectations.
std::string RowUtf8(const Screen& screen, int row);

// A run of rows compared as one, so that a failure shows the whole run one
// row a line as the screen shows it, instead of one report per row.
struct RowBlock {
  // The rows a test expects.
  RowBlock(std::initializer_list<std::string> expected) : rows(expected) {}
  explicit RowBlock(std::vector<std::string> expected) : rows(std::move(expected)) {}
  // Rows read from a screen, the first of them on screen row `firstRow`.
  RowBlock(std::vector<std::string> shown, int firstRow) : rows(std::move(shown)), first(firstRow) {}

  // Only the texts count: the row numbers are there for the reader.
  friend bool operator==(const RowBlock& a, const RowBlock& b) { return a.rows == b.rows; }

  std::vector<std::string> rows;
  int first = 0;  // 0 when the rows were not read from a screen
};
// How a failed check prints a block: each row on a line of its own behind
// its screen row number (blank for the expected rows, so the two line up).
void PrintTo(const RowBlock& block, std::ostream* out);
// Rows `from` to `to` as above, for a run of rows checked as one.
RowBlock RowsUtf8(const Screen& screen, int from, int to);
// All 25 rows, each followed by a line feed.
std::string ScreenUtf8(const Screen& screen);

// A console on scripted keys with a recorder, ready for a test.
struct ScriptedConsole {
  ScriptedKeys keys;
  RecordingPresenter presenter;
  Console console{keys, presenter};
};

}  // namespace tambrell::testing

namespace tambrell::testing {
// The text of a golden file under tests/golden/.
std::string ReadGolden(std::string_view relativePath);
}  // namespace tambrell::testing
