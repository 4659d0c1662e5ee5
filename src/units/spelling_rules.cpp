#include "units/spelling_rules.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

#include "units/spelling_rule_engine.hpp"
#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using namespace casefold;
using namespace rewriting;

// ---------------------------------------------------------------------------
// National words. Each replacement has the word's length (underscores fill
// the gap) so the scan never shifts; an empty one stops the scan unchanged,
// which keeps BRITISHTHERMALUNIT from turning into UkTHERMALUNIT.

struct NationalWord {
  std::string_view word;
  std::string_view replacement;
};

constexpr NationalWord kNationalWords[] = {
    {"AMERICAN", "Us______"},
    {"BRITISHTHERMALUNIT", ""},
    {"BRITISH", "Uk_____"},
    {"CANADIAN", "Can_____"},
    {"CANADA", "Can___"},
    {"ENGLISH", "Uk_____"},
    {"UNITEDKINGDOM", "Uk___________"},
    {"UNITEDSTATES", "Us__________"},
    {"USA", "Us_"},
    {"U.S.A.", "Us____"},
    {"U.S.A", "Us___"},
    {"U.S.", "Us__"},
    {"U.S", "Us_"},
    {"STATES", "Us____"},
    {"SOLAR", "Solar"},
};
static_assert(std::size(kNationalWords) == 15);

constexpr bool ReplacementsKeepLength() {
  for (const NationalWord& w : kNationalWords) {
    if (!IsUpperWord(w.word)) return false;
    if (!w.replacement.empty() && w.replacement.size() != w.word.size()) return false;
  }
  return true;
}
static_assert(ReplacementsKeepLength());

// For each letter, the national words that start with it (one bit per word,
// in table order): most positions of a term start none and are skipped at
// once, and at the others only those words are compared.
constexpr std::array<std::uint16_t, 256> NationalInitials() {
  std::array<std::uint16_t, 256> initials{};
  for (std::size_t w = 0; w < std::size(kNationalWords); ++w) {
    initials[static_cast<unsigned char>(kNationalWords[w].word.front())] |= static_cast<std::uint16_t>(1u << w);
  }
  return initials;
}
static_assert(std::size(kNationalWords) <= 16);
constexpr auto kNationalInitials = NationalInitials();

// ---------------------------------------------------------------------------
// Minute words: the whole term, resolved at once.

struct MinuteWord {
  std::string_view word;
  std::string_view name;
};

constexpr MinuteWord kMinuteWords[] = {
    {"MIN", "Minute"},
    {"MINS", "Minute"},
    {"MINSID", "SiderealMinute"},
    {"SIDMIN", "SiderealMinute"},
};

// ---------------------------------------------------------------------------
// Qualifier and unit-word rules: one row per rule, run by RunRules.

// `text` followed by letters 4 to 6 of the term (fewer when it is shorter):
// EMUCAPACITANCE gives EmuCAP.
void TextAndLetters4To6(std::string& term, std::string_view text) {
  term.erase(0, std::min<std::size_t>(3, term.size()));
  if (term.size() > 3) term.resize(3);
  term.insert(0, text);
}

// `text` followed by the first three letters of the term: CAPEMU gives EmuCAP.
void TextAndFirstThree(std::string& term, std::string_view text) {
  if (term.size() > 3) term.resize(3);
  term.insert(0, text);
}

