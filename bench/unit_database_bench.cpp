// Start-up cost of the unit tables for one exchange rate, and the cost of the name and
// prefix searches that every unit term makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string_view>

#include "units/unit_database.hpp"

namespace tambrell {
namespace {

void BM_LoadUnitDatabase(benchmark::State& state) {
  for (auto _ : state) {
    UnitDatabase db = LoadUnitDatabase(kDefaultExchangeRate);
    benchmark::DoNotOptimize(db.units.data());
  }
}
BENCHMARK(BM_LoadUnitDatabase)->Unit(benchmark::kMicrosecond);

// Names from both ends of the table, in several cases, and terms that are no
// unit name (as a prefixed term is before its prefix is stripped).
constexpr std::string_view kTerms[] = {"APdrachm",  "metre",      "USDRYPECK", "ukknot",  "Yard",
                                       "KILOMETRE", "MICROMETRE", "hour",      "Poundal", "FOO"};

void BM_FindUnit(benchmark::State& state) {
  const UnitDatabase db = LoadUnitDatabase(kDefaultExchangeRate);
  for (auto _ : state) {
    for (const std::string_view term : kTerms) benchmark::DoNotOptimize(db.FindUnit(term));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kTerms)));
}
BENCHMARK(BM_FindUnit);

void BM_FindLongestPrefix(benchmark::State& state) {
  const UnitDatabase db = LoadUnitDatabase(kDefaultExchangeRate);
  for (auto _ : state) {
    for (const std::string_view term : kTerms) benchmark::DoNotOptimize(db.FindLongestPrefix(term));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kTerms)));
}
BENCHMARK(BM_FindLongestPrefix);

}  // namespace
}  // namespace tambrell
