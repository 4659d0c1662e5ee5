#include "console/history_keeper.hpp"

#include <algorithm>

#include "console/items.hpp"

namespace tambrell {
namespace {

// At "CONVERT TO?" the dialogue tests the reply's single item, with every
// "_" after the first character gone, for the exit characters and the
// words END and EXIT (capitals only).
bool EndsTheProgramAtTarget(std::string_view line) {
  std::string item;
  if (!SingleItem(line, item) || item.empty()) return false;
  if (IsExitCharacter(item[0])) return true;
  item.erase(std::remove(item.begin() + 1, item.end(), '_'), item.end());
  return IsTargetExitWord(item);
}

}  // namespace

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
    case PromptKind::Target: return !EndsTheProgramAtTarget(line);
    case PromptKind::ExchangeRate: return false;
  }
  return false;
}

}  // namespace tambrell
