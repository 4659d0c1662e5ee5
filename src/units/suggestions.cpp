#include "units/suggestions.hpp"

#include <algorithm>
#include <numeric>

#include "console/ascii.hpp"
#include "units/spelling.hpp"
#include "units/spelling_table.hpp"
#include "units/usual_symbols.hpp"

namespace tambrell {
namespace {

// The farthest a suggestion may be: (length + 1) / 3 edits, so none for a
// single character, one for two to four ("KMM"), two for five to seven
// ("METRR", "SECNOD"), three for eight to ten. Farther than about one edit in
// three characters, the nearest word is another word, not what the user
// meant to type.
std::size_t FarthestSuggestion(std::size_t termLength) { return (termLength + 1) / 3; }

// The prefixes a prefixed name is written with: the long forms, as Tab
// completion offers them.
bool IsLongPrefix(const PrefixRecord& prefix) { return prefix.length >= 3; }

// Whether the program reads `name` (prefix + unit name) as that prefix and
// that unit. The spelling rules must leave the whole name as it is ("HECT"
// begins Hectare, "...SEC" a second), no longer prefix may match, and the
// unit name must not end in a single S, because a term loses its plural
// ending before its prefixes are read ("KiloStokes" is read as KiloStoke).
bool ReadsAsPrefixed(const UnitDatabase& units, std::size_t prefix, const UnitRecord& unit,
                     std::string_view name) {
  if (EndsWithUpper(unit.name, "S") && !EndsWithUpper(unit.name, "SS")) return false;
  if (units.FindLongestPrefix(name) != static_cast<int>(prefix)) return false;
  std::string resolved(name);
  SpellingFlags flags;
  return ResolveWithoutAsking(resolved, flags) == Question::None && EqualsUpper(resolved, AsciiUpper(name));
}

// The candidates found so far, each once (ignoring case).
class NearestSpellings {
 public:
  void Consider(std::string_view spelling, std::size_t distance, std::size_t farthest) {
    if (distance > farthest) return;
    const std::string upper = AsciiUpper(spelling);
    const bool seen = std::any_of(near_.begin(), near_.end(),
                                  [&](const Candidate& c) { return EqualsUpper(c.spelling, upper); });
    if (!seen) near_.push_back(Candidate{std::string(spelling), distance});
  }

  // The unit names and spellings near `term`.
  void ConsiderNames(const UnitDatabase& units, std::string_view term) {
    const std::size_t farthest = FarthestSuggestion(term.size());
    for (const auto& unit : units.units) {
      Consider(unit.name, CaseBlindEditDistance(term, unit.name), farthest);
    }
    for (const auto& row : SpellingTable()) {
      Consider(row.spelling, CaseBlindEditDistance(term, row.spelling), farthest);
    }
  }

  // The prefixed names near `term`, each allowed the slips of what the
  // prefix leaves of the term: the prefix is a whole word the user wrote.
  void ConsiderPrefixedNames(const UnitDatabase& units, std::string_view term) {
    std::string name;
    for (std::size_t p = 0; p < units.prefixes.size(); ++p) {
      const PrefixRecord& prefix = units.prefixes[p];
      if (!IsLongPrefix(prefix)) continue;
      const std::size_t rest = term.size() - std::min(term.size(), prefix.spelling.size());
      const std::size_t farthest = FarthestSuggestion(rest);
      for (const auto& unit : units.units) {
        // The edit distance is at least the difference in length.
        const std::size_t length = prefix.spelling.size() + unit.name.size();
        if (std::max(length, term.size()) - std::min(length, term.size()) > farthest) continue;
        name.assign(prefix.spelling).append(unit.name);
        const std::size_t distance = CaseBlindEditDistance(term, name);
        // The reading is checked only for the few near enough to offer.
        if (distance <= farthest && ReadsAsPrefixed(units, p, unit, name)) Consider(name, distance, farthest);
      }
    }
  }

  // The nearest `count` that are read as a unit, nearest first, equally
  // near ones in the order considered; with wanted dimensions, the ones
  // whose unit has them before all others.
  std::vector<std::string> Take(const UnitDatabase& units, std::size_t count,
                                const std::optional<DimensionVector>& wanted) {
    for (Candidate& c : near_) {
      const std::optional<DimensionVector> dims = DimensionsOfSpelling(units, c.spelling);
      c.readable = dims.has_value();
      c.fits = wanted && dims && *dims == *wanted;
    }
    std::erase_if(near_, [](const Candidate& c) { return !c.readable; });
    std::stable_sort(near_.begin(), near_.end(), [](const Candidate& a, const Candidate& b) {
      if (a.fits != b.fits) return a.fits;
      return a.distance < b.distance;
    });
    std::vector<std::string> suggestions;
    for (std::size_t i = 0; i < near_.size() && i < count; ++i) {
      suggestions.push_back(std::move(near_[i].spelling));
    }
    return suggestions;
  }

 private:
  struct Candidate {
    std::string spelling;
    std::size_t distance;
    bool readable = true;
    bool fits = false;
  };
  std::vector<Candidate> near_;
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
  NearestSpellings nearest;
  nearest.ConsiderNames(units, unknownTerm);
  return nearest.Take(units, count, std::nullopt);
}

std::vector<std::string> SuggestionsFor(const UnitDatabase& units, std::string_view unknownTerm,
                                        std::string_view typedTerm, std::size_t count,
                                        const std::optional<DimensionVector>& wantedDimensions) {
  if (std::vector<std::string> spellings = SpellingsForSymbol(typedTerm); !spellings.empty() && count > 0) {
    if (spellings.size() > count) spellings.resize(count);
    return spellings;
  }
  NearestSpellings nearest;
  if (!typedTerm.empty() && !EqualsUpper(typedTerm, AsciiUpper(unknownTerm))) {
    nearest.ConsiderNames(units, typedTerm);
    nearest.ConsiderPrefixedNames(units, typedTerm);
  }
  nearest.ConsiderNames(units, unknownTerm);
  return nearest.Take(units, count, wantedDimensions);
}

std::optional<DimensionVector> DimensionsOfSpelling(const UnitDatabase& units, std::string_view spelling) {
  std::string term(spelling);
  // As the parser reads a term: spelling, unit search, then prefixes off.
  for (int prefixes = 0; prefixes < 16; ++prefixes) {
    SpellingFlags flags;
    const Question question = ResolveWithoutAsking(term, flags);
    if (question != Question::None) term.assign(QuestionFor(question).defaultName);
    if (const int unit = units.FindUnit(term); unit >= 0) return units.units[static_cast<std::size_t>(unit)].exponents;
    const int prefix = units.FindLongestPrefix(term);
    if (prefix < 0) return std::nullopt;
    term.erase(0, std::min(term.size(), static_cast<std::size_t>(units.prefixes[static_cast<std::size_t>(prefix)].length)));
  }
  return std::nullopt;
}

std::vector<std::string> OfferedPrefixedNames(const UnitDatabase& units) {
  std::vector<std::string> names;
  for (std::size_t p = 0; p < units.prefixes.size(); ++p) {
    if (!IsLongPrefix(units.prefixes[p])) continue;
    for (const auto& unit : units.units) {
      std::string name = std::string(units.prefixes[p].spelling).append(unit.name);
      if (ReadsAsPrefixed(units, p, unit, name)) names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace tambrell
