// What a unit specification is made of: its exponents over the seven base
// dimensions, positive ones first, then PER and the negative ones.
#include <charconv>

#include "console/cp437.hpp"
#include "console/rows.hpp"
#include "engine/engine.hpp"

namespace tambrell {
namespace {

// "NAME " for an exponent of magnitude 1, else "NAME^n " (n without sign).
void AddDimension(PrintedRow& row, std::string_view name, int magnitude) {
  row.Add(name);
  if (magnitude > 1) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    row.Add(Cp("^"));
    row.Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  row.Add(Cp(" "));
}

}  // namespace

PrintedRow DimensionalityRow(const RequestWork& state, const UnitDatabase& units) {
  PrintedRow row;
  const auto& names = units.dimensionNames;
  bool anyNegative = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int exponent = state.dimensionBalance[i];
    if (exponent > 0) AddDimension(row, names[i], exponent);
    if (exponent < 0) anyNegative = true;
  }
  if (anyNegative) {
    row.Add(Cp("PER "));
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int exponent = state.dimensionBalance[i];
      if (exponent < 0) AddDimension(row, names[i], -exponent);
    }
  }
  row.Add({});  // the row ends, empty or not
  return row;
}

PrintedRow ShowDimensionality(EngineContext& context, std::string_view unitsText) {
  Console& console = context.console;
  CycleState& state = context.state;
  state.specSign = +1;
  ParseUnitSpec(context, unitsText);

  RewriteRowAbove(console, state.LastQuantityText);
  state.spelling.FixedFormFlag = false;

  PrintedRow dimensions = DimensionalityRow(state, context.units);
  PrintRow(console, dimensions);
  return dimensions;
}

}  // namespace tambrell
