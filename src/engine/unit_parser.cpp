// Parsing a unit specification term by term. Each term is recognised
// (power, ending, spelling, unit name or metric prefixes) and applied at once
// to the running value and the dimension balance, in term order: the last
// bits of the answer, which the result presentation inspects, depend on
// that order. The display texts of both sides are written as the terms go.
#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "engine/checked_math.hpp"
#include "engine/engine.hpp"
#include "engine/target_endings.hpp"
#include "engine/term_memo.hpp"
#include "engine/term_text.hpp"
#include "engine/unit_ending_rules.hpp"
#include "units/listed_spellings.hpp"
#include "units/regional_words.hpp"
#include "units/spelling.hpp"
#include "units/suggestions.hpp"

namespace tambrell {
namespace {

// A bound on prefixes per term. Each prefix shortens the term, so only a
// spelling rule that lengthened the term again and again could reach it; the
// term is then reported as undefined rather than looping.
constexpr int kMaxPrefixesPerTerm = 256;

constexpr std::string_view kPer = " PER ";

// Restores the fixed-form flag set by earlier terms once this term has been
// resolved: the flag is cleared while the term is resolved, so that what the
// spelling rules did to this term alone can be told.
class FixedFormScope {
 public:
  explicit FixedFormScope(bool& flag) : flag_(flag), before_(flag) { flag_ = false; }
  ~FixedFormScope() { flag_ = flag_ || before_; }
  FixedFormScope(const FixedFormScope&) = delete;
  FixedFormScope& operator=(const FixedFormScope&) = delete;
  bool SetByThisTerm() const { return flag_; }

 private:
  bool& flag_;
  bool before_;
};

class SpecParser {
 public:
  explicit SpecParser(EngineContext& context)
      : context_(context),
        state_(context.state),
        source_(context.state.specSign > 0),
        sourceNumber_(TextToNumber(context.state.numberPartText)) {}

  void Parse(std::string_view unitsText) {
    state_.sourceNumeratorText.clear();
    state_.targetNumeratorText.clear();
    if (!source_) state_.targetLastNumeratorStart = 0;
    std::string_view rest = unitsText;
    while (true) {
      const std::size_t start = rest.find_first_not_of(' ');
      if (start == std::string_view::npos) return;
      rest.remove_prefix(start);
      const std::size_t end = std::min(rest.find(' '), rest.size());
      const std::string_view typed = rest.substr(0, end);
      rest.remove_prefix(end);
      if (termtext::EqualsUpper(typed, "PER")) {
        sign_ = -1;
        continue;
      }
      ParseTerm(typed, rest);
    }
  }

 private:
  void ParseTerm(std::string_view typed, std::string_view rest) {
    double power = 1;
    std::string_view powerText;
    std::string_view name = typed;
    if (const std::size_t caret = typed.find('^'); caret != std::string_view::npos) {
      powerText = typed.substr(caret);
      power = TextToNumber(typed.substr(caret + 1));
      if (power == 0) PowerError(typed);
      name = typed.substr(0, caret);
    }

    SpellingFlags& flags = state_.spelling;
    const bool numerator = sign_ > 0;
    if (numerator && !lastNumeratorPlain_.empty()) {
      // The term before stays without its ending, and the form it fixed no
      // longer decides the ending, which moves to this term.
      numeratorHead_.append(lastNumeratorPlain_).push_back(' ');
      lastNumeratorPlain_.clear();
      if (!source_) flags.FixedFormFlag = false;
    }
    TermResolution& resolved = Resolve(name, powerText, rest);
    NoteRegionalReading(name, resolved);
    flags.FixedFormFlag = flags.FixedFormFlag || resolved.fixedForm;
    flags.CurrencyFlag = flags.CurrencyFlag || resolved.currency;
    // Denominator terms show no ending; source numerators follow the number,
    // target numerators keep the ending typed.
    std::string_view ending;
    if (numerator) ending = source_ ? resolved.autoEnding : resolved.pluralEnding;
    display_.assign(resolved.stem).append(ending).append(powerText);
    if (numerator) {
      lastNumeratorPlain_.assign(resolved.plainStem).append(powerText);
      if (!source_) state_.targetLastNumeratorStart = numeratorHead_.size();
    } else {
      if (!denominators_.empty()) denominators_.push_back(' ');
      denominators_.append(display_);
    }
    WriteTexts();
    flags.PluralEnding.clear();

    ApplyTerm(resolved, power);
    if (!source_) {
      // The form of the answer's units is settled on the last numerator
      // term and what follows it. Negative answers take the form of their
      // magnitude.
      std::string& target = state_.LastTargetText;
      const double magnitude = std::fabs(state_.runningValue);
      const std::size_t from = std::min(state_.targetLastNumeratorStart, target.size());
      if (from == 0) {
        AdjustTargetText(target, magnitude, state_.pluralSuffix, flags.FixedFormFlag);
      } else {
        targetTail_.assign(target, from);
        AdjustTargetText(targetTail_, magnitude, state_.pluralSuffix, flags.FixedFormFlag);
        target.resize(from);
        target.append(targetTail_);
      }
    }
  }

