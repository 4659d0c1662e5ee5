/*
 * Constant rule tables, and the small functions that walk them, decide how a unit term is worded.
 * NormaliseEnding trims the term before the unit lookup and may run several times on one term,
 * again after each prefix stripped; AdjustSourceEnding runs once the unit has been found. The
 * first list stops at a rule marked done, while the second applies each rule that holds, so the
 * order of entries matters in both. No state is kept here: the two ending strings belong to the
 * caller and carry the result from one step to the other.
 */
#include "engine/unit_ending_rules.hpp"

#include <array>

#include "engine/never_plural_names.hpp"
#include "engine/term_text.hpp"

namespace tambrell {
namespace {

using termtext::Holds;
using termtext::Test;

// ---------------------------------------------------------------------------
// Ending normalisation

enum class EndingValue { Keep, Empty, S, Es };

void Apply(EndingValue value, std::string& ending) {
  switch (value) {
    case EndingValue::Keep:
      break;
    case EndingValue::Empty:
      ending.clear();
      break;
    case EndingValue::S:
      termtext::SetText(ending, "s");
      break;
    case EndingValue::Es:
      termtext::SetText(ending, "es");
      break;
  }
}

struct EndingRule {
  Test test;
  std::string_view word;
  std::string_view becomes;  // not empty: the whole term becomes this
  // Must not exceed the length that the test guarantees, or the unsigned size in NormaliseEnding
  // would wrap. CHES guarantees four characters and cuts two.
  int drop;                  // characters cut off the end
  std::string_view append;   // then appended
  EndingValue autoEnding;
  EndingValue pluralEnding;  // the ending taken off the term
  // False only for the final point, whose rule leaves the rest to the later ones: FTS. becomes FTS
  // and then loses its S as well.
  bool done;                 // no later rule is tried
};

// A term that begins with `start` is replaced whole by `name`, whatever follows, so an S typed at
// its end goes without being recorded. A plural ending carried in stays.
constexpr EndingRule Invariant(const NeverPluralName& invariant) {
  return {Test::Prefix, invariant.start, invariant.name, 0, "", EndingValue::Empty, EndingValue::Keep, true};
}

// Tried in order on the term in capitals; the first that holds applies.
constexpr std::array<EndingRule, 15> kEndingRules{{
    Invariant(kHertz),
    Invariant(kLux),
    {Test::Exact, "OC", kOtherCurrency.name, 0, "", EndingValue::Empty, EndingValue::Keep, true},
    {Test::Exact, "OCS", kOtherCurrency.name, 0, "", EndingValue::Empty, EndingValue::Keep, true},
    Invariant(kOtherCurrency),
    Invariant(kSiemens),
    {Test::Prefix, "FORCES", "Force", 0, "", EndingValue::Empty, EndingValue::Keep, true},
    {Test::Suffix, "CHES", "", 2, "", EndingValue::S, EndingValue::Keep, true},      // INCHES: INCH
    {Test::Suffix, "IES", "", 3, "y", EndingValue::Empty, EndingValue::Keep, true},  // CENTURy
    {Test::Suffix, ".", "", 1, "", EndingValue::Keep, EndingValue::Keep, false},     // FT.: FT
    {Test::Suffix, "AUSSES", "", 2, "", EndingValue::Keep, EndingValue::Es, true},   // GAUSSES
    {Test::Exact, "STOKES", "", 0, "", EndingValue::Keep, EndingValue::Keep, true},
    {Test::Suffix, "SS", "", 0, "", EndingValue::Keep, EndingValue::Keep, true},
    {Test::Suffix, "US", "", 0, "", EndingValue::Keep, EndingValue::Keep, true},
    {Test::NotSuffix, "S", "", 0, "", EndingValue::Keep, EndingValue::Keep, true},
}};
// Every term that reaches the end of the list ends in an ordinary S.
constexpr EndingRule kFinalS{Test::Always, "", "", 1, "", EndingValue::Keep, EndingValue::S, true};

// ---------------------------------------------------------------------------
// Prefix spellings

struct PrefixSpelling {
  std::string_view shortForm;
  std::string_view longForm;
};

constexpr std::array<PrefixSpelling, 16> kLongPrefixes{{
    {"e", "Exa"},
    {"pe", "Peta"},
    {"t", "Tera"},
    {"gi", "Giga"},
    {"ma", "Mega"},
    {"k", "Kilo"},
    {"h", "Hecto"},
    {"da", "Deca"},
    {"d", "Deci"},
    {"c", "Centi"},
    {"mi", "Milli"},
    {"u", "Micro"},
    {"n", "Nano"},
    {"p", "Pico"},
    {"f", "Femto"},
    {"a", "Atto"},
}};

// ---------------------------------------------------------------------------
// Source endings

enum class SourceCondition {
  Always,
  AutoIsS,          // autoEnding is "s"
  AutoOrPluralIsS,  // autoEnding or the plural ending is "s"
  PluralIsS,        // the plural ending is "s"
  StillSingular,    // no earlier rule gave the unit an irregular form
  // Needed for CENTURIES: its ending rule clears the automatic ending, so with no plural ending
  // carried in only the number can still ask for the plural.
  NumberAboveOne,   // the source number exceeds 1
};

struct SourceEndingRule {
  Test test;                                // Exact on the names, or Suffix on names[0]
  std::array<std::string_view, 4> names;    // in capitals
  std::array<std::string_view, 4> becomes;  // parallel to names; empty: unchanged
  SourceCondition condition;
  bool clearAuto;
  bool clearPlural;
};

// All rules are tried in order; every rule that holds applies.
constexpr std::array<SourceEndingRule, 10> kSourceEndingRules{{
    {Test::Exact,
     {"FOOT", "BOARDFOOT", "CUBICFOOT", "SQUAREFOOT"},
     {"Feet", "BoardFeet", "CubicFeet", "SquareFeet"},
     SourceCondition::AutoIsS,
     true,
     true},
    {Test::Exact, {"BOARDFOOT", "CUBICFOOT", "SQUAREFOOT"}, {}, SourceCondition::StillSingular, false, true},
    {Test::Exact,
     {"CUBICINCH", "INCH", "SQUAREINCH"},
     {"CubicInches", "Inches", "SquareInches"},
     SourceCondition::AutoOrPluralIsS,
     true,
     true},
    {Test::Exact, {"POUNDFORCEPERSQUAREINCH"}, {}, SourceCondition::Always, true, true},
    {Test::Suffix, {"MASS"}, {}, SourceCondition::Always, true, true},
    {Test::Exact, {kLux.upper}, {}, SourceCondition::Always, false, true},
    {Test::Exact, {kHertz.upper, kSiemens.upper}, {}, SourceCondition::PluralIsS, false, true},
    {Test::Exact, {"CENTURY"}, {"Centuries"}, SourceCondition::PluralIsS, false, true},
    {Test::Exact, {"CENTURY"}, {"Centuries"}, SourceCondition::NumberAboveOne, true, true},
    {Test::Suffix, {"FORCE"}, {}, SourceCondition::Always, true, false},
}};

// The index of the name the rule matches, or -1.
int MatchedName(const SourceEndingRule& rule, std::string_view tableName) {
  for (std::size_t i = 0; i < rule.names.size(); ++i) {
    // The first empty name ends the list, so names must fill the array from the front.
    if (rule.names[i].empty()) break;
    if (Holds(rule.test, tableName, rule.names[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void NormaliseEnding(std::string& term, double sourceNumber, std::string& autoEnding,
                     std::string& pluralEnding) {
  // Above 1 a plural ending from an earlier pass is kept: KILOMETERS gives up its S on the first
  // pass, and once the prefix is gone METER has none left to give.
  if (sourceNumber > 1) {
    termtext::SetText(autoEnding, "s");
  } else {
    autoEnding.clear();
    pluralEnding.clear();
  }
  auto apply = [&](const EndingRule& rule) {
    if (!rule.becomes.empty()) {
      termtext::SetText(term, rule.becomes);
    } else {
      term.resize(term.size() - static_cast<std::size_t>(rule.drop));
      term += rule.append;
    }
    // Applied after the number has set the automatic ending, so that a rule can overrule it: with
    // 5, CENTURIES clears the "s", while METERS keeps it and records a plural "s" too.
    Apply(rule.autoEnding, autoEnding);
    Apply(rule.pluralEnding, pluralEnding);
  };
  for (const EndingRule& rule : kEndingRules) {
    if (!Holds(rule.test, term, rule.word)) continue;
    apply(rule);
    if (rule.done) return;
  }
  // Reached only with a final S, since the last rule of the list returns for other terms; there is
  // always a character to cut.
  apply(kFinalS);
}

std::string_view LongPrefixSpelling(std::string_view spelling) {
  for (const PrefixSpelling& prefix : kLongPrefixes) {
    // Case counts here, unlike in the ending rules. The result views either static text or the
    // caller's own characters, so it must not outlive the argument.
    if (prefix.shortForm == spelling) return prefix.longForm;
  }
  return spelling;
}

void AdjustSourceEnding(std::string_view tableName, std::string_view& unitText, double sourceNumber,
                        std::string& autoEnding, std::string& pluralEnding, bool fixedFormSetByTerm) {
  // NormaliseEnding clears both first, but its rules can set them again: 1 INCHES arrives with the
  // automatic ending "s", 1 METERS with a plural "s".
  if (sourceNumber <= 1) {
    autoEnding.clear();
    pluralEnding.clear();
  }
  // Matching stays on the table name even after the text has changed, so two rules can work on one
  // unit: for 3 CENTURYS the first CENTURY rule gives Centuries and clears the plural ending, and
  // the second clears the automatic "s" that would otherwise follow it.
  for (const SourceEndingRule& rule : kSourceEndingRules) {
    const int matched = MatchedName(rule, tableName);
    if (matched < 0) continue;
    bool holds = false;
    switch (rule.condition) {
      case SourceCondition::Always:
        holds = true;
        break;
      case SourceCondition::AutoIsS:
        holds = autoEnding == "s";
        break;
      case SourceCondition::AutoOrPluralIsS:
        holds = autoEnding == "s" || pluralEnding == "s";
        break;
      case SourceCondition::PluralIsS:
        holds = pluralEnding == "s";
        break;
      case SourceCondition::StillSingular:
        holds = unitText == tableName;
        break;
      case SourceCondition::NumberAboveOne:
        holds = sourceNumber > 1;
        break;
    }
    if (!holds) continue;
    const std::string_view becomes = rule.becomes[static_cast<std::size_t>(matched)];
    if (!becomes.empty()) unitText = becomes;
    if (rule.clearAuto) autoEnding.clear();
    if (rule.clearPlural) pluralEnding.clear();
  }
  // An ending taken off the term outranks the one from the number: 5 GAUSSES shows "es", not "s".
  // For names ending in FORCE, whose automatic ending was just cleared, a typed plural thus still
  // shows.
  if (!pluralEnding.empty()) autoEnding = pluralEnding;
  // Last, so that a form fixed by the spelling beats a typed plural too. The plural ending itself
  // stays set, because target numerators show that one.
  if (fixedFormSetByTerm) autoEnding.clear();
}

}  // namespace tambrell