// The first rule that holds rewrites the term and ends the stage, unless it
// says where to go on. A qualifier found at the end moves to the front.
constexpr Rule kQualifierRules[] = {
    StartsWith("AVERAGE").Prepend("Mean"),  // 1
    StartsWith("AV").Prepend("Mean"),
    EndsWith("AV").Prepend("Mean"),
    EndsWith("AVERAGE").Prepend("Mean"),
    StartsWith("MEAN").Prepend("Mean"),  // 5
    EndsWith("MEAN").Prepend("Mean"),
    StartsWith("CAN").Prepend("Can"),
    EndsWith("CAN").Prepend("Can"),
    StartsWith("CUBIC").Prepend("Cubic"),
    StartsWith("CUBE").Prepend("Cubic"),  // 10
    EndsWith("CUBE").Prepend("Cubic"),
    EndsWith("CUBED").Prepend("Cubic"),
    EndsWith("CUBIC").Prepend("Cubic"),
    Is("CUNIT").Keep(),
    StartsWith("CU").Except("CUBIC CUP CURIE").Prepend("Cubic").ThenRule(16),  // 15
    // EMU with RES as its letters 4 to 6.
    StartsWith("EMURES").Become("EmuRst").ThenReturn(),
    StartsWith("EMU").LongerThanWord().Irregular(TextAndLetters4To6, "Emu").ThenReturn(),
    EndsWith("EMU").AndStartsWith("RES").Become("EmuRst").ThenReturn(),
    EndsWith("EMU").Irregular(TextAndFirstThree, "Emu").ThenReturn(),
    StartsWith("ESURES").Become("EsuRst").ThenReturn(),  // 20
    StartsWith("ESU").LongerThanWord().Irregular(TextAndLetters4To6, "Esu").ThenReturn(),
    EndsWith("ESU").AndStartsWith("RES").Become("EsuRst").ThenReturn(),
    EndsWith("ESU").Irregular(TextAndFirstThree, "Esu").ThenReturn(),
    EndsWith("F").Append("Force").FixedForm().ThenRule(25),
    StartsWith("GREGORIAN").Prepend("Gregorian"),  // 25
    StartsWith("GREG").Prepend("Gregorian"),
    EndsWith("GREG").Prepend("Gregorian"),
    EndsWith("GREGORIAN").Prepend("Gregorian"),
    StartsWith("IMPERIAL").Prepend("Imperial"),
    EndsWith("IMPERIAL").Prepend("Imperial"),  // 30
    StartsWith("IMP").Prepend("Imperial"),
    EndsWith("IMP").Prepend("Imperial"),
    StartsWith("SIDEREAL").Prepend("Sidereal"),
    StartsWith("SID").Prepend("Sidereal"),
    EndsWith("SID").Prepend("Sidereal"),  // 35
    EndsWith("SIDEREAL").Prepend("Sidereal"),
    StartsWith("SQUARE").Prepend("Square"),
    EndsWith("SQ").Prepend("Square"),
    EndsWith("SQUARE").Prepend("Square"),
    StartsWith("TROPICAL").Prepend("Tropical"),  // 40
    StartsWith("TROP").Prepend("Tropical"),
    EndsWith("TROP").Prepend("Tropical"),
    EndsWith("TROPICAL").Prepend("Tropical"),
    StartsWith("UK").Prepend("Uk"),
    EndsWith("UK").Prepend("Uk"),  // 45
    StartsWith("US").Prepend("Us"),
    EndsWith("US").Prepend("Us"),
};
static_assert(std::size(kQualifierRules) == 47);