  // A word that names different units in different systems: those who
  // keep a log of readings are told which one it was read as.
  void NoteRegionalReading(std::string_view typed, const TermResolution& resolved) {
    AnswerLog* log = context_.console.answerLog();
    if (log == nullptr) return;
    const RegionalWord* word = resolved.regional;
    if (word == nullptr) return;
    const RegionalNote note =
        NoteFor(*word, context_.units.units[static_cast<std::size_t>(resolved.unit)].name);
    const std::vector<std::string_view> others(note.others.begin(), note.others.end());
    log->Answered(typed, note.reading, others);
  }

  // The unit and prefixes a term names, with the endings it settles on: from
  // the memo when the term was resolved before, else by stripping prefixes
  // until the rest is a unit name.
  TermResolution& Resolve(std::string_view name, std::string_view powerText, std::string_view rest) {
    SpellingFlags& flags = state_.spelling;
    const bool aboveOne = sourceNumber_ > 1;
    TermMemo* const memo = context_.terms;
    if (memo != nullptr) {
      if (TermResolution* known = memo->Find(name, aboveOne, flags.PluralEnding)) return *known;
    }
    const std::string pluralIn = memo != nullptr ? flags.PluralEnding : std::string();
    // The flags this term sets are told apart from those set before it; the
    // rules only ever set them, so they are merged back by the caller.
    const bool fixedBefore = flags.FixedFormFlag;
    const bool currencyBefore = flags.CurrencyFlag;
    flags.FixedFormFlag = false;
    flags.CurrencyFlag = false;
    TermResolution& resolved = scratch_;
    resolved = TermResolution{};
    bool asked = false;
    term_.assign(name);
    prefixText_.clear();
    try {
      for (int prefixes = 0;; ++prefixes) {
        if (prefixes == 0) unstripped_.assign(term_);
        NormaliseEnding(term_, sourceNumber_, autoEnding_, flags.PluralEnding);
        // A spelling the help lists with its plural ending ("Calories") is
        // read whole when what the ending leaves is not listed itself.
        if (prefixes == 0 && term_ != unstripped_ && FindSpellingReadAsListed(unstripped_) != nullptr &&
            FindListedSpelling(term_) == nullptr) {
          term_.assign(unstripped_);
        }
        asked = ResolveUnitSpelling(context_.console, term_, flags) || asked;
        resolved.unit = context_.units.FindUnit(term_);
        if (resolved.unit >= 0) break;
        const int prefix = prefixes < kMaxPrefixesPerTerm ? context_.units.FindLongestPrefix(term_) : -1;
        if (prefix < 0) UndefinedError(name, powerText, rest);
        const PrefixRecord& record = context_.units.prefixes[static_cast<std::size_t>(prefix)];
        resolved.prefixProduct = checked::Multiply(resolved.prefixProduct, record.value);
        prefixText_ += LongPrefixSpelling(record.spelling);
        term_.erase(0, std::min(term_.size(), static_cast<std::size_t>(record.length)));
        WriteProvisionalTexts(powerText);
      }
    } catch (...) {
      flags.FixedFormFlag = flags.FixedFormFlag || fixedBefore;
      flags.CurrencyFlag = flags.CurrencyFlag || currencyBefore;
      throw;
    }
    resolved.fixedForm = flags.FixedFormFlag;
    resolved.currency = flags.CurrencyFlag;
    flags.FixedFormFlag = fixedBefore;
    flags.CurrencyFlag = currencyBefore;

    const UnitRecord& record = context_.units.units[static_cast<std::size_t>(resolved.unit)];
    std::string_view unitText = record.name;
    AdjustSourceEnding(record.name, unitText, sourceNumber_, autoEnding_, flags.PluralEnding, resolved.fixedForm);
    resolved.stem.assign(prefixText_).append(unitText);
    resolved.plainStem.assign(prefixText_).append(record.name);
    resolved.autoEnding = autoEnding_;
    resolved.pluralEnding = flags.PluralEnding;
    resolved.regional = FindRegionalWord(name);
    if (memo == nullptr || asked) return resolved;
    return memo->Remember(name, aboveOne, pluralIn, std::move(resolved));
  }

