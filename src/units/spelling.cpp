#include "units/spelling.hpp"

namespace tambrell {

// Placeholder until the spelling rules land: every term stays as typed.
void ResolveUnitSpelling(Console&, std::string&, SpellingFlags&) {}

}  // namespace tambrell
