/*
 * Turns a typed unit term into a name for the unit table, in place. ResolveUnitSpelling wraps
 * ResolveWithoutAsking, which tries the listed spellings first and falls back on ResolveByRules. A
 * Question travels back up through the return values, and only the outermost function puts it to
 * the user.
 */
#include "units/spelling.hpp"

#include <algorithm>

#include "units/listed_spellings.hpp"
#include "units/spelling_table.hpp"

namespace tambrell {
namespace {

// The cent sign as typed (the code-page-437 glyph the help pages show) and
// as the spelling rules write it.
constexpr char kCentSign = '\x9B';
constexpr char kRuleCentSign = '|';

}  // namespace

// Each stage works on the term as the previous one left it: AMERICANGAL becomes UsGAL before
// FindSpelling sees it. Question words are tested first, while the term is still as passed in.
Question ResolveByRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  if (const AmbiguityQuestion* question = FindQuestionWord(term)) {
    NoteRule(trace, 1, static_cast<std::size_t>(question->id));
    return question->id;
  }
  ReplaceNationalWord(term, trace);
  if (ResolveMinuteWord(term, trace)) return Question::None;
  if (ApplyQualifierRules(term, flags, trace) == RulesOutcome::Return) return Question::None;
  if (ApplyUnitWordRules(term, flags, trace) == RulesOutcome::Return) return Question::None;
  // No row is not an error: the term keeps whatever the rules made of it.
  const int row = FindSpelling(term);
  if (row < 0) return Question::None;
  NoteRule(trace, 6, static_cast<std::size_t>(row) + 1);
  return ApplySpelling(SpellingTable()[static_cast<std::size_t>(row)], term, flags);
}

Question ResolveWithoutAsking(std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  // This must precede both lookups, since the rules expect the substitute character.
  std::replace(term.begin(), term.end(), kCentSign, kRuleCentSign);
  if (const ListedSpelling* listed = FindSpellingReadAsListed(term)) {
    const SpellingRow row{{}, listed->name, listed->ending, listed->marks, listed->question};
    return ApplySpelling(row, term, flags);
  }
  return ResolveByRules(term, flags, trace);
}

// False means only that nothing was asked, not that the term was recognised.
bool ResolveUnitSpelling(Console& console, std::string& term, SpellingFlags& flags) {
  const Question question = ResolveWithoutAsking(term, flags);
  if (question == Question::None) return false;
  term.assign(AskQuestion(console, QuestionFor(question)));
  return true;
}

}  // namespace tambrell