  // The texts once the term's unit is known: the numerator terms in order
  // (only the last with its ending), then " PER " and the denominator terms
  // in order. Numerators always come first: PER holds for the rest.
  void WriteTexts() {
    std::string& numeratorText = source_ ? state_.sourceNumeratorText : state_.targetNumeratorText;
    std::string& wholeText = source_ ? state_.sourceText : state_.LastTargetText;
    if (sign_ > 0) {
      numeratorText.assign(numeratorHead_).append(display_);
      wholeText = numeratorText;
    } else {
      wholeText.assign(numeratorText).append(kPer).append(denominators_);
    }
    if (source_) state_.LastQuantityText.assign(state_.numberPartText).append(state_.sourceText);
  }

  // The texts while prefixes are being stripped, with the rest of the term
  // as it stands; they remain if the term turns out undefined.
  void WriteProvisionalTexts(std::string_view powerText) {
    const SpellingFlags& flags = state_.spelling;
    std::string& numeratorText = source_ ? state_.sourceNumeratorText : state_.targetNumeratorText;
    std::string& wholeText = source_ ? state_.sourceText : state_.LastTargetText;
    if (sign_ > 0) {
      wholeText.assign(numeratorHead_)
          .append(prefixText_)
          .append(term_)
          .append(source_ ? autoEnding_ : flags.PluralEnding)
          .append(powerText);
      if (!source_) numeratorText = wholeText;
    } else {
      wholeText.assign(numeratorText).append(kPer).append(denominators_);
      if (!denominators_.empty()) wholeText.push_back(' ');
      wholeText.append(prefixText_);
    }
    if (source_) state_.LastQuantityText.assign(state_.numberPartText).append(state_.sourceText);
  }

  // runningValue / (factor / prefixProduct) ^ (power x sign x specSign), and
  // the unit's exponents times the same power added to the balance. The
  // resolution keeps the last power it was raised to: the same term comes
  // back with the same exponent (a unit after PER, say), and the division
  // and the power give the same double every time.
  void ApplyTerm(TermResolution& resolved, double power) {
    const UnitRecord& record = context_.units.units[static_cast<std::size_t>(resolved.unit)];
    const double exponent = power * sign_ * state_.specSign;
    if (resolved.poweredExponent != exponent) {
      const double base = checked::Divide(record.factor, resolved.prefixProduct);
      resolved.powered = checked::Power(base, exponent);
      resolved.poweredExponent = exponent;  // only once both have succeeded
    }
    state_.runningValue = checked::Divide(state_.runningValue, resolved.powered);
    for (std::size_t i = 0; i < record.exponents.size(); ++i) {
      if (record.exponents[i] == 0) continue;  // adds exactly nothing
      std::int16_t& balance = state_.dimensionBalance[i];
      balance = checked::RoundToInt16(balance + record.exponents[i] * exponent);
    }
  }

