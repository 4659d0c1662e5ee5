// What a request of the dialogue came to, as a value: the dialogue has put
// it on the screen; the command line writes the same rows as lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/printed_row.hpp"
#include "engine/engine.hpp"
#include "help/help.hpp"

namespace tambrell {

enum class OutcomeKind {
  Answer,           // the RESULT, or: and x: rows
  Temperature,      // the four scales (or the below-absolute-zero rows)
  Dimensionality,   // the dimensions row
  ExchangeRate,     // the reminder of the rate in force
  Help,             // a help subject was asked for
  Failure,          // an error message: nothing was answered
  DialogueCommand,  // reuse, clear or exit: meaningful only in a dialogue
};

struct RequestOutcome {
  OutcomeKind kind = OutcomeKind::Answer;
  std::vector<PrintedRow> rows;     // the rows of the answer, as printed
  std::vector<double> values;       // the bare numbers (the answer, or one per scale)
  // An answer's quantity and target rows as the dialogue rewrote them on
  // the screen (code page 437): how the request was read.
  std::string quantityRow;
  std::string targetRow;
  std::vector<TemperatureScale> scales;  // a temperature's scale of each value
  std::vector<std::string> message;  // a failure's message rows, code page 437
  std::string unknownTerm;           // an undefined unit's term, what the prefixes left of it
  std::string typedTerm;             // and that term as typed
  std::optional<DimensionVector> wantedDimensions;  // what a unit in its place would need, if known
  std::string inputErrorIn;          // the quantity line that broke its syntax, if so
  HelpSubject subject = HelpSubject::Description;

  static RequestOutcome Of(OutcomeKind kind) {
    RequestOutcome outcome;
    outcome.kind = kind;
    return outcome;
  }
};

// Told of each request as it ends: an observer, which changes nothing of
// what the dialogue does.
class RequestListener {
 public:
  virtual ~RequestListener() = default;
  virtual void Outcome(RequestOutcome outcome) = 0;
  // The quantity was taken and "CONVERT TO?" is asked.
  virtual void TargetAsked() {}
  // Whether an answer's rows are read (a terse answer is its number alone):
  // when not, they are not built.
  virtual bool WantsAnswerRows() const { return true; }
  // The exchange-rate question took `rate`; `heldNoNumber` when the reply
  // was not blank but held no number, so that the default was taken.
  virtual void ExchangeRateTaken(double /*rate*/, bool /*heldNoNumber*/) {}
};

// What a run of the dialogue without a screen decides besides its keys:
// where a help subject goes instead of the interactive help chain, which
// waits for keys that such a run does not have, and when no further line
// is wanted.
class ScreenlessControl {
 public:
  virtual ~ScreenlessControl() = default;
  virtual void HelpAsked(HelpSubject subject) = 0;
  // Asked before each new line is read: false ends the dialogue's run
  // there, as if the lines had run out.
  virtual bool WantsMore() const = 0;
};

}  // namespace tambrell
