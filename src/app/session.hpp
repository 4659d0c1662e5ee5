// One run of the program: the tables, the exchange rate and the memory of
// the dialogue, with the request cycle that works on them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "engine/cycle_state.hpp"
#include "app/request_outcome.hpp"
#include "app/word_completer.hpp"
#include "engine/engine.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// Whether the dialogue answers a line typed at "CONVERT WHAT?" by itself,
// without asking "CONVERT TO?": the exchange-rate and help words, a
// temperature, "?" and units.
bool AnswersWithoutTarget(std::string_view line);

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

  // Each request's outcome goes to `listener` too; help subjects then go
  // only there.
  void SetListener(RequestListener* listener) { listener_ = listener; }

 private:
  // Where the dialogue goes after a quantity line or a target reply.
  enum class Next { NewCycle, PromptEntry };
  enum class TargetNext { Done, TargetPrompt, PromptEntry, ReRead };

  // True when the listener wants no further line.
  bool ListenerDone() const;
  void StartCycle();
  void PrintQuantityPromptRow();
  void ClearLineWorkState();
  void ShowFaultNotice();

  // One request from the "CONVERT WHAT?" reading on.
  void QuantityRequest();
  // Handles one typed quantity line (reworked in place); returns what comes
  // next, or nullopt to read again at the same place.
  std::optional<Next> HandleQuantityLine(std::string& reply);
  void TargetQuestion();
  TargetNext HandleTargetReply(std::string& reply);
  void ShowTargetPrompt();
  void EraseAndRewrite(std::string_view text);
  void ShowReuseNote(std::string_view remembered, std::string_view note, Ending rememberedEnding);

  std::optional<double> AskExchangeRate();
  void ShowExchangeRate();
  // Shows a help subject, or hands it to the listener.
  void ShowHelp(HelpSubject subject);
  void Report(RequestOutcome outcome);
  void ReportFailure(std::vector<std::string> message, std::string unknownTerm = {},
                     std::string typedTerm = {});
  void ReportCommand();
  void ReportDimensions(PrintedRow row);

  EngineContext Engine() { return EngineContext{console_, units_, state_, &terms_}; }

  Console& console_;
  UnitDatabase units_;
  CycleState state_;
  TermMemo terms_;
  // The replies being handled, kept from line to line so that their room is
  // reused.
  std::string quantityReply_;
  std::string targetReply_;
  Answer answer_;  // the last answer shown
  double exchangeRate_ = kDefaultExchangeRate;
  RequestListener* listener_ = nullptr;
  LazyWordCompleter completer_{units_};
};

}  // namespace tambrell
