// The dialogue without a screen: the request lines are its keyboard (Enter
// for every one-key question, which takes its default), and what each
// request came to is collected as values for the command line to print.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/request_outcome.hpp"
#include "dialogue/session.hpp"
#include "console/control_flow.hpp"
#include "console/keys.hpp"
#include "console/presenter.hpp"

namespace tambrell {

// The keyboard of a request without a screen: the lines, each ended by
// Enter, and Enter for every one-key question. The keys end with the lines.
class RequestLineKeys final : public KeySource {
 public:
  explicit RequestLineKeys(std::function<std::optional<std::string>()> nextLine) : nextLine_(std::move(nextLine)) {}

  std::optional<Key> Next(bool) override {
    if (singleKey_) {
      singleKey_ = false;
      return Key::Char(kEnterCharacter);
    }
    if (!TakeLine()) {
      endSeen_ = false;  // the next read asks for lines again
      RaiseEndOfInput();
    }
    if (at_ < line_->size()) return Key::Char(static_cast<std::uint8_t>((*line_)[at_++]));
    line_.reset();
    return Key::Char(kEnterCharacter);
  }
  // The plain characters of the line being typed (read first if none is),
  // up to its first other character or its end, so that the line is typed
  // in runs, not key by key.
  std::string_view TakeTypedRun() override {
    if (singleKey_ || !TakeLine()) return {};
    const std::size_t start = at_;
    while (at_ < line_->size() && IsPlainTyped((*line_)[at_])) ++at_;
    return std::string_view(*line_).substr(start, at_ - start);
  }
  void Expect(Reading reading) override { singleKey_ = reading == Reading::Key; }

 private:
  static bool IsPlainTyped(char c) { return c >= 0x20 && c < 0x7F; }
  // Whether a line is being typed, reading the next one if need be. When
  // the lines have ended, they are not asked for again before Next reports
  // the end.
  bool TakeLine() {
    if (!line_ && !endSeen_) {
      line_ = nextLine_();
      endSeen_ = !line_;
      at_ = 0;
    }
    return line_.has_value();
  }

  std::function<std::optional<std::string>()> nextLine_;
  std::optional<std::string> line_;
  std::size_t at_ = 0;
  bool singleKey_ = false;  // a one-key question waits
  bool endSeen_ = false;    // the lines ended, and Next has not said so yet
};

// What a run of the dialogue came to. With `oneRequest` it lets the
// dialogue read no further once a request has come to an outcome.
class Collector final : public RequestListener, public ScreenlessControl, public AnswerLog {
 public:
  void Outcome(RequestOutcome outcome) override {
    if (outcome.kind != OutcomeKind::DialogueCommand) targetPending = false;
    outcomes.push_back(std::move(outcome));
  }
  bool WantsAnswerRows() const override { return answerRowsWanted; }
  void TargetAsked() override {
    targetAsked = true;
    targetPending = true;
  }
  void ExchangeRateTaken(double, bool heldNoNumber) override { rateHeldNoNumber = heldNoNumber; }
  // The subject's outcome has been collected: its pages are printed from it.
  void HelpAsked(HelpSubject) override {}
  bool WantsMore() const override {
    return !oneRequest || std::none_of(outcomes.begin(), outcomes.end(), [](const RequestOutcome& outcome) {
      return outcome.kind != OutcomeKind::DialogueCommand;
    });
  }
  void Answered(std::string_view word, std::string_view chosen,
                const std::vector<std::string_view>& others) override;

  // Forgets what has been collected, once it has been printed.
  void ForgetOutcomes() {
    outcomes.clear();
    // A request still waiting for its target has said its notes already.
    if (targetPending) {
      notesSaid.insert(notesSaid.end(), notes.begin(), notes.end());
    } else {
      notesSaid.clear();
    }
    notes.clear();
  }
  // Makes ready for a new request.
  void Clear() {
    targetAsked = false;
    targetPending = false;
    ForgetOutcomes();
  }

  std::vector<RequestOutcome> outcomes;
  std::vector<std::string> notes;
  std::vector<std::string> notesSaid;  // by the request under way, before its outcomes were forgotten
  bool targetAsked = false;    // "CONVERT TO?" was asked
  bool targetPending = false;  // and has had no answer yet
  bool rateHeldNoNumber = false;
  bool oneRequest = false;
  bool answerRowsWanted = true;  // false for terse answers, which print only their numbers
};

// The dialogue without a screen, started once with the exchange-rate reply
// and then given lines to read, request by request.
class ScreenlessDialogue {
 public:
  ScreenlessDialogue() : keys_([this] { return NextLine(); }), console_(keys_, presenter_), session_(console_) {
    session_.SetListener(&collector);
    session_.SetScreenlessControl(&collector);
    console_.SetAnswerLog(&collector);
  }

  enum class StartResult {
    Started,
    Left,        // the rate reply left the program
    AskedAgain,  // the rate question wanted another reply (a list was given)
  };
  StartResult Start(std::string rate) {
    given_ = [rate, done = false]() mutable -> std::optional<std::string> {
      if (done) return std::nullopt;
      done = true;
      return rate;
    };
    try {
      return session_.StartUp() ? StartResult::Started : StartResult::Left;
    } catch (const EndOfInputSignal&) {
      return StartResult::AskedAgain;
    }
  }

  // Reads what `lines` gives until it gives nothing or the dialogue ends;
  // once it has ended, it reads nothing more.
  void Read(std::function<std::optional<std::string>()> lines) {
    given_ = std::move(lines);
    try {
      session_.RunCycles();
    } catch (const ExitSignal&) {
      ended_ = true;
    } catch (const EndOfInputSignal&) {
    }
  }

  const UnitDatabase& units() const { return session_.units(); }
  const CycleState& state() const { return session_.state(); }
  Collector collector;

 private:
  std::optional<std::string> NextLine() { return ended_ || !given_ ? std::nullopt : given_(); }

  std::function<std::optional<std::string>()> given_;
  bool ended_ = false;
  RequestLineKeys keys_;
  NullPresenter presenter_;
  Console console_;
  Session session_;
};

// Whether one of the collected requests failed.
bool Failed(const Collector& collector);

}  // namespace tambrell
