#include "units/spelling_rules.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <string_view>

#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using namespace casefold;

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

// The letters a national word can start with, to skip most positions at once.
constexpr std::array<bool, 256> NationalInitials() {
  std::array<bool, 256> initials{};
  for (const NationalWord& w : kNationalWords) initials[static_cast<unsigned char>(w.word.front())] = true;
  return initials;
}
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
// Qualifier and unit-word rules: one row per rule, run by RunRules below.

enum class Test : std::uint8_t { StartsWith, EndsWith, Is };

enum class Rewrite : std::uint8_t {
  Keep,       // the term stays as it is
  Prepend,    // text + rest
  Append,     // rest + text
  Become,     // text alone
  Irregular,  // a function of its own
};

enum class Flow : std::uint8_t {
  StageDefault,  // what the stage does after a rewrite
  Next,          // the following rule
  JumpTo,        // continue at rule `target` of the same stage
  EndStage,      // on to the next stage
  Return,        // resolution is complete
};

using IrregularRewrite = void (*)(std::string& term, std::string_view text);

// "rest" is the term without the letters tested: after a leading word, or
// before a trailing one. Rewritten letters take the case written in `text`;
// the rest keeps the case it was typed in.
struct Rule {
  Test test = Test::Is;
  std::string_view word{};          // Is: blank-separated alternatives
  std::string_view except{};        // blank-separated words the term must not start/end with
  std::string_view alsoStartsWith{};  // a second condition, for EndsWith
  bool longerThanWord = false;
  Rewrite rewrite = Rewrite::Keep;
  std::string_view text{};
  IrregularRewrite irregular = nullptr;
  bool fixedForm = false;  // the ending is emptied and FixedFormFlag set
  Flow flow = Flow::StageDefault;
  std::uint8_t target = 0;

  // Builders: each returns a copy with one more property, so that a table
  // row reads as a sentence.
  constexpr Rule Except(std::string_view words) const {
    Rule r = *this;
    r.except = words;
    return r;
  }
  constexpr Rule AndStartsWith(std::string_view w) const {
    Rule r = *this;
    r.alsoStartsWith = w;
    return r;
  }
  constexpr Rule LongerThanWord() const {
    Rule r = *this;
    r.longerThanWord = true;
    return r;
  }
  constexpr Rule Keep() const { return Rewritten(Rewrite::Keep, {}); }
  constexpr Rule Prepend(std::string_view t) const { return Rewritten(Rewrite::Prepend, t); }
  constexpr Rule Append(std::string_view t) const { return Rewritten(Rewrite::Append, t); }
  constexpr Rule Become(std::string_view t) const { return Rewritten(Rewrite::Become, t); }
  constexpr Rule Irregular(IrregularRewrite f, std::string_view t) const {
    Rule r = Rewritten(Rewrite::Irregular, t);
    r.irregular = f;
    return r;
  }
  constexpr Rule FixedForm() const {
    Rule r = *this;
    r.fixedForm = true;
    return r;
  }
  constexpr Rule ThenRule(int number) const {
    Rule r = Then(Flow::JumpTo);
    r.target = static_cast<std::uint8_t>(number);
    return r;
  }
  constexpr Rule ThenNextStage() const { return Then(Flow::EndStage); }
  constexpr Rule ThenReturn() const { return Then(Flow::Return); }

 private:
  constexpr Rule Rewritten(Rewrite kind, std::string_view t) const {
    Rule r = *this;
    r.rewrite = kind;
    r.text = t;
    return r;
  }
  constexpr Rule Then(Flow f) const {
    Rule r = *this;
    r.flow = f;
    return r;
  }
};

constexpr Rule StartsWith(std::string_view word) { return Rule{.test = Test::StartsWith, .word = word}; }
constexpr Rule EndsWith(std::string_view word) { return Rule{.test = Test::EndsWith, .word = word}; }
constexpr Rule Is(std::string_view words) { return Rule{.test = Test::Is, .word = words}; }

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

// A jump goes forward within its own stage, so a stage always ends.
constexpr bool JumpsPointForward(std::span<const Rule> rules) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Rule& r = rules[i];
    if (r.flow == Flow::JumpTo && (r.target <= i + 1 || r.target > rules.size())) return false;
  }
  return true;
}

// Words can match (upper case, one word where a position is tested), and
// the rewrite fits the test: a "rest" exists only beside a tested word.
constexpr bool RulesWellFormed(std::span<const Rule> rules) {
  for (const Rule& r : rules) {
    if (r.word.empty() || !IsUpperWord(r.word) || !IsUpperWord(r.except)) return false;
    if (!IsUpperWord(r.alsoStartsWith)) return false;
    const bool positional = r.test != Test::Is;
    if (positional && r.word.find(' ') != std::string_view::npos) return false;
    if (!positional && (r.rewrite == Rewrite::Prepend || r.rewrite == Rewrite::Append)) return false;
    if ((r.rewrite == Rewrite::Irregular) != (r.irregular != nullptr)) return false;
    if (!r.alsoStartsWith.empty() && r.test != Test::EndsWith) return false;
  }
  return true;
}
static_assert(JumpsPointForward(kQualifierRules) && RulesWellFormed(kQualifierRules));
static_assert(JumpsPointForward(kUnitWordRules) && RulesWellFormed(kUnitWordRules));