  [[noreturn]] static void PowerError(std::string_view typed) {
    FailRequest(FailureKind::PowerError,
                {std::string(Cp("Power error in term `").view()).append(typed).append(Cp("'").view())});
  }

  // The message quotes what is left of the term, or the term as typed when
  // nothing is left (a one-letter term that lost its S).
  [[noreturn]] void UndefinedError(std::string_view typed, std::string_view powerText,
                                   std::string_view rest) {
    FailRequest(FailureKind::UndefinedUnit,
                {std::string(Cp("Undefined prefix OR unit within last input ` ... ?").view())
                     .append(term_.empty() ? typed : std::string_view(term_))
                     .append(rest)
                     .append(Cp("? ...'").view())},
                term_, std::string(typed), WantedDimensions(powerText, rest));
  }

  // On the target side, the exponents a unit in place of the failed term
  // would need for the request to balance: what the source and the terms
  // before left, less what the terms after give, taken out of the failed
  // term's own power. Nothing when a later term is not read either, or the
  // exponents do not come out whole.
  std::optional<std::array<std::int16_t, 7>> WantedDimensions(std::string_view powerText,
                                                              std::string_view rest) const {
    if (source_) return std::nullopt;
    std::array<int, 7> left{};
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = state_.dimensionBalance[i];
    int sign = sign_;
    for (std::string_view words = rest; !words.empty();) {
      const std::size_t start = words.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      words.remove_prefix(start);
      const std::size_t end = std::min(words.find(' '), words.size());
      std::string_view word = words.substr(0, end);
      words.remove_prefix(end);
      if (termtext::EqualsUpper(word, "PER")) {
        sign = -1;
        continue;
      }
      double power = 1;
      if (const std::size_t caret = word.find('^'); caret != std::string_view::npos) {
        power = TextToNumber(word.substr(caret + 1));
        word = word.substr(0, caret);
      }
      const std::optional<DimensionVector> dims = DimensionsOfSpelling(context_.units, word);
      if (!dims || power != std::round(power)) return std::nullopt;
      for (std::size_t i = 0; i < left.size(); ++i) left[i] -= (*dims)[i] * static_cast<int>(power) * sign;
    }
    // The failed term's exponents times its power and the target's sign
    // must cancel what is left.
    const double ownPower = powerText.empty() ? 1 : TextToNumber(powerText.substr(1));
    // A power beyond the exponents' own range is not weighed.
    if (ownPower != std::round(ownPower) || ownPower == 0 || std::fabs(ownPower) > 32767) return std::nullopt;
    const int power = static_cast<int>(ownPower) * sign_;
    std::array<std::int16_t, 7> wanted{};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (left[i] % power != 0) return std::nullopt;
      wanted[i] = static_cast<std::int16_t>(left[i] / power);
    }
    return wanted;
  }

  EngineContext& context_;
  CycleState& state_;
  const bool source_;
  const double sourceNumber_;  // the number of numberPartText, on both sides
  int sign_ = +1;              // -1 after PER
  TermResolution scratch_;  // a resolution that is not remembered
  std::string term_;
  std::string unstripped_;  // the term before its plural ending was taken off
  std::string prefixText_;
  std::string autoEnding_;
  std::string display_;
  std::string numeratorHead_;       // the numerator terms before the last, each with a blank
  std::string lastNumeratorPlain_;  // the last numerator term without its ending
  std::string denominators_;        // the terms after PER, separated by blanks
  std::string targetTail_;
};

}  // namespace

void ParseUnitSpec(EngineContext& context, std::string_view unitsText) {
  SpecParser(context).Parse(unitsText);
}

}  // namespace tambrell
