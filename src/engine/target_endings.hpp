// The singular or plural form of a target text: the ending chosen as its
// terms come in, the irregular plurals, and the form settled for the answer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tambrell {

// After each target term: chooses the ending the result may add
// (`pluralSuffix`) from the value reached so far, and rewrites the target
// text where its plural is irregular (Inches, Centuries, Feet), marking it
// fixed.
void AdjustTargetText(std::string& targetText, double runningValue, std::string& pluralSuffix,
                      bool& fixedFormFlag);

// Singular or plural of the first word from `from` on (the last numerator
// term) of the target text for the answer `value`: an "s" is dropped for
// values up to 1, `pluralSuffix` is added otherwise, and a fixed form is
// left alone.
void SettleTargetPlural(std::string& targetText, double value, std::string_view pluralSuffix, bool fixedForm,
                        std::size_t from = 0);

// A target that begins with a name that never takes an ending (Hertz, Lux,
// OtherCurrency, Siemens) becomes that single name.
void ApplyTargetFixUps(std::string& targetText);

}  // namespace tambrell
