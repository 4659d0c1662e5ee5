// A soak run: random keys through the whole program, a million by default.
// Usage: soak [keys] [seed]. Restarts the program whenever it ends; reports
// the keys typed, the runs and the time taken.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "dialogue/program.hpp"
#include "console/console.hpp"
#include "console/control_flow.hpp"

namespace {

// Mostly the characters that matter to the dialogue, with Enter often
// enough that lines get handled, and now and then any byte or a key
// without a character.
class RandomKeys final : public tambrell::KeySource {
 public:
  RandomKeys(std::uint64_t count, std::uint32_t seed) : remaining_(count), random_(seed) {}

  std::optional<tambrell::Key> Next(bool wait) override {
    if (remaining_ == 0) {
      if (wait) throw tambrell::EndOfInputSignal{};
      return std::nullopt;
    }
    --remaining_;
    static constexpr char kCommon[] = "0123456789 .,^*/\\+-()[]{}?'=_$|CFKRMEILTPSHOUGABNDcfkrmeiltpshougabnd";
    const unsigned roll = random_() % 100;
    if (roll < 12) return tambrell::Key::Char(tambrell::kEnterCharacter);
    if (roll < 14) return tambrell::Key::Special(static_cast<std::uint8_t>(random_() % 140));
    if (roll < 18) return tambrell::Key::Char(static_cast<std::uint8_t>(random_() % 256));
    return tambrell::Key::Char(static_cast<std::uint8_t>(kCommon[random_() % (sizeof kCommon - 1)]));
  }
  std::uint64_t remaining() const { return remaining_; }

 private:
  std::uint64_t remaining_;
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  RandomKeys keys(count, seed);
  tambrell::NullPresenter presenter;
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t runs = 0;
  while (keys.remaining() > 0) {
    ++runs;
    tambrell::Console console(keys, presenter);
    try {
      tambrell::RunProgram(console);
    } catch (const tambrell::EndOfInputSignal&) {
      break;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%llu keys, %llu runs, %.1f s\n", static_cast<unsigned long long>(count),
              static_cast<unsigned long long>(runs), seconds);
  return 0;
}
