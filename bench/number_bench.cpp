// The four number conversions on a few typical values (a conversion request
// makes several of each; the whole request should take under 5 microseconds).
#include <benchmark/benchmark.h>

#include <string_view>

#include "console/number_text.hpp"

namespace {

constexpr double kValues[] = {1234.5, 0.000621371, 1.0 / 3.0, 6.02e23, 2.54, 1609.344};

// Runs `convert` on every value of kValues.
template <typename Convert>
void OverValues(benchmark::State& state, Convert convert) {
  for (auto _ : state) {
    for (const double v : kValues) benchmark::DoNotOptimize(convert(v));
  }
  state.SetItemsProcessed(state.iterations() * std::size(kValues));
}

void BM_FormatMask(benchmark::State& state) {
  OverValues(state, [](double v) { return tambrell::FormatMask("################,.####", v); });
}
BENCHMARK(BM_FormatMask);

void BM_FormatMaskShort(benchmark::State& state) {
  OverValues(state, [](double v) { return tambrell::FormatMask("#.#####", v); });
}
BENCHMARK(BM_FormatMaskShort);

void BM_FormatScientific(benchmark::State& state) {
  OverValues(state, [](double v) { return tambrell::FormatScientific(v); });
}
BENCHMARK(BM_FormatScientific);

void BM_NumberToTextDouble(benchmark::State& state) {
  OverValues(state, [](double v) { return tambrell::NumberToText(v); });
}
BENCHMARK(BM_NumberToTextDouble);

void BM_NumberToTextSingle(benchmark::State& state) {
  OverValues(state, [](double v) { return tambrell::NumberToText(static_cast<float>(v)); });
}
BENCHMARK(BM_NumberToTextSingle);

// The rare path: the shortest text has a 16th digit of 5, so the exact
// expansion decides (2.327628295998045 is exactly 2.327628295998044993...).
void BM_NumberToTextNearTie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tambrell::NumberToText(2.327628295998045));
}
BENCHMARK(BM_NumberToTextNearTie);

void BM_TextToNumber(benchmark::State& state) {
  constexpr std::string_view kTexts[] = {"  12.5 METRES", "3D2 FT", "-1.5E-3", "&H1F",
                                         "0.3048000000000000000000000000000000000001"};
  for (auto _ : state) {
    for (const std::string_view t : kTexts) benchmark::DoNotOptimize(tambrell::TextToNumber(t));
  }
  state.SetItemsProcessed(state.iterations() * std::size(kTexts));
}
BENCHMARK(BM_TextToNumber);

}  // namespace
