// A short text in a buffer of fixed size: the working texts of number
// layouts, which are bounded by the longest number text, are built without
// allocating (kept for speed: bench/README.md). Text beyond the capacity is
// cut off; callers size the buffer for the longest text they build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tambrell {

template <std::size_t Capacity>
class FixedText {
 public:
  FixedText() = default;
  FixedText(std::string_view text) { assign(text); }  // NOLINT: converts like a string
  // Copies move the text only: the bytes beyond it are never set or read.
  FixedText(const FixedText& other) { assign(other.view()); }
  FixedText& operator=(const FixedText& other) { return assign(other.view()); }

  FixedText& operator=(std::string_view text) { return assign(text); }

  FixedText& assign(std::string_view text) {
    length_ = std::min(text.size(), Capacity);
    std::copy_n(text.data(), length_, bytes_.data());
    return *this;
  }
  FixedText& append(std::string_view text) {
    const std::size_t count = std::min(text.size(), Capacity - length_);
    std::copy_n(text.data(), count, bytes_.data() + length_);
    length_ += count;
    return *this;
  }
  FixedText& operator+=(std::string_view text) { return append(text); }
  FixedText& operator+=(char c) { return append(std::string_view(&c, 1)); }

  void clear() { length_ = 0; }
  // Shortens the text (a longer size is not asked for).
  void resize(std::size_t size) { length_ = std::min(size, length_); }
  // Removes every `c` from position `from` on.
  void erase_from(std::size_t from, char c) {
    if (from >= length_) return;
    length_ = static_cast<std::size_t>(
        std::remove(bytes_.begin() + static_cast<std::ptrdiff_t>(from), bytes_.begin() + static_cast<std::ptrdiff_t>(length_), c) -
        bytes_.begin());
  }

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  std::string_view view() const { return {bytes_.data(), length_}; }
  operator std::string_view() const { return view(); }  // NOLINT: reads like a string
  friend bool operator==(const FixedText& text, std::string_view other) { return text.view() == other; }

 private:
  std::array<char, Capacity> bytes_;  // set up to length_ only
  std::size_t length_ = 0;
};

}  // namespace tambrell
