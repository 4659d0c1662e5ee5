// Spelling resolution runs for every term of every request, so it has to
// stay far below the time budget of a whole conversion.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/presenter.hpp"
#include "units/spelling.hpp"

namespace {

using namespace tambrell;

// None of the benchmarked terms asks a question; should one, Enter answers.
class EnterKeys final : public KeySource {
 public:
  std::optional<Key> Next(bool) override { return Key::Char(kEnterCharacter); }
};

void BM_ResolveUnitSpelling(benchmark::State& state, const char* typed) {
  EnterKeys keys;
  NullPresenter presenter;
  Console console(keys, presenter);
  // The parser keeps its term buffer from term to term; so does this loop.
  std::string term;
  term.reserve(64);
  SpellingFlags flags;
  for (auto _ : state) {
    term.assign(typed);
    flags.PluralEnding.assign(1, 's');  // (a literal trips a false -Wrestrict in g++ 12 -O3)
    flags.FixedFormFlag = false;
    flags.CurrencyFlag = false;
    ResolveUnitSpelling(console, term, flags);
    benchmark::DoNotOptimize(term.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, MILE, "MILE");
BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, KILOMETRE, "KILOMETRE");
BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, HOUR, "HOUR");
BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, LBF, "LBF");
BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, US_GAL, "US_GAL");
BENCHMARK_CAPTURE(BM_ResolveUnitSpelling, FT, "FT");

}  // namespace
