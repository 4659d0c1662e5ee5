/*
 * Reduces a list of candidates to one completion: their longest common start, compared ignoring
 * case, with the typed letters kept as they are and the added ones following the typed case.
 */
#include "console/completer.hpp"

#include <algorithm>

#include "console/ascii.hpp"

namespace tambrell {

std::string InTypedCase(std::string_view typed, std::string_view candidate) {
  const bool anyUpper = std::any_of(typed.begin(), typed.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  const bool anyLower = std::any_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  std::string result(candidate);
  // What the user typed stays exactly as typed.
  if (anyUpper && !anyLower) {
    for (std::size_t i = typed.size(); i < result.size(); ++i) result[i] = AsciiUpper(result[i]);
  } else if (anyLower && !anyUpper) {
    for (std::size_t i = typed.size(); i < result.size(); ++i) result[i] = AsciiLower(result[i]);
  }
  result.replace(0, std::min(typed.size(), result.size()), typed.substr(0, std::min(typed.size(), result.size())));
  return result;
}

std::string CommonCompletion(std::string_view word, const std::vector<std::string>& candidates) {
  if (candidates.empty()) return std::string(word);
  std::size_t common = candidates.front().size();
  // Each candidate can only shorten the common start: Meter and MetricTon agree on 3 letters, so a
  // typed "me" becomes "met".
  for (const auto& candidate : candidates) {
    std::size_t i = 0;
    while (i < common && i < candidate.size() &&
           AsciiUpper(candidate[i]) == AsciiUpper(candidates.front()[i])) {
      ++i;
    }
    common = i;
  }
  // Candidates that already differ within the typed part must not shorten what the user has typed.
  common = std::max(common, word.size());
  return InTypedCase(word, std::string_view(candidates.front()).substr(0, common));
}

}  // namespace tambrell
