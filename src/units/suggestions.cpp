#include "units/suggestions.hpp"

#include <algorithm>
#include <numeric>

#include "console/ascii.hpp"
#include "units/spelling_table.hpp"

namespace tambrell {
namespace {

// The farthest a suggestion may be: (length + 1) / 3 edits, so none for a
// single character, one for two to four ("KMM"), two for five to seven
// ("METRR", "SECNOD"), three for eight to ten. Farther than about one edit in
// three characters, the nearest word is another word, not what the user
// meant to type.
std::size_t FarthestSuggestion(std::size_t termLength) { return (termLength + 1) / 3; }

struct Candidate {
  std::string_view spelling;
  std::size_t distance;
};

}  // namespace

std::size_t CaseBlindEditDistance(std::string_view a, std::string_view b) {
  // One row of the distance table at a time: row[j] is the distance between
  // the first i characters of a and the first j of b.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = AsciiUpper(a[i - 1]) == AsciiUpper(b[j - 1]);
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<std::string> SuggestSpellings(const UnitDatabase& units, std::string_view unknownTerm,
                                          std::size_t count) {
  const std::size_t farthest = FarthestSuggestion(unknownTerm.size());
  std::vector<Candidate> near;
  auto consider = [&](std::string_view spelling) {
    const std::size_t distance = CaseBlindEditDistance(unknownTerm, spelling);
    if (distance > farthest) return;
    const std::string upper = AsciiUpper(spelling);
    const bool seen = std::any_of(near.begin(), near.end(),
                                  [&](const Candidate& c) { return EqualsUpper(c.spelling, upper); });
    if (!seen) near.push_back(Candidate{spelling, distance});
  };
  for (const auto& unit : units.units) consider(unit.name);
  for (const auto& row : SpellingTable()) consider(row.spelling);

  std::stable_sort(near.begin(), near.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  std::vector<std::string> suggestions;
  for (std::size_t i = 0; i < near.size() && i < count; ++i) suggestions.emplace_back(near[i].spelling);
  return suggestions;
}

}  // namespace tambrell
