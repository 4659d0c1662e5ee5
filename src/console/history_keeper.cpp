/*
 * Judges lines by their characters alone: whether one could have been typed, and whether one may
 * outlive the run.
 */
#include "console/history_keeper.hpp"

#include <algorithm>

#include "console/items.hpp"
#include "console/typed_reply.hpp"

namespace tambrell {

bool CouldBeTyped(std::string_view line, std::size_t maxLength) {
  if (line.empty() || line.size() > maxLength) return false;
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto glyph = static_cast<unsigned char>(c);
    return glyph < 0x20 || glyph == 0x7F;
  });
}

bool KeptAcrossRuns(PromptKind kind, std::string_view line) {
  if (line.empty()) return false;
  switch (kind) {
    case PromptKind::Quantity: return !IsExitCharacter(line[0]);
    case PromptKind::Target: {
      // The dialogue reads the reply's single item.
      std::string item;
      // Short-circuits so that item is read only after SingleItem succeeded; a line of several
      // items is kept without looking at it.
      return !SingleItem(line, item) || !EndsTheProgramAtTarget(item);
    }
    case PromptKind::ExchangeRate: return false;
  }
  return false;
}

}  // namespace tambrell
