// The small interpreter behind the qualifier and unit-word rules: a rule
// is one row (test, words, exclusions, rewrite, where to go next), built
// with a few constexpr builders so that a table row reads as a sentence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "units/spelling_flags.hpp"
#include "units/spelling_rules.hpp"
#include "units/spelling_text.hpp"

namespace tambrell::rewriting {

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
  std::string_view word{};            // Is: blank-separated alternatives
  std::string_view except{};          // blank-separated words the term must not start/end with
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

constexpr Rule StartsWith(std::string_view word) {
  return Rule{.test = Test::StartsWith, .word = word};
}
constexpr Rule EndsWith(std::string_view word) {
  return Rule{.test = Test::EndsWith, .word = word};
}
constexpr Rule Is(std::string_view words) {
  return Rule{.test = Test::Is, .word = words};
}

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
    if (r.word.empty() || !casefold::IsUpperWord(r.word) || !casefold::IsUpperWord(r.except)) return false;
    if (!casefold::IsUpperWord(r.alsoStartsWith)) return false;
    const bool positional = r.test != Test::Is;
    if (positional && r.word.find(' ') != std::string_view::npos) return false;
    if (!positional && (r.rewrite == Rewrite::Prepend || r.rewrite == Rewrite::Append)) return false;
    if ((r.rewrite == Rewrite::Irregular) != (r.irregular != nullptr)) return false;
    if (!r.alsoStartsWith.empty() && r.test != Test::EndsWith) return false;
  }
  return true;
}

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
        casefold::AnyWord(r.word, [&](std::string_view w) {
          index.byFirst[at(w.front())] |= bit;
          index.byLast[at(w.back())] |= bit;
          return false;
        });
        break;
    }
  }
  return index;
}

// The rules of one stage in order. A rule whose test holds rewrites the term
// and goes where its flow says (`afterRewrite` for StageDefault); a rule
// whose test fails passes to the next. Each rule that fires is noted in
// `trace` as (stage, its number).
RulesOutcome RunRules(std::span<const Rule> rules, const RuleIndex& index, Flow afterRewrite, int stage,
                      std::string& term, SpellingFlags& flags, SpellingTrace* trace);

}  // namespace tambrell::rewriting
