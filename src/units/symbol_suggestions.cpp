#include "units/symbol_suggestions.hpp"

#include <algorithm>
#include <array>

#include "console/ascii.hpp"

namespace tambrell {
namespace {

// Only symbols that every term reading rejects belong here: one the program
// reads, even as another unit ("h" is Henry, "kph" a kilo-pico-henry), is
// left to that reading. Where two symbols differ only in case, the one typed
// exactly wins; typed in another case, the row that comes first does.
constexpr std::array kSymbolSuggestions = std::to_array<SymbolSuggestion>({
    // Speed.
    {"mph", "MILES PER HOUR"},
    {"mi/h", "MILES PER HOUR"},
    {"km/h", "KILO_METRES PER HOUR"},
    {"kmh", "KILO_METRES PER HOUR"},
    {"kmph", "KILO_METRES PER HOUR"},
    {"m/s", "METRES PER SECOND"},
    {"km/s", "KILO_METRES PER SECOND"},
    {"ft/s", "FEET PER SECOND"},
    {"fps", "FEET PER SECOND"},
    {"kn", "Knot"},
    {"kt", "Knot"},
    // Time.
    {"s", "Second"},
    {"msec", "MilliSecond"},
    {"us", "MicroSecond"},
    {"ns", "NanoSecond"},
    {"ps", "PicoSecond"},
    {"d", "Day"},
    // Length, area and volume.
    {"mm", "MilliMetre"},
    {"ly", "LightYear"},
    {"pc", "Parsec"},
    {"m2", "SquareMetre"},
    {"ft2", "SquareFoot"},
    {"m3", "CubicMetre"},
    {"ha", "Hectare"},
    {"ac", "Acre"},
    {"tsp", "Teaspoon"},
    {"tbsp", "Tablespoon"},
    {"bbl", "UsOilBarrel"},
    // Mass.
    {"mg", "MilliGram"},
    {"mcg", "MicroGram"},
    {"t", "Tonne"},
    {"ct", "MetricCarat"},
    {"st", "Stone"},
    {"cwt", "Hundredweight"},
    {"gr", "Grain"},
    {"ozt", "TroyOunce"},
    {"dwt", "Pennyweight"},
    {"lbm", "Pound"},
    // Force and pressure.
    {"N", "Newton"},
    {"kN", "KiloNewton"},
    {"dyn", "Dyne"},
    {"Pa", "Pascal"},
    {"kPa", "KiloPascal"},
    {"MPa", "MegaPascal"},
    {"GPa", "GigaPascal"},
    {"hPa", "MilliBar"},  // the same size; the program reads HECTO... as Hectare
    {"mbar", "MilliBar"},
    {"ksi", "KiloPoundForcePerSquareInch"},
    // Energy and power.
    {"Wh", "WattHour"},
    {"kWh", "KilowattHour"},
    {"MWh", "MegaWattHour"},
    {"GWh", "GigaWattHour"},
    {"MJ", "MegaJoule"},
    {"GJ", "GigaJoule"},
    {"mJ", "MilliJoule"},
    {"hp", "HorsePower"},
    {"MW", "MegaWatt"},
    {"GW", "GigaWatt"},
    {"mW", "MilliWatt"},
    // Electricity and magnetism.
    {"A", "Ampere"},
    {"mA", "MilliAmpere"},
    {"kA", "KiloAmpere"},
    {"mV", "MilliVolt"},
    {"Mohm", "Megohm"},
    {"S", "Siemens"},
    {"nF", "NanoFarad"},
    {"uF", "MicroFarad"},
    {"pF", "PicoFarad"},
    {"mH", "MilliHenry"},
    {"T", "Tesla"},
    {"uT", "MicroTesla"},
    {"nT", "NanoTesla"},
    // Frequency, activity and amount.
    {"MHz", "MegaHertz"},
    {"GHz", "GigaHertz"},
    {"MBq", "MegaBecquerel"},
    {"Ci", "Curie"},
});

}  // namespace

std::span<const SymbolSuggestion> SymbolSuggestions() {
  return kSymbolSuggestions;
}

std::string_view SpellingForSymbol(std::string_view term) {
  const auto exact = std::find_if(kSymbolSuggestions.begin(), kSymbolSuggestions.end(),
                                  [&](const SymbolSuggestion& row) { return row.symbol == term; });
  if (exact != kSymbolSuggestions.end()) return exact->spelling;
  const std::string upper = AsciiUpper(term);
  const auto blind =
      std::find_if(kSymbolSuggestions.begin(), kSymbolSuggestions.end(),
                   [&](const SymbolSuggestion& row) { return EqualsUpper(row.symbol, upper); });
  return blind != kSymbolSuggestions.end() ? blind->spelling : std::string_view{};
}

}  // namespace tambrell
