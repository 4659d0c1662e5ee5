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

void BM_MilesPerHourToKilometresPerHour(benchmark::State& bench) {
  NoKeys keys;
  NullPresenter presenter;
  Console console(keys, presenter);
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  CycleState state;
  EngineContext context{console, units, state};
  console.MoveCursor(12, 1);

  for (auto _ : bench) {
    // What the main loop sets before and between the two parses.
    state.DimensionBalance = {};
    state.NumberPartText = "62 ";
    state.LastQuantityText = "62 MILES PER HOUR";
    state.runningValue = 62;
    state.SpecSign = +1;
    ParseUnitSpec(context, "MILES PER HOUR");
    state.spelling.FixedFormFlag = false;
    state.LastTargetText = "KILOMETRES PER HOUR";
    state.SpecSign = -1;
    ParseUnitSpec(context, "KILOMETRES PER HOUR");
    ShowResult(context);
    benchmark::DoNotOptimize(state.runningValue);
  }
}
BENCHMARK(BM_MilesPerHourToKilometresPerHour);

}  // namespace
