// Runs the whole program on arbitrary key sequences and checks, at every
// key, what must always hold: the cursor is on the screen, no key makes the
// program print without bound, and no failure escapes other than through
// the fault notice (anything else aborts the run).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "dialogue/program.hpp"
#include "console/console.hpp"
#include "console/control_flow.hpp"

namespace {

using tambrell::Key;

// The help chain and the input-error help are the longest outputs of one
// key; far more scrolling than they need means a runaway loop.
constexpr std::uint64_t kMostScrollsPerKey = 200;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Byte 0 followed by a byte is a key without a character; every other byte is
// a character key. A line feed stands for Enter so that the seed corpus can
// be written as plain lines.
class FuzzKeys final : public tambrell::KeySource {
 public:
  FuzzKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  void Watch(const tambrell::Screen& screen) { screen_ = &screen; }

  std::optional<Key> Next(bool wait) override {
    CheckScreen();
    if (pos_ >= size_) {
      if (wait) throw tambrell::EndOfInputSignal{};
      return std::nullopt;
    }
    const std::uint8_t byte = data_[pos_++];
    if (byte == 0 && pos_ < size_) return Key::Special(data_[pos_++]);
    if (byte == '\n') return Key::Char(tambrell::kEnterCharacter);
    return Key::Char(byte);
  }

 private:
  void CheckScreen() {
    Check(screen_->CursorRow() >= 1 && screen_->CursorRow() <= tambrell::kScreenRows, "cursor row on the screen");
    Check(screen_->CursorColumn() >= 1 && screen_->CursorColumn() <= tambrell::kPastEndColumn,
          "cursor column on the screen");
    Check(screen_->ScrollCount() - scrollsAtLastKey_ <= kMostScrollsPerKey, "bounded output per key");
    scrollsAtLastKey_ = screen_->ScrollCount();
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  const tambrell::Screen* screen_ = nullptr;
  std::uint64_t scrollsAtLastKey_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzKeys keys(data, size);
  tambrell::NullPresenter presenter;
  tambrell::Console console(keys, presenter);
  keys.Watch(console.screen());
  try {
    tambrell::RunProgram(console);
  } catch (const tambrell::EndOfInputSignal&) {
    // The keys ran out.
  }
  return 0;
}
