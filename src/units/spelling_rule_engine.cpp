/*
 * Runs one stage of rewrite rules over a term. RunRules takes the lowest-numbered rule that the
 * index allows from its current position, tests it fully, rewrites the term and follows the rule's
 * flow. The position only moves forward, so a stage ends when no candidate is left or a rule
 * leaves it.
 */
#include "units/spelling_rule_engine.hpp"

#include <bit>

namespace tambrell::rewriting {
namespace {

using namespace casefold;

std::uint64_t Candidates(const RuleIndex& index, std::string_view term) {
  if (term.empty()) return 0;  // no rule holds for an empty term
  // A set bit means only that the first and last letters fit; Holds still has to compare the
  // words.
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
  // An Is rule may list several words, so this length means nothing for it; RulesWellFormed keeps
  // Prepend and Append away from such rules.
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
        // The trailing word goes before the text is put in front: footsq loses sq and becomes
        // Squarefoot.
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

}  // namespace

RulesOutcome RunRules(std::span<const Rule> rules, const RuleIndex& index, Flow afterRewrite, int stage,
                      std::string& term, SpellingFlags& flags, SpellingTrace* trace) {
  std::uint64_t candidates = Candidates(index, term);
  // Counts from 0, while table and trace numbers start at 1. It must stay below 64 for the shift
  // below, which the limit of fewer than 64 rules per table ensures.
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
    // A rewrite can change the end letters: daymin becomes DayMinute, now ending in e, so the old
    // set would miss rules or offer wrong ones.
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
        // Continue lets the caller go on to the next stage; Return below makes
        // ResolveWithoutAsking stop, skipping the spelling table too.
        return RulesOutcome::Continue;
      case Flow::Return:
        return RulesOutcome::Return;
    }
  }
  return RulesOutcome::Continue;
}

}  // namespace tambrell::rewriting
