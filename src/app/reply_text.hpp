// Cleaning a typed reply before it is read as units.
#pragma once

#include <algorithm>
#include <string>

namespace tambrell {

// Every "_" from the second character on is a visual aid and goes.
inline void DropUnderscores(std::string& text) {
  if (text.size() < 2 || text.find('_', 1) == std::string::npos) return;
  text.erase(std::remove(text.begin() + 1, text.end(), '_'), text.end());
}

}  // namespace tambrell
