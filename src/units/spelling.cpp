/*
 * A term runs through six steps in a fixed order, each working on what the earlier ones left, and
 * a step that settles the term ends the chain. Ambiguous words are tested first, before any
 * rewrite can alter them.
 */
#include "units/spelling.hpp"

#include "units/spelling_table.hpp"

namespace tambrell {

Question ResolveWithoutAsking(std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  if (const AmbiguityQuestion* question = FindQuestionWord(term)) {
    NoteRule(trace, 1, static_cast<std::size_t>(question->id));
    return question->id;
  }
  ReplaceNationalWord(term, trace);
  if (ResolveMinuteWord(term, trace)) return Question::None;
  if (ApplyQualifierRules(term, flags, trace) == RulesOutcome::Return) return Question::None;
  if (ApplyUnitWordRules(term, flags, trace) == RulesOutcome::Return) return Question::None;
  const int row = FindSpelling(term);
  // No row means the term stays as rewritten; None says only that nothing needs asking.
  if (row < 0) return Question::None;
  NoteRule(trace, 6, static_cast<std::size_t>(row) + 1);
  return ApplySpelling(SpellingTable()[static_cast<std::size_t>(row)], term, flags);
}

bool ResolveUnitSpelling(Console& console, std::string& term, SpellingFlags& flags) {
  const Question question = ResolveWithoutAsking(term, flags);
  if (question == Question::None) return false;
  term.assign(AskQuestion(console, QuestionFor(question)));
  return true;
}

}  // namespace tambrell
