// One whole request of the unit engine: the quantity's units, the target's
// units and the three result rows, on a console that shows nothing.
#include <benchmark/benchmark.h>

#include <optional>

#include "console/console.hpp"
#include "console/control_flow.hpp"
#include "console/keys.hpp"
#include "console/presenter.hpp"
#include "engine/engine.hpp"
#include "units/unit_database.hpp"

namespace {

using namespace tambrell;

// No key is ever typed: the request asks no question.
class NoKeys final : public KeySource {
 public:
  std::optional<Key> Next(bool wait) override {
    if (wait) throw EndOfInputSignal{};
    return std::nullopt;
  }
};

// `remembered`: the terms come from the memo, as they do in the dialogue once
// they have been typed before; otherwise every term is resolved afresh.
void MilesPerHourToKilometresPerHour(benchmark::State& bench, bool remembered) {
  NoKeys keys;
  NullPresenter presenter;
  Console console(keys, presenter);
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  CycleState state;
  TermMemo memo;
  EngineContext context{console, units, state, remembered ? &memo : nullptr};
  console.MoveCursor(12, 1);

  for (auto _ : bench) {
    // What the main loop sets before and between the two parses.
    state.dimensionBalance = {};
    state.numberPartText = "62 ";
    state.LastQuantityText = "62 MILES PER HOUR";
    state.runningValue = 62;
    state.specSign = +1;
    ParseUnitSpec(context, "MILES PER HOUR");
    state.spelling.FixedFormFlag = false;
    state.LastTargetText = "KILOMETRES PER HOUR";
    state.specSign = -1;
    ParseUnitSpec(context, "KILOMETRES PER HOUR");
    Answer answer;
    ShowResult(context, answer);
    benchmark::DoNotOptimize(state.runningValue);
  }
}
void BM_MilesPerHourToKilometresPerHour(benchmark::State& bench) {
  MilesPerHourToKilometresPerHour(bench, false);
}
BENCHMARK(BM_MilesPerHourToKilometresPerHour);

void BM_MilesPerHourToKilometresPerHourTermsRemembered(benchmark::State& bench) {
  MilesPerHourToKilometresPerHour(bench, true);
}
BENCHMARK(BM_MilesPerHourToKilometresPerHourTermsRemembered);

}  // namespace
