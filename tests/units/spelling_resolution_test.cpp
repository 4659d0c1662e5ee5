// Spelling resolution without a console: the rewriting rules, the exact
// spellings, and the order in which they apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/spelling.hpp"
#include "units/spelling_table.hpp"

namespace tambrell {
namespace {

// The ending the parser hands in. No rule produces "es", so the result
// tells apart an ending left alone ("es"), emptied ("") and set ("s").
constexpr const char* kTypedEnding = "es";

// What one resolution leaves behind. ResolveWithoutAsking changes the term and the flags in place,
// so both begin as the typed input; the question is its return value.
struct Resolved {
  std::string term;
  SpellingFlags flags;
  Question question = Question::None;
  SpellingTrace trace;
};

Resolved Resolve(const std::string& typed) {
  // The values follow the order of the members above, so a member moved there must move here too.
  // Both booleans start false, so a true one was set by a rule.
  Resolved r{typed, SpellingFlags{kTypedEnding, false, false}, Question::None, {}};
  r.question = ResolveWithoutAsking(r.term, r.flags, &r.trace);
  return r;
}

// "4.24 5.9 5.20": stage and rule number; a spelling row shows as 6:SPELLING.
std::string Describe(const SpellingTrace& trace) {
  std::string text;
  for (const RuleId& id : trace) {
    if (!text.empty()) text += ' ';
    if (id.stage == 6) {
      // Rows of the spelling table are numbered from 1, hence the step back to a 0-based index; a
      // number of 0 would wrap round to an index far outside the table. Naming the row by its
      // spelling keeps the expected chains valid when rows are added or moved.
      text += "6:" + std::string(SpellingTable()[id.number - 1u].spelling);
    } else {
      text += std::to_string(id.stage) + "." + std::to_string(id.number);
    }
  }
  return text;
}

// There is no column for the question, because ExpectResolved requires Question::None of each row;
// a word that asks needs checks of its own.
struct Case {
  const char* typed;
  const char* term;
  const char* ending;
  bool fixedForm;
  bool currency;
};

// EXPECT rather than ASSERT lets the remaining rows run after a failure, and the scoped trace adds
// the typed spelling to each message.
void ExpectResolved(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Resolved r = Resolve(c.typed);
    EXPECT_EQ(r.term, c.term);
    EXPECT_EQ(r.flags.PluralEnding, c.ending);
    EXPECT_EQ(r.flags.FixedFormFlag, c.fixedForm);
    EXPECT_EQ(r.flags.CurrencyFlag, c.currency);
    EXPECT_EQ(r.question, Question::None);
  }
}

// Terms are compared with their case, which shows who wrote which letters: GALLONUK gives
// UkGALLON, only the qualifier rewritten, while CANADAGAL gives CanGallon, with GAL spelled out as
// well. The ending can differ too: UKGAL sets "s" where CANADAGAL keeps "es".
TEST(SpellingResolution, NationalWordsAndQualifiersMoveToTheFront) {
  ExpectResolved({
      {"GALLONUK", "UkGALLON", "es", false, false},
      {"UKGAL", "UkGallon", "s", false, false},
      {"ukgal", "UkGallon", "s", false, false},
      {"AMERICANGALLON", "UsGALLON", "es", false, false},
      {"UNITEDSTATESGALLON", "UsGALLON", "es", false, false},
      {"BRITISH_GALLON", "UkGALLON", "es", false, false},
      {"US_GAL", "Usgallon", "es", false, false},
      {"U.S.GAL", "Usgallon", "es", false, false},
      {"U.S.A.GAL", "Usgallon", "es", false, false},
      {"CANADAGAL", "CanGallon", "es", false, false},
      {"BRITISHTHERMALUNIT", "BRITISHTHERMALUNIT", "es", false, false},
      {"BTU", "BritishThermalUnit", "es", false, false},
      {"MEANSOLARDAY", "MeanSolarDAY", "es", false, false},
      {"AVDAY", "MeanDAY", "es", false, false},
      {"AVERAGEDAY", "MeanDAY", "es", false, false},
      {"HOURSID", "SiderealHOUR", "es", false, false},
      {"DAYSID", "SiderealDAY", "es", false, false},
      {"SQUAREMILE", "SquareMILE", "es", false, false},
      {"CUP", "UsCup", "", false, false},
      {"CUBICM", "CubicMetre", "", false, false},
  });
}

// The system word may lead or trail, and the quantity is cut to a short form: EMUCAPACITANCE and
// CAPEMU both end as EmuCAP, RESEMU and EMURESISTANCE both as EmuRst.
TEST(SpellingResolution, ElectricalSystemWordsGiveTheirUnitAtOnce) {
  ExpectResolved({
      {"CAPEMU", "EmuCAP", "es", false, false},
      {"EMUCAPACITANCE", "EmuCAP", "es", false, false},
      {"EMURESISTANCE", "EmuRst", "es", false, false},
      {"RESEMU", "EmuRst", "es", false, false},
      {"INDESU", "EsuIND", "es", false, false},
      {"esucap", "Esucap", "es", false, false},  // the letters taken keep their case
  });
}

// The fixed form belongs to the unit reached, not to the abbreviation: FT gives Foot with an empty
// ending and the flag set, while FTCANDLE gives FootCandle with "es" kept and the flag clear.
TEST(SpellingResolution, UnitAbbreviationsExpandWhereTheyStand) {
  ExpectResolved({
      {"FEET", "Foot", "", true, false},
      {"FT", "Foot", "", true, false},
      {"FOOT", "Foot", "", true, false},
      {"feet", "Foot", "", true, false},
      {"SQFT", "SquareFoot", "", true, false},
      {"CUFT", "CubicFoot", "", true, false},
      {"LBF", "PoundForce", "", true, false},
      {"KGF", "KiloGramForce", "", true, false},
      {"HRS", "Hour", "es", false, false},
      {"HEC", "Hectare", "es", false, false},
      {"HECT", "Hectare", "es", false, false},
      {"FTCANDLE", "FootCandle", "es", false, false},
      {"YEAR", "CalendarYear", "es", false, false},
      {"PT", "UsPint", "es", false, false},
      {"QT", "UsQuart", "es", false, false},
      {"PK", "Peck", "es", false, false},
      {"WK", "Week", "es", false, false},
      {"MO", "Month", "es", false, false},
  });
}

// MOLE begins with MO, which alone gives Month, and HECTARE with HEC, which alone gives Hectare.
// Words returned in capitals passed through untouched; Minute, Month, Second and Week were matched
// whole and rewritten.
TEST(SpellingResolution, WholeUnitWordsAreProtectedFromTheAbbreviations) {
  ExpectResolved({
      {"HECTARE", "HECTARE", "es", false, false},
      {"GRAIN", "GRAIN", "es", false, false},
      {"TROYGRAIN", "TROYGRAIN", "es", false, false},
      {"CURIE", "CURIE", "es", false, false},
      {"MOLE", "MOLE", "es", false, false},
      {"DYNE", "DYNE", "es", false, false},
      {"PARSEC", "PARSEC", "es", false, false},
      {"SECTION", "SECTION", "es", false, false},
      {"STILB", "STILB", "es", false, false},
      {"MINUTE", "Minute", "es", false, false},
      {"MONTH", "Month", "es", false, false},
      {"SECOND", "Second", "es", false, false},
      {"WEEK", "Week", "es", false, false},
  });
}

TEST(SpellingResolution, MinuteWordsResolveBeforeAnyQualifier) {
  ExpectResolved({
      {"MIN", "Minute", "es", false, false},
      {"min", "Minute", "es", false, false},
      {"SIDMIN", "SiderealMinute", "es", false, false},
      {"MINSID", "SiderealMinute", "es", false, false},
  });
  // Through the qualifier rules SIDMIN would become SiderealMIN.
  EXPECT_EQ(Describe(Resolve("SIDMIN").trace), "3.4");
}

// Near neighbours mark the limits of the rows. OTHERCURRENCXYZ matches on its first twelve
// letters, and OTHERCURREN, with eleven, does not. GAUSS keeps its spelling yet loses its ending,
// and UAM sets the fixed form with "es" kept, so flag and ending are set independently.
TEST(SpellingResolution, ExactSpellingsSetTheEndingAndTheFlags) {
  ExpectResolved({
      {"$", "UsDollar", "es", false, true},
      {"US$", "UsDollar", "es", false, true},
      {"USDOLLAR", "UsDollar", "es", false, true},
      {"DOLLARUS", "UsDollar", "es", false, true},
      {"$S", "UsDollar", "s", false, true},
      {"USDOLLARS", "UsDollar", "s", false, true},
      {"|", "UsCent", "s", false, true},
      {"CAN|", "CanCent", "es", false, true},
      {"OC", "OtherCurrency", "", false, true},
      {"OCS", "OtherCurrency", "", false, true},
      {"OTHERCURRENCY", "OtherCurrency", "", false, true},
      {"OTHERCURRENCXYZ", "OtherCurrency", "", false, true},
      {"OTHERCURREN", "OTHERCURREN", "es", false, false},
      {"KG", "KiloGram", "es", false, false},
      {"ML", "MilliLitre", "es", false, false},
      {"CO", "Coulomb", "es", false, false},
      {"COU", "Coulomb", "es", false, false},
      {"COUL", "Coulomb", "es", false, false},
      {"GAUSS", "GAUSS", "", true, false},
      {"gauss", "gauss", "", true, false},
      {"STOKES", "STOKES", "", true, false},
      {"FARADAY12CARBON", "Carbon12Faraday", "es", false, false},
      {"12CARBONFARADAY", "Carbon12Faraday", "es", false, false},
      {"HZ", "Hertz", "", true, false},
      {"UAM", "UnifiedAtomicMass", "es", true, false},
  });
}

TEST(SpellingResolution, SpellingsThatNameNoUnitLeadToTheNearestOne) {
  ExpectResolved({
      {"APGR", "Grain", "es", false, false},
      {"CALORIES", "Calorie", "", false, false},
      {"CURIES", "Curie", "", false, false},
  });
  // BU stands outside the table above because it returns a question, which ExpectResolved would
  // report as a failure.
  Resolved bu = Resolve("BU");
  EXPECT_EQ(bu.question, Question::Bushel);
  EXPECT_EQ(bu.term, "BU");  // the answer replaces it
  // The ending is emptied although the term stays, unlike the ambiguous words tested below, which
  // keep "es".
  EXPECT_EQ(bu.flags.PluralEnding, "");
}

// OTHERCURRENCYUS begins with the letters that make OTHERCURRENCXYZ a currency. Once US has moved
// to the front the term no longer begins with them, so the currency flag stays clear.
TEST(SpellingResolution, RewritingRulesRunBeforeTheExactSpellings) {
  // A trailing US is a qualifier, so this never reaches the leading-letters row.
  ExpectResolved({{"OTHERCURRENCYUS", "UsOTHERCURRENCY", "es", false, false}});
}

TEST(SpellingResolution, AmbiguousWordsAreLeftForTheQuestion) {
  for (const char* word :
       {"FARADAY", "gamma", "CHAIN", "PERCH", "ARPENT", "EMU", "ESU", "BARREL", "BUSHEL"}) {
    SCOPED_TRACE(word);
    const Resolved r = Resolve(word);
    EXPECT_NE(r.question, Question::None);
    // The comparison minds the case, so gamma must come back in small letters.
    EXPECT_EQ(r.term, word);
    EXPECT_EQ(r.flags.PluralEnding, kTypedEnding);
  }
  EXPECT_EQ(Resolve("FARADAY").question, Question::Faraday);
  EXPECT_EQ(Resolve("esu").question, Question::Esu);
  // Only the whole term asks.
  EXPECT_EQ(Resolve("BARRELS").question, Question::None);
}

// Chains are compared as whole strings, so an extra rule, a lost one or a changed order fails. LBF
// passes 4.24, 5.9 and 5.20 and reaches PoundForce without a row of stage 6. A rule that only
// protects a word is recorded as well: PARSEC leaves 5.31 though its letters stay the same.
TEST(SpellingResolution, TraceShowsTheChainOfRules) {
  struct Chain {
    const char* typed;
    const char* term;
    const char* trace;
  };
  const Chain chains[] = {
      {"LBF", "PoundForce", "4.24 5.9 5.20"},
      {"SQFT", "SquareFoot", "5.8 5.51 6:SQUAREFOOT"},
      {"HRS", "Hour", "5.13 5.16"},
      {"FEET", "Foot", "5.6 5.7 6:FOOT"},
      {"AMERICANGALLON", "UsGALLON", "2.1 4.46"},
      {"UNITEDSTATESGALLON", "UsGALLON", "2.8 4.46"},
      {"MIN", "Minute", "3.1"},
      {"EMURESISTANCE", "EmuRst", "4.16"},
      {"CAPEMU", "EmuCAP", "4.19"},
      {"$", "UsDollar", "6:$"},
      // CU goes on to the later qualifiers; other qualifiers end the stage.
      {"CUFT", "CubicFoot", "4.15 5.8 6:CUBICFOOT"},
      {"CUYDUS", "UsCubicYD", "4.15 4.47"},
      {"CANGALUS", "CanGALUS", "4.7"},
      // Jumps over the rules that would split a unit word.
      {"PARSEC", "PARSEC", "5.31"},
      {"SECTION", "SECTION", "5.35"},
      {"STILB", "STILB", "5.18"},
      {"MINUTE", "Minute", "5.24"},
      {"MONTH", "Month", "5.29"},
      {"SECOND", "Second", "5.36"},
      {"DAY", "Day", "5.1"},
      {"HECT", "Hectare", "5.10"},
  };
  for (const Chain& c : chains) {
    SCOPED_TRACE(c.typed);
    const Resolved r = Resolve(c.typed);
    EXPECT_EQ(r.term, c.term);
    EXPECT_EQ(Describe(r.trace), c.trace);
  }
}

// The call relies on the default of the third argument; the term and the flag must come out as
// they do with a trace.
TEST(SpellingResolution, TraceIsOptional) {
  std::string term = "LBF";
  SpellingFlags flags;
  ResolveWithoutAsking(term, flags);
  EXPECT_EQ(term, "PoundForce");
  EXPECT_TRUE(flags.FixedFormFlag);
}

// The later stages do not run here: US_GAL ends as USGAL, where the full resolution gives
// Usgallon. At one position the longer word must win: U.S. taken before U.S.A. would turn
// U.S.A.GAL into UsA.GAL.
TEST(NationalWords, FirstWordFoundIsReplacedAndUnderscoresDropped) {
  struct Scan {
    const char* typed;
    const char* result;
  };
  const Scan scans[] = {
      {"U.S.A.GAL", "UsGAL"},
      {"U.S.GAL", "UsGAL"},
      {"US_GAL", "USGAL"},
      {"GALLONUSA", "GALLONUs"},
      {"american", "Us"},
      {"ENGLISHPINT", "UkPINT"},
      {"UNITEDKINGDOMPINT", "UkPINT"},
      {"CANADIANPINT", "CanPINT"},
      // Positions come first: SOLAR at the start wins over AMERICAN later on.
      {"SOLARAMERICAN", "SolarAMERICAN"},
      // Only one word: STATES inside UNITEDSTATES is not replaced again.
      {"UNITEDSTATESSTATES", "UsSTATES"},
      // The thermal unit keeps BRITISH, but underscores still go...
      {"BRITISHTHERMALUNIT_UK", "BRITISHTHERMALUNITUK"},
      // ...only after the scan, so they hide the thermal unit from it.
      {"BRITISH_THERMAL_UNIT", "UkTHERMALUNIT"},
      {"A_B_C", "ABC"},
      {"", ""},
  };
  for (const Scan& s : scans) {
    SCOPED_TRACE(s.typed);
    std::string term = s.typed;
    ReplaceNationalWord(term, nullptr);
    EXPECT_EQ(term, s.result);
  }
}

}  // namespace
}  // namespace tambrell
