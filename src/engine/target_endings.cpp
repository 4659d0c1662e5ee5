#include "engine/target_endings.hpp"

#include <array>
#include <span>

#include "engine/checked_math.hpp"
#include "engine/never_plural_names.hpp"
#include "engine/term_text.hpp"

namespace tambrell {
namespace {

using termtext::EqualsUpper;
using termtext::Test;

// ---------------------------------------------------------------------------
// The ending as the terms come in

enum class Rewrite {
  Keep,     // the text stays as it is
  Whole,    // the whole text becomes the replacement
  Leading,  // the matched leading letters become the replacement
};

struct TargetRule {
  Test test;
  std::string_view word;  // in capitals
  Rewrite rewrite;
  std::string_view replacement;
  bool needsPluralSuffix = false;  // holds only while pluralSuffix is "s"
};

// For a value above 1 in single precision: every rule that holds applies.
constexpr std::array<TargetRule, 10> kPluralTargetRules{{
    {Test::Suffix, "MASS", Rewrite::Keep, ""},
    {Test::Suffix, kLux.upper, Rewrite::Keep, ""},
    {Test::Suffix, kHertz.upper, Rewrite::Keep, ""},
    {Test::Suffix, kSiemens.upper, Rewrite::Keep, ""},
    {Test::Prefix, "CENTURY", Rewrite::Leading, "Centuries"},
    {Test::Exact, "CUBICINCH", Rewrite::Whole, "CubicInches"},
    {Test::Exact, "INCH", Rewrite::Whole, "Inches"},
    {Test::Exact, "SQUAREINCH", Rewrite::Whole, "SquareInches"},
    {Test::Exact, "POUNDSFORCEPERSQUAREINCH", Rewrite::Whole, "PoundForcePerSquareInch"},
    {Test::Exact, "POUNDFORCEPERSQUAREINCH", Rewrite::Whole, "PoundForcePerSquareInch"},
}};

// Irregular feet and inches on the double value: the first rule that holds.
constexpr std::array<TargetRule, 10> kFeetAboveOne{{
    {Test::Prefix, "FOOT", Rewrite::Leading, "Feet"},  // FootCandle gives FeetCandle
    {Test::Exact, "FT", Rewrite::Whole, "Feet"},
    {Test::Exact, "BOARDFOOT", Rewrite::Whole, "BoardFeet"},
    {Test::Exact, "BOARDFT", Rewrite::Whole, "BoardFeet"},
    {Test::Exact, "CUBICFOOT", Rewrite::Whole, "CubicFeet"},
    {Test::Exact, "CUBICFT", Rewrite::Whole, "CubicFeet"},
    {Test::Exact, "SQUAREFOOT", Rewrite::Whole, "SquareFeet"},
    {Test::Exact, "SQUAREFT", Rewrite::Whole, "SquareFeet"},
    {Test::Exact, "IN", Rewrite::Whole, "Inches", true},
    {Test::Exact, "INS", Rewrite::Whole, "Inches"},
}};
constexpr std::array<TargetRule, 9> kFeetOneOrLess{{
    {Test::Exact, "FEET", Rewrite::Whole, "Foot"},
    {Test::Exact, "FT", Rewrite::Whole, "Foot"},
    {Test::Exact, "BOARDFEET", Rewrite::Whole, "BoardFoot"},
    {Test::Exact, "BOARDFT", Rewrite::Whole, "BoardFoot"},
    {Test::Exact, "CUBICFEET", Rewrite::Whole, "CubicFoot"},
    {Test::Exact, "CUBICFT", Rewrite::Whole, "CubicFoot"},
    {Test::Exact, "SQUAREFEET", Rewrite::Whole, "SquareFoot"},
    {Test::Exact, "SQUAREFT", Rewrite::Whole, "SquareFoot"},
    {Test::Exact, "IN", Rewrite::Whole, "Inch"},
}};

bool Holds(const TargetRule& rule, std::string_view text, std::string_view pluralSuffix) {
  if (rule.needsPluralSuffix && pluralSuffix != "s") return false;
  return termtext::Holds(rule.test, text, rule.word);
}

// A rule that holds rewrites the text, takes away the ending the result
// would add, and fixes the form. Gives whether it held.
bool ApplyIfHolds(const TargetRule& rule, std::string& text, std::string& pluralSuffix, bool& fixedFormFlag) {
  if (!Holds(rule, text, pluralSuffix)) return false;
  switch (rule.rewrite) {
    case Rewrite::Keep:
      break;
    case Rewrite::Whole:
      termtext::SetText(text, rule.replacement);
      break;
    case Rewrite::Leading:
      text.replace(0, rule.word.size(), rule.replacement);
      break;
  }
  pluralSuffix.clear();
  fixedFormFlag = true;
  return true;
}

// ---------------------------------------------------------------------------
// The form settled for the answer

enum class Tri { Any, Yes, No };

constexpr bool Matches(Tri wanted, bool actual) {
  return wanted == Tri::Any || (wanted == Tri::Yes) == actual;
}

enum class PluralAction { None, DeleteS, InsertSuffix };

struct PluralRow {
  Tri endsInS;   // the character before the boundary is a lower-case "s"
  Tri fixed;     // the fixed-form flag
  Tri aboveOne;  // the answer exceeds 1
  PluralAction action;
};

// At each boundary the first row that holds acts and ends the pass; a
// boundary where none holds is passed over.
constexpr std::array<PluralRow, 4> kPluralRows{{
    {Tri::Yes, Tri::Any, Tri::Yes, PluralAction::None},
    {Tri::Yes, Tri::No, Tri::No, PluralAction::DeleteS},
    {Tri::Any, Tri::Yes, Tri::No, PluralAction::None},
    {Tri::No, Tri::No, Tri::Any, PluralAction::InsertSuffix},
}};

}  // namespace

void AdjustTargetText(std::string& targetText, double runningValue, std::string& pluralSuffix,
                      bool& fixedFormFlag) {
  if (checked::SingleAboveOne(runningValue)) {
    termtext::SetText(pluralSuffix, "s");
    for (const TargetRule& rule : kPluralTargetRules) {
      ApplyIfHolds(rule, targetText, pluralSuffix, fixedFormFlag);
    }
  } else if (runningValue <= 1 || fixedFormFlag) {
    // A double just above 1 that rounds to 1 in single precision keeps the
    // suffix it had, unless the form is fixed.
    pluralSuffix.clear();
    if (EqualsUpper(targetText, "IN")) termtext::SetText(targetText, "Inch");
  }
  const bool aboveOne = runningValue > 1;
  const std::span<const TargetRule> irregular =
      aboveOne ? std::span<const TargetRule>(kFeetAboveOne) : kFeetOneOrLess;
  for (const TargetRule& rule : irregular) {
    if (ApplyIfHolds(rule, targetText, pluralSuffix, fixedFormFlag)) break;
  }
}

void SettleTargetPlural(std::string& targetText, double value, std::string_view pluralSuffix,
                        bool fixedForm, std::size_t from) {
  for (std::size_t i = from + 2; i <= targetText.size(); ++i) {
    if (i < targetText.size() && targetText[i] != '^' && targetText[i] != ' ') continue;
    const bool endsInS = targetText[i - 1] == 's';
    for (const PluralRow& row : kPluralRows) {
      if (!Matches(row.endsInS, endsInS) || !Matches(row.fixed, fixedForm) ||
          !Matches(row.aboveOne, value > 1)) {
        continue;
      }
      if (row.action == PluralAction::DeleteS) targetText.erase(i - 1, 1);
      if (row.action == PluralAction::InsertSuffix) targetText.insert(i, pluralSuffix);
      return;
    }
  }
}

void ApplyTargetFixUps(std::string& targetText) {
  for (const NeverPluralName& invariant : kNeverPluralNames) {
    if (termtext::StartsWithUpper(targetText, invariant.start)) {
      termtext::SetText(targetText, invariant.name);
      return;
    }
  }
}

}  // namespace tambrell
