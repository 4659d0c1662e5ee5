// The unit names that never take a plural ending, named once for the rules
// of typed terms, of found source units and of target texts.
#pragma once

#include <array>
#include <string_view>

namespace tambrell {

struct NeverPluralName {
  std::string_view start;  // in capitals: a term or a target that begins with it is the name alone
  std::string_view upper;  // the whole name in capitals
  std::string_view name;   // as the program writes it
};

inline constexpr NeverPluralName kHertz{"HERTZ", "HERTZ", "Hertz"};
inline constexpr NeverPluralName kLux{"LUX", "LUX", "Lux"};
inline constexpr NeverPluralName kSiemens{"SIEMEN", "SIEMENS", "Siemens"};
// Any ending after its first 12 letters: OTHERCURRENCY, OTHERCURRENCIES...
inline constexpr NeverPluralName kOtherCurrency{"OTHERCURRENC", "OTHERCURRENCY", "OtherCurrency"};

// In the order the rules try their starts.
inline constexpr std::array<NeverPluralName, 4> kNeverPluralNames{kHertz, kLux, kOtherCurrency, kSiemens};

}  // namespace tambrell
