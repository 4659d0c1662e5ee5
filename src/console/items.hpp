// Splitting a typed line into its comma-separated items.
#pragma once

#include <string>
#include <string_view>

namespace tambrell {

// Puts the line's single item in `item`: blanks around it trimmed, and an
// item that begins with a double quote running to the closing quote.
// Returns false when the line holds more than one item.
bool SingleItem(std::string_view line, std::string& item);

}  // namespace tambrell
