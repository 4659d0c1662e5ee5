// The exact-spelling table: its indexed lookup and the names it gives.
#include "units/spelling_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/spelling_questions.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

// Changes only the ASCII letters a to z, so the result does not depend on the locale. The text is
// taken by value, which leaves the caller's string as it was.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The reference: every row from the top, first match wins.
int LinearFind(const std::string& term) {
  const std::string upper = Upper(term);
  const auto rows = SpellingTable();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string spelling(rows[i].spelling);
    const bool leading = (rows[i].marks & kLeadingLettersMark) != 0;
    // A row with the leading mark matches a term that merely begins with its spelling; other rows
    // need the whole term. For a term shorter than the spelling, compare looks at what is there
    // and reports a difference, so it cannot read past the end.
    if (leading ? upper.compare(0, spelling.size(), spelling) == 0 && upper.size() >= spelling.size()
                : upper == spelling) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

TEST(SpellingTable, IndexedLookupFindsTheSameRowAsAScanFromTheTop) {
  std::vector<std::string> terms = {
      "", "ZZZ", "OTHERCURRENCIES", "othercurrency", "OTHERCURREN", "OTHERCURRENC", "cubicm", "$", "|"};
  for (const SpellingRow& row : SpellingTable()) {
    const std::string spelling(row.spelling);
    std::string lower = spelling;
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    terms.push_back(spelling);
    terms.push_back(lower);
    // The added X tells the two kinds of row apart: an exact row must now miss, while a leading
    // row must still match. The next term, one letter short, tests the other edge.
    terms.push_back(spelling + "X");
    terms.push_back(spelling.substr(0, spelling.size() - 1));
  }
  for (const std::string& term : terms) {
    SCOPED_TRACE(term);
    EXPECT_EQ(FindSpelling(term), LinearFind(term));
  }
}

TEST(SpellingTable, RowsThatAskAQuestionSetTheirEndingAndLeaveTheTerm) {
  for (const char* spelling : {"BU", "BUS"}) {
    SCOPED_TRACE(spelling);
    const int row = FindSpelling(spelling);
    // A miss returns -1, which would become a huge index in the cast below, so the test has to
    // stop here.
    ASSERT_GE(row, 0);
    std::string term = spelling;
    // The ending starts as "es" so that both outcomes show as a change: BUS must set "s" and BU
    // must clear it.
    SpellingFlags flags{"es", false, false};
    EXPECT_EQ(ApplySpelling(SpellingTable()[static_cast<std::size_t>(row)], term, flags), Question::Bushel);
    EXPECT_EQ(term, spelling);
    EXPECT_EQ(flags.PluralEnding, std::string(spelling) == "BUS" ? "s" : "");
  }
}

// A resolved name must be found by the parser: as a unit name, ignoring
// case, or as a metric prefix followed by one (KiloGram, MilliLitre).
class ResolvedNames : public ::testing::Test {
 protected:
  bool Findable(std::string_view name) const {
    // The whole name is tried before any prefix, so MicroInch is found as a unit and is never
    // split into Micro and Inch. Only the longest prefix is tried after that.
    if (database_.FindUnit(name) >= 0) return true;
    const int prefix = database_.FindLongestPrefix(name);
    if (prefix < 0) return false;
    const auto length = static_cast<std::size_t>(database_.prefixes[static_cast<std::size_t>(prefix)].length);
    return database_.FindUnit(name.substr(length)) >= 0;
  }
  UnitDatabase database_ = LoadUnitDatabase(kDefaultExchangeRate);
};

TEST_F(ResolvedNames, EverySpellingRowNamesAUnit) {
  for (const SpellingRow& row : SpellingTable()) {
    if (row.name.empty()) continue;  // keeps the term, or asks a question
    SCOPED_TRACE(std::string(row.spelling) + " -> " + std::string(row.name));
    EXPECT_TRUE(Findable(row.name));
  }
}

TEST_F(ResolvedNames, EveryAnswerToAQuestionNamesAUnit) {
  for (const AmbiguityQuestion& question : AmbiguityQuestions()) {
    SCOPED_TRACE(question.word);
    EXPECT_TRUE(Findable(question.defaultName)) << question.defaultName;
    for (const QuestionAnswer& answer : question.answers) {
      // Answers with key 0 are skipped, so their names need not lead to a unit.
      if (answer.key == 0) continue;
      EXPECT_TRUE(Findable(answer.name)) << answer.name;
    }
  }
}

}  // namespace
}  // namespace tambrell