// For each upper-case first letter and each last letter of a term, the
// rules whose test could hold (one bit per rule). A pass over a stage then
// looks only at the few rules in both sets instead of testing all of them.
struct RuleIndex {
  std::array<std::uint64_t, 256> byFirst{};
  std::array<std::uint64_t, 256> byLast{};
};

constexpr RuleIndex MakeRuleIndex(std::span<const Rule> rules) {
  RuleIndex index;
  const auto at = [](char c) { return static_cast<unsigned char>(c); };
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    const Rule& r = rules[i];
    switch (r.test) {
      case Test::StartsWith:
        index.byFirst[at(r.word.front())] |= bit;
        for (auto& any : index.byLast) any |= bit;
        break;
      case Test::EndsWith:
        for (auto& any : index.byFirst) any |= bit;
        index.byLast[at(r.word.back())] |= bit;
        break;
      case Test::Is:
        AnyWord(r.word, [&](std::string_view w) {
          index.byFirst[at(w.front())] |= bit;
          index.byLast[at(w.back())] |= bit;
          return false;
        });
        break;
    }
  }
  return index;
}

static_assert(std::size(kQualifierRules) < 64 && std::size(kUnitWordRules) < 64, "one bit per rule");
constexpr RuleIndex kQualifierIndex = MakeRuleIndex(kQualifierRules);
constexpr RuleIndex kUnitWordIndex = MakeRuleIndex(kUnitWordRules);

std::uint64_t Candidates(const RuleIndex& index, std::string_view term) {
  if (term.empty()) return 0;  // no rule holds for an empty term
  return index.byFirst[static_cast<unsigned char>(AsciiUpper(term.front()))] &
         index.byLast[static_cast<unsigned char>(AsciiUpper(term.back()))];
}

bool Holds(const Rule& r, std::string_view term) {
  switch (r.test) {
    case Test::Is:
      return AnyWord(r.word, [&](std::string_view w) { return EqualsUpper(term, w); });
    case Test::StartsWith:
      if (!StartsWithUpper(term, r.word)) return false;
      if (r.longerThanWord && term.size() <= r.word.size()) return false;
      return !AnyWord(r.except, [&](std::string_view w) { return StartsWithUpper(term, w); });
    case Test::EndsWith:
      if (!EndsWithUpper(term, r.word)) return false;
      if (!r.alsoStartsWith.empty() && !StartsWithUpper(term, r.alsoStartsWith)) return false;
      return !AnyWord(r.except, [&](std::string_view w) { return EndsWithUpper(term, w); });
  }
  return false;
}

void Apply(const Rule& r, std::string& term, SpellingFlags& flags) {
  const std::size_t tested = r.word.size();  // positional rules only
  const bool atStart = r.test == Test::StartsWith;
  switch (r.rewrite) {
    case Rewrite::Keep:
      break;
    case Rewrite::Become:
      term.assign(r.text);
      break;
    case Rewrite::Irregular:
      r.irregular(term, r.text);
      break;
    case Rewrite::Prepend:
      if (atStart) {
        term.replace(0, tested, r.text);
      } else {
        term.erase(term.size() - tested);
        term.insert(0, r.text);
      }
      break;
    case Rewrite::Append:
      if (atStart) {
        term.erase(0, tested);
        term.append(r.text);
      } else {
        term.replace(term.size() - tested, tested, r.text);
      }
      break;
  }
  if (r.fixedForm) {
    flags.PluralEnding.clear();
    flags.FixedFormFlag = true;
  }
}

RulesOutcome RunRules(std::span<const Rule> rules, const RuleIndex& index, Flow afterRewrite, int stage,
                      std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  std::uint64_t candidates = Candidates(index, term);
  std::size_t i = 0;
  while (true) {
    // The first candidate from rule i on; the rules skipped cannot hold.
    const std::uint64_t ahead = candidates & (~std::uint64_t{0} << i);
    if (ahead == 0) break;
    i = static_cast<std::size_t>(std::countr_zero(ahead));
    const Rule& r = rules[i];
    if (!Holds(r, term)) {
      ++i;
      continue;
    }
    Apply(r, term, flags);
    candidates = Candidates(index, term);
    NoteRule(trace, stage, i + 1);
    const Flow flow = r.flow == Flow::StageDefault ? afterRewrite : r.flow;
    switch (flow) {
      case Flow::StageDefault:  // resolved above; listed for completeness
      case Flow::Next:
        ++i;
        break;
      case Flow::JumpTo:
        i = r.target - 1u;
        break;
      case Flow::EndStage:
        return RulesOutcome::Continue;
      case Flow::Return:
        return RulesOutcome::Return;
    }
  }
  return RulesOutcome::Continue;
}

}  // namespace

void ReplaceNationalWord(std::string& term, SpellingTrace* trace) {
  const std::string_view scanned = term;
  bool found = false;
  for (std::size_t pos = 0; pos < scanned.size() && !found; ++pos) {
    if (!kNationalInitials[static_cast<unsigned char>(AsciiUpper(scanned[pos]))]) continue;
    const std::string_view here = scanned.substr(pos);
    for (std::size_t w = 0; w < std::size(kNationalWords); ++w) {
      const NationalWord& nw = kNationalWords[w];
      if (!StartsWithUpper(here, nw.word)) continue;
      term.replace(pos, nw.replacement.size(), nw.replacement);  // same length: no shift
      NoteRule(trace, 2, w + 1);
      found = true;
      break;
    }
  }
  std::erase(term, '_');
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
