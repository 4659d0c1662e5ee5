// The screens of the help chain, one function each.
#pragma once

#include <functional>
#include <string_view>

#include "console/console.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// What the walk along the help chain does with each screen once it is drawn
// (the prompt not yet shown), given the screen's step in the chain: true to
// go on to the next screen.
using ScreenDrawn = std::function<bool(int step)>;

// The unit pages A-G, H-S and S-Z, each handed to `drawn` with its step.
// True when `drawn` went on from the last page.
bool ShowValidUnits(Console& console, const UnitDatabase& units, const ScreenDrawn& drawn);

// One page (1 to 3) of abbreviated and alternative spellings, drawn on a
// cleared screen.
void ShowPseudoUnitsPage(Console& console, int page);

// The prefix spellings of the table, then the fixed prefix table.
void ShowPrefixPage(Console& console, const UnitDatabase& units);

// One catalogue entry kept whole on its row: the first part in bright white,
// the rest and a blank in the normal colour. `measured` decides the wrap.
void PrintCatalogueEntry(Console& console, std::string_view measured, std::string_view first,
                         std::string_view rest);

void ShowDescription(Console& console);
// Ends right after the last sample, on its row.
void ShowIllustrations(Console& console);
// Page 1 to 5.
void ShowSiDefinitionsPage(Console& console, int page);

}  // namespace tambrell