// Every rule is tried in turn on the term as the earlier ones left it. A
// unit word stays where it was found. The jumps step over rules that would
// break a whole unit word apart (PARSEC, SECTION, STILB, MINUTE, ...).
constexpr Rule kUnitWordRules[] = {
    StartsWith("DAY").Prepend("Day").ThenRule(5),  // 1
    StartsWith("DY").Except("DYN").Prepend("Day"),
    EndsWith("DY").Append("Day"),
    EndsWith("DYS").Append("Day"),
    Is("FOOTCANDEL FEETCANDEL FEETCANDLE FTCANDEL FTCANDLE").Become("FootCandle").ThenReturn(),  // 5
    EndsWith("FEET").Append("Foot").FixedForm(),
    EndsWith("FOOT").Append("Foot").FixedForm(),
    EndsWith("FT").Append("Foot").FixedForm(),
    EndsWith("FORCE").Append("Force").FixedForm(),
    StartsWith("HECT").Except("HECTARE").Prepend("Hectare").ThenRule(17),  // 10
    StartsWith("HEC").Except("HECTARE").Prepend("Hectare").ThenRule(17),
    StartsWith("HOUR").Prepend("Hour").ThenRule(17),
    StartsWith("HR").Prepend("Hour"),
    EndsWith("HR").Append("Hour"),
    EndsWith("HRS").Append("Hour"),  // 15
    EndsWith("HOURS").Append("Hour"),
    EndsWith("IN").Except("CHAIN GRAIN").Append("Inch"),
    EndsWith("STILB").Keep().ThenReturn(),
    EndsWith("LB").Append("Pound"),
    StartsWith("LB").Prepend("Pound"),  // 20
    EndsWith("MIN").Append("Minute"),
    EndsWith("MINS").Append("Minute"),
    EndsWith("MINUTES").Append("Minute"),
    StartsWith("MINUTE").Prepend("Minute").ThenRule(26),
    StartsWith("MIN").Prepend("Minute"),  // 25
    EndsWith("MO").Append("Month"),
    EndsWith("MOS").Append("Month"),
    EndsWith("MONTHS").Append("Month"),
    StartsWith("MONTH").Prepend("Month").ThenRule(31),
    StartsWith("MO").Except("MOLE").Prepend("Month"),  // 30
    Is("PARSEC PARSECS").Keep().ThenRule(38),
    EndsWith("SEC").Append("Second"),
    EndsWith("SECS").Append("Second"),
    EndsWith("SECONDS").Append("Second"),
    Is("SECTION SECTIONS").Keep().ThenRule(38),  // 35
    StartsWith("SECOND").Prepend("Second").ThenRule(38),
    StartsWith("SEC").Prepend("Second"),
    EndsWith("WK").Append("Week"),
    EndsWith("WKS").Append("Week"),
    EndsWith("WEEKS").Append("Week"),  // 40
    StartsWith("WEEK").Prepend("Week").ThenRule(43),
    StartsWith("WK").Prepend("Week"),
    EndsWith("YR").Append("Year"),
    EndsWith("YRS").Append("Year"),
    EndsWith("YEARS").Append("Year"),  // 45
    StartsWith("YEAR").Prepend("Year").ThenRule(48),
    StartsWith("YR").Prepend("Year"),
    EndsWith("QT").Append("Quart"),
    EndsWith("PK").Append("Peck"),
    EndsWith("PT").Append("Pint"),  // 50
    StartsWith("SQ").Except("SQUARE").Prepend("Square").ThenNextStage(),
};
static_assert(std::size(kUnitWordRules) == 51);

static_assert(JumpsPointForward(kQualifierRules) && RulesWellFormed(kQualifierRules));
static_assert(JumpsPointForward(kUnitWordRules) && RulesWellFormed(kUnitWordRules));
static_assert(std::size(kQualifierRules) < 64 && std::size(kUnitWordRules) < 64,
              "the index has one bit per rule");

constexpr RuleIndex kQualifierIndex = MakeRuleIndex(kQualifierRules);
constexpr RuleIndex kUnitWordIndex = MakeRuleIndex(kUnitWordRules);

}  // namespace

void ReplaceNationalWord(std::string& term, SpellingTrace* trace) {
  const std::string_view scanned = term;
  bool found = false;
  for (std::size_t pos = 0; pos < scanned.size() && !found; ++pos) {
    const unsigned words = kNationalInitials[static_cast<unsigned char>(AsciiUpper(scanned[pos]))];
    if (words == 0) continue;
    const std::string_view here = scanned.substr(pos);
    for (unsigned rest = words; rest != 0; rest &= rest - 1) {
      const auto w = static_cast<std::size_t>(std::countr_zero(rest));
      const NationalWord& nw = kNationalWords[w];
      if (!StartsWithUpper(here, nw.word)) continue;
      term.replace(pos, nw.replacement.size(), nw.replacement);  // same length: no shift
      NoteRule(trace, 2, w + 1);
      found = true;
      break;
    }
  }
  if (term.find('_') != std::string::npos) std::erase(term, '_');
}

bool ResolveMinuteWord(std::string& term, SpellingTrace* trace) {
  for (std::size_t i = 0; i < std::size(kMinuteWords); ++i) {
    if (EqualsUpper(term, kMinuteWords[i].word)) {
      term.assign(kMinuteWords[i].name);
      NoteRule(trace, 3, i + 1);
      return true;
    }
  }
  return false;
}

RulesOutcome ApplyQualifierRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  return RunRules(kQualifierRules, kQualifierIndex, Flow::EndStage, 4, term, flags, trace);
}

RulesOutcome ApplyUnitWordRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  return RunRules(kUnitWordRules, kUnitWordIndex, Flow::Next, 5, term, flags, trace);
}

}  // namespace tambrell
