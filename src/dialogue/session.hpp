// One run of the program: the tables, the exchange rate and the memory of
// the dialogue, with the request cycle that works on them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/control_flow.hpp"
#include "engine/cycle_state.hpp"
#include "dialogue/request_outcome.hpp"
#include "dialogue/word_completer.hpp"
#include "engine/engine.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// Whether the dialogue answers a line typed at "CONVERT WHAT?" by itself,
// without asking "CONVERT TO?": the exchange-rate and help words, a
// temperature, "?" and units.
bool AnswersWithoutTarget(std::string_view line);

// A quantity line as the dialogue reads it once the underscores are gone:
// the number part kept to its characters, then the units; none when there
// is no blank with units after it (the input-error screen).
std::optional<std::string> QuantityLineOf(std::string_view typed);
// Whether a word holds only the characters a number part keeps: a number
// written without its units.
bool IsNumberPartOnly(std::string_view word);

class Session {
 public:
  explicit Session(Console& console) : console_(console) {}
  ~Session() { console_.SetCompleter(nullptr); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The start-up sequence: instructions, exchange rate, loading the tables.
  // Returns false when the user left at the exchange-rate question.
  bool StartUp();
  // Runs request after request until the user leaves.
  void RunCycles();
  // The closing screen.
  void ExitProgram();

  const CycleState& state() const { return state_; }
  double exchangeRate() const { return exchangeRate_; }
  const UnitDatabase& units() const { return units_; }

  // Each request's outcome goes to `listener` too.
  void SetListener(RequestListener* listener) { listener_ = listener; }
  // Run without a screen: help subjects go to `control`, which also says
  // when no further line is wanted.
  void SetScreenlessControl(ScreenlessControl* control) { screenless_ = control; }

 private:
  // Where the dialogue goes after a quantity line or a target reply: a new
  // cycle, the prompt again, or a reading again below a note.
  enum class Next { NewCycle, PromptEntry, ReadAgain };
  enum class TargetNext { Done, TargetPrompt, PromptEntry, ReRead };

  // True when a run without a screen wants no further line.
  bool NoFurtherLineWanted() const;
  void StartCycle();
  void PrintQuantityPromptRow();
  void ClearLineWorkState();
  void ShowFaultNotice();

  // One request from the "CONVERT WHAT?" reading on.
  void QuantityRequest();
  // One typed quantity line, in steps: the reuse replies ("=", Enter) put
  // a remembered line in its place; a command word is carried out; what is
  // left is cleaned into a quantity line and answered.
  Next HandleQuantityLine(std::string_view typed);
  std::string WithReuseApplied(std::string_view typed);
  std::optional<Next> QuantityCommand(const std::string& line);
  // The quantity's number has its brackets worked out in place.
  Next AnswerQuantity(std::string& quantity);
  void TargetQuestion();
  TargetNext HandleTargetReply(std::string& reply);
  void ShowTargetPrompt();
  void EraseAndRewrite(std::string_view text);
  void ShowReuseNote(std::string_view remembered, std::string_view note, Ending rememberedEnding);

  std::optional<double> AskExchangeRate();
  void ShowExchangeRate();
  // Shows a help subject, or hands it to the screenless control.
  void ShowHelp(HelpSubject subject);
  void Report(RequestOutcome outcome);
  // Every refusal of a request ends here: reported, shown, and true when
  // the question is asked again rather than a new cycle started.
  bool Refuse(const RequestFailure& failure);
  void ReportCommand();
  void ReportDimensions(PrintedRow row);

  EngineContext Engine() { return EngineContext{console_, units_, state_, &terms_}; }

  Console& console_;
  UnitDatabase units_;
  CycleState state_;
  TermMemo terms_;
  // The target reply being handled, kept from line to line so that its room
  // is reused.
  std::string targetReply_;
  Answer answer_;  // the last answer shown
  double exchangeRate_ = kDefaultExchangeRate;
  RequestListener* listener_ = nullptr;
  ScreenlessControl* screenless_ = nullptr;
  LazyWordCompleter completer_{units_};
};

}  // namespace tambrell
