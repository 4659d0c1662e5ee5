// Words that name different units in the US, imperial, Canadian or other
// systems. The tables read each as one of them; the reading is noted with
// the names of the others, so that a user of another system is not misled.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

struct RegionalUnit {
  std::string_view name;    // as the unit table spells it
  std::string_view system;  // "imperial", "US liquid", ...
};

struct RegionalWord {
  std::string_view word;        // upper case; a symbol as usually written when exactCase
  bool exactCase = false;       // only as written ("Cal", not "CAL")
  std::span<const RegionalUnit> units;  // the units the word may mean, one system after another
};

// The row for a term as typed, also with a plural S or ES, or nullptr.
const RegionalWord* FindRegionalWord(std::string_view typed);

// What a note names: the reading with its system, and one unit of each
// other system, each "Name (system)".
struct RegionalNote {
  std::string reading;
  std::vector<std::string> others;
};
RegionalNote NoteFor(const RegionalWord& word, std::string_view readingName);

}  // namespace tambrell
