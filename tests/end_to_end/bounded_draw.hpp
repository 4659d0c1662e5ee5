// Draws for the case generator that come out the same with every standard
// library: the engine's output is fixed by the language, and the bounded
// draw is written here because the library's distributions are not.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell::end_to_end {

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}

  // A number from 0 to bound - 1, each as likely as the others: draws from
  // the top of the engine's range that would favour the low values are
  // thrown away.
  std::uint64_t Below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMost - kMost % bound;
    std::uint64_t value = engine_();
    while (value >= limit) value = engine_();
    return value % bound;
  }
  // A number from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
  }
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }
  std::string_view Pick(std::initializer_list<std::string_view> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937_64 engine_;
};

// Text put together from draws. The operands of `<<` are evaluated from
// left to right, so the draws happen in the order they are written; those
// of `+` and of a function's arguments are not, and would make the cases
// depend on the compiler.
class Text {
 public:
  Text& operator<<(std::string_view piece) {
    text_ += piece;
    return *this;
  }
  Text& operator<<(char piece) {
    text_ += piece;
    return *this;
  }
  operator std::string() const { return text_; }  // NOLINT: a Text is meant to be used as its string
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// A seed of its own for each kind of case, so that adding or changing one
// kind leaves the cases of the others as they were.
inline std::uint64_t SeedFor(std::string_view kind, std::uint64_t base) {
  std::uint64_t hash = 0xcbf29ce484222325ULL ^ base;
  for (const char c : kind) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace tambrell::end_to_end
