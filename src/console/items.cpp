/*
 * Reads a whole line as one item, quoted or plain, or reports that it holds more.
 */
#include "console/items.hpp"

namespace tambrell {

bool SingleItem(std::string_view line, std::string& item) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t pos = 0;
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == '"') {
    const std::size_t close = line.find('"', pos + 1);
    item.assign(line.substr(pos + 1, close == std::string_view::npos ? std::string_view::npos : close - pos - 1));
    // Without a closing quote the item runs to the line's end, commas and trailing blanks
    // included.
    if (close == std::string_view::npos) return true;
    pos = close + 1;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    return pos == line.size();  // anything after the quotes is a further item
  }
  const std::size_t comma = line.find(',', pos);
  if (comma != std::string_view::npos) return false;
  // A line of blanks ends up here and gives an empty item.
  std::size_t end = line.size();
  while (end > pos && isBlank(line[end - 1])) --end;
  item.assign(line.substr(pos, end - pos));
  return true;
}

}  // namespace tambrell
