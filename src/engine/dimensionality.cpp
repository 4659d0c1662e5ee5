// What a unit specification is made of: its exponents over the seven base
// dimensions, positive ones first, then PER and the negative ones.
#include <charconv>

#include "console/cp437.hpp"
#include "console/rows.hpp"
#include "engine/engine.hpp"

namespace tambrell {
namespace {

// "NAME " for an exponent of magnitude 1, else "NAME^n " (n without sign).
void PrintDimension(Console& console, std::string_view name, int magnitude) {
  console.Print(name);
  if (magnitude > 1) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    console.Print(Cp("^"));
    console.Print(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  console.Print(Cp(" "));
}

}  // namespace

void ShowDimensionality(EngineContext& context, std::string_view unitsText) {
  Console& console = context.console;
  CycleState& state = context.state;
  state.SpecSign = +1;
  ParseUnitSpec(context, unitsText);

  const int row = console.CursorRow();
  console.MoveCursor(row - 1, std::nullopt, CursorShape::Block);
  PrintBlankRow(console);
  console.MoveCursor(row - 1);
  console.PrintLine(state.LastQuantityText);
  state.spelling.FixedFormFlag = false;

  const auto& names = context.units.dimensionNames;
  bool anyNegative = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int exponent = state.DimensionBalance[i];
    if (exponent > 0) PrintDimension(console, names[i], exponent);
    if (exponent < 0) anyNegative = true;
  }
  if (anyNegative) {
    console.Print(Cp("PER "));
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int exponent = state.DimensionBalance[i];
      if (exponent < 0) PrintDimension(console, names[i], -exponent);
    }
  }
  console.PrintLine();
}

}  // namespace tambrell
