#include "shell/requests.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "dialogue/command_words.hpp"
#include "dialogue/dialogue_texts.hpp"
#include "shell/exit_status.hpp"
#include "shell/line_reader.hpp"
#include "shell/mixed_units.hpp"
#include "shell/operands.hpp"
#include "shell/remembered_readings.hpp"
#include "shell/request_forms.hpp"
#include "shell/outcome_printer.hpp"
#include "shell/screenless_dialogue.hpp"
#include "shell/summed_groups.hpp"
#include "console/cp437.hpp"

namespace tambrell {
namespace {

constexpr std::size_t kLongestLine = Console::kMaxLineLength;

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

// What one request came to: answered or not, or a usage error that says
// how to write it.
struct RequestResult {
  bool answered = false;
  std::optional<std::string> usage;

  static RequestResult Usage(std::string message) { return {false, std::move(message)}; }
};

// Answers requests given as operands, one after another, on one dialogue.
class RequestRunner {
 public:
  RequestRunner(ScreenlessDialogue& dialogue, OutcomePrinter& printer) : dialogue_(dialogue), printer_(printer) {}

  // Answers the request the shell read: the dialogue is given the request's
  // own lines, never a line joined from the operands.
  RequestResult Answer(const Request& request) {
    return std::visit(
        [this](const auto& kind) -> RequestResult {
          using Kind = std::decay_t<decltype(kind)>;
          if constexpr (std::is_same_v<Kind, UsageRefusal>) {
            return RequestResult::Usage(kind.message);
          } else if constexpr (std::is_same_v<Kind, ConversionRequest>) {
            return Ask(kind.what, kind.to);
          } else if constexpr (std::is_same_v<Kind, MixedConversionRequest>) {
            return AskMixed(kind.what, kind.units);
          } else if constexpr (std::is_same_v<Kind, SummedConversionRequest>) {
            return AskSummed(kind);
          } else if constexpr (std::is_same_v<Kind, TemperatureRequest>) {
            return Ask(kind.Line(), std::nullopt, kind.to);
          } else if constexpr (std::is_same_v<Kind, DimensionalityRequest> || std::is_same_v<Kind, QuantityOnlyRequest>) {
            return Ask(kind.line, std::nullopt);
          } else {
            return Ask(kind.word, std::nullopt);
          }
        },
        request);
  }

 private:
  // How the quantity was read, when the quantity is shown otherwise than as
  // the dialogue read its line, and the notes said before its line was run.
  struct Shown {
    std::string quantity;  // code page 437, as the dialogue's rows
    std::vector<std::string> notes;
  };

  // Runs one request on the dialogue and prints what it came to.
  RequestResult Ask(const std::string& what, const std::optional<std::string>& to,
                    std::optional<TemperatureScale> toScale = std::nullopt, const Shown* shown = nullptr) {
    if (auto usage = Run(what, to)) return RequestResult::Usage(std::move(*usage));
    if (to) FitQuantitySuggestions(what, *to);
    Collector& collector = dialogue_.collector;
    printer_.Notes(shown != nullptr ? Gathered(shown->notes, collector.notes) : collector.notes);
    if (shown != nullptr) {
      for (RequestOutcome& outcome : collector.outcomes) outcome.quantityRow = shown->quantity;
    }
    // How the quantity was read, when the request failed after it.
    if (printer_.form().verbose && collector.targetAsked && Failed(collector)) {
      printer_.Output(LineOf(shown != nullptr ? shown->quantity : dialogue_.state().LastQuantityText));
    }
    return PrintCollected(toScale);
  }

  // The notes of both, each once, in order.
  static std::vector<std::string> Gathered(std::vector<std::string> notes, const std::vector<std::string>& more) {
    for (const std::string& note : more) {
      if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    }
    return notes;
  }

  // Whether the request just run failed because its quantity and its
  // target are of different dimensions.
  bool DimensionsDiffered() const {
    const Collector& collector = dialogue_.collector;
    if (!collector.targetAsked) return false;
    for (const RequestOutcome& outcome : collector.outcomes) {
      for (const std::string& row : outcome.message) {
        if (outcome.kind == OutcomeKind::Failure && row.find(Trimmed(texts::kDimensionIncompatibility)) != std::string::npos) {
          return true;
        }
      }
    }
    return false;
  }

  // A quantity written in groups of a number and units. The dialogue
  // converts each group, as its own line, to the units of a group: those of
  // the last group first, as a finer unit holds the coarser ones in whole
  // numbers, then of each group before, until the values are short decimals
  // and so exact (else the units in which they are shortest are kept). Their
  // exact sum in those units is then answered as one quantity.
  RequestResult AskSummed(const SummedConversionRequest& request) {
    const std::vector<std::string>& groups = request.groups;
    std::vector<std::string> units;  // of each group: the group without its number
    for (const std::string& group : groups) units.emplace_back(Trimmed(std::string_view(group).substr(group.find(' '))));
    Shown shown;
    std::size_t chosen = groups.size() - 1;
    std::vector<DecimalValue> chosenValues;
    int fewestDigits = 0;
    for (std::size_t j = groups.size(); j-- > 0;) {
      std::vector<DecimalValue> values;
      for (std::size_t k = 0; k < groups.size(); ++k) {
        if (auto usage = Run(groups[k], units[j])) return RequestResult::Usage(std::move(*usage));
        shown.notes = Gathered(std::move(shown.notes), dialogue_.collector.notes);
        const RequestOutcome* answer = CollectedAnswer();
        if (answer == nullptr && DimensionsDiffered()) {
          return RequestResult::Usage(Quoted(request.typed[k]) + " and " + Quoted(request.typed[j]) +
                                      " are of different dimensions: the groups of a quantity are added, so "
                                      "they measure one thing");
        }
        if (answer == nullptr) {
          printer_.Notes(shown.notes);
          return PrintCollected();
        }
        const double value = answer->values.front();
        if (!std::isfinite(value) || value < 0) {
          printer_.Notes(shown.notes);
          printer_.Error(Quoted(request.typed[k]) + (value < 0 ? " is less than zero" : " is out of the range of numbers"));
          return {false, std::nullopt};
        }
        if (j + 1 == groups.size()) shown.quantity += (k == 0 ? "" : " + ") + answer->quantityRow;
        values.push_back(CarriedValue(value));
      }
      const int digits = LongestDigits(values);
      if (chosenValues.empty() || digits < fewestDigits) {
        chosen = j;
        chosenValues = std::move(values);
        fewestDigits = digits;
      }
      if (fewestDigits <= kShortDigits) break;
    }
    const std::string sum = SumText(chosenValues) + " " + units[chosen];
    if (request.to.find(';') != std::string::npos) return AskMixed(sum, request.to, &shown);
    return Ask(sum, request.to, std::nullopt, &shown);
  }

  // The outcomes of the request just run.
  RequestResult PrintCollected(std::optional<TemperatureScale> toScale = std::nullopt) {
    const Collector& collector = dialogue_.collector;
    bool answered = !collector.outcomes.empty();
    for (const RequestOutcome& outcome : collector.outcomes) {
      answered = printer_.Print(outcome, dialogue_.units(), toScale) && answered;
    }
    return {answered, std::nullopt};
  }

  // The answer of the request just run, if it came to one.
  const RequestOutcome* CollectedAnswer() const {
    for (const RequestOutcome& outcome : dialogue_.collector.outcomes) {
      if (outcome.kind == OutcomeKind::Answer && !outcome.values.empty()) return &outcome;
    }
    return nullptr;
  }

  // The quantity in units separated by ";", each found as a request of its
  // own: the quantity in that unit, one of the unit before in it, and the
  // unit's singular and plural texts, which the answers for 1 and 2 show.
  RequestResult AskMixed(const std::string& what, const std::string& list, const Shown* shown = nullptr) {
    std::vector<std::string> units;
    for (const std::string_view unit : SemicolonSeparated(list)) {
      if (unit.empty()) return RequestResult::Usage("a unit of " + Quoted(list) + " is empty");
      if (IsTargetCommand(unit)) return RequestResult::Usage(TargetCommandError(unit));
      units.emplace_back(unit);
    }
    std::vector<MixedUnit> mixed;
    std::vector<std::string> singular;
    std::vector<std::string> plural;
    std::vector<std::string> notes = shown != nullptr ? shown->notes : std::vector<std::string>{};
    std::string quantityRow;
    for (std::size_t k = 0; k < units.size(); ++k) {
      const std::string& unit = units[k];
      if (auto usage = Run(what, unit)) return RequestResult::Usage(std::move(*usage));
      notes = Gathered(std::move(notes), dialogue_.collector.notes);
      const RequestOutcome* answer = CollectedAnswer();
      if (answer == nullptr) {
        if (k == 0) FitQuantitySuggestions(what, unit);
        printer_.Notes(notes);
        // Of several units, the one the failure belongs to (by its place:
        // the unit itself may stand in the program's spelling).
        if (units.size() > 1) {
          printer_.Error("TO's unit " + std::to_string(k + 1) + " of " + std::to_string(units.size()) + " fails:");
        }
        return PrintCollected();
      }
      if (k == 0) quantityRow = shown != nullptr ? shown->quantity : answer->quantityRow;
      MixedUnit& part = mixed.emplace_back();
      part.quantity = answer->values.front();
      // A unit that converts the quantity converts its own counts too.
      const auto answerFor = [&](const std::string& quantity) {
        return Run(quantity, unit) ? nullptr : CollectedAnswer();
      };
      for (const auto& [count, text] : {std::pair{"1 ", &singular}, std::pair{"2 ", &plural}}) {
        const RequestOutcome* counted = answerFor(count + unit);
        if (counted == nullptr) return PrintCollected();
        text->push_back(counted->targetRow);
      }
      if (k > 0) {
        const RequestOutcome* previous = answerFor("1 " + units[k - 1]);
        if (previous == nullptr) return PrintCollected();
        part.perPrevious = previous->values.front();
      }
    }
    printer_.Notes(notes);
    for (std::size_t k = 0; k < mixed.size(); ++k) {
      mixed[k].singular = LineOf(singular[k]);
      mixed[k].plural = LineOf(plural[k]);
    }
    const MixedAnswer answer = MixedAnswerFor(mixed, printer_.form().digits, printer_.form().terse);
    if (answer.failure) {
      printer_.Error(*answer.failure);
      return {false, std::nullopt};
    }
    if (printer_.form().verbose) {
      std::string targets;
      for (const std::string& text : plural) targets += (targets.empty() ? "" : ";") + LineOf(text);
      printer_.Output(LineOf(quantityRow));
      printer_.Output(targets);
    }
    printer_.Output(answer.line);
    return {true, std::nullopt};
  }

  // When the request just run failed on an unknown term of its quantity,
  // the dimensions a unit in the term's place would need, for the
  // suggestions: the dialogue knows them only for a target's term, so the
  // request is run once more the other way round, with `to` as the quantity
  // and the quantity's units as the target. What that run collects is
  // dropped; the request's own outcomes and notes stay.
  void FitQuantitySuggestions(const std::string& what, const std::string& to) {
    Collector& collector = dialogue_.collector;
    if (collector.targetAsked) return;
    const auto failed =
        std::find_if(collector.outcomes.begin(), collector.outcomes.end(), [](const RequestOutcome& o) {
          return o.kind == OutcomeKind::Failure && !o.typedTerm.empty() && !o.wantedDimensions;
        });
    const std::size_t blank = what.find(' ');
    if (failed == collector.outcomes.end() || blank == std::string::npos) return;
    const std::size_t index = static_cast<std::size_t>(failed - collector.outcomes.begin());
    // The quantity's units must reach the target's parse, not a command.
    const std::string units(Trimmed(std::string_view(what).substr(blank)));
    if (IsTargetCommand(units)) return;

    std::vector<RequestOutcome> outcomes = std::move(collector.outcomes);
    std::vector<std::string> notes = std::move(collector.notes);
    std::optional<DimensionVector> wanted;
    if (!Run(what.substr(0, blank + 1) + to, units) && collector.targetAsked) {
      for (const RequestOutcome& outcome : collector.outcomes) {
        // The same term must be the one that failed, read as a target.
        if (outcome.kind == OutcomeKind::Failure && outcome.typedTerm == outcomes[index].typedTerm) {
          wanted = outcome.wantedDimensions;
        }
      }
    }
    collector.Clear();
    collector.outcomes = std::move(outcomes);
    collector.notes = std::move(notes);
    collector.outcomes[index].wantedDimensions = wanted;
  }

  // Runs one request on the dialogue, collecting what it came to; a usage
  // error when the words make no request.
  std::optional<std::string> Run(const std::string& what, const std::optional<std::string>& to) {
    const std::string typedWhat = TypedFromUtf8(what);
    const std::optional<std::string> typedTo = to ? std::optional(TypedFromUtf8(*to)) : std::nullopt;
    for (const std::string* line : {&typedWhat, typedTo ? &*typedTo : nullptr}) {
      if (line != nullptr && line->size() > kLongestLine) {
        return TooLongError(line == &typedWhat ? "the request's WHAT" : "the request's TO");
      }
    }
    Collector& collector = dialogue_.collector;
    collector.Clear();
    collector.oneRequest = true;
    int given = 0;
    dialogue_.Read([&]() -> std::optional<std::string> {
      ++given;
      if (given == 1) return typedWhat;
      if (given == 2 && collector.targetPending) return typedTo;
      return std::nullopt;
    });

    for (const RequestOutcome& outcome : collector.outcomes) {
      if (outcome.kind == OutcomeKind::DialogueCommand) return QuantityCommandError(what);
    }
    if (collector.targetPending) return "what to convert to is missing (tambrell WHAT TO)";
    if (to && !collector.targetAsked && !Failed(collector)) return Quoted(what) + " takes no target";
    return std::nullopt;
  }

  ScreenlessDialogue& dialogue_;
  OutcomePrinter& printer_;
};

// Standard input could not be read to its end.
int ReadError(OutcomePrinter& printer, int error) {
  printer.SetErrorLine(0);
  printer.Error("read error: " + std::string(std::strerror(error)));
  return kStatusFailed;
}

// Starts the dialogue with the exchange-rate reply of --rate (Enter for the
// default), read as the question reads every reply. A usage error when the
// reply would leave the program or is a list.
std::optional<std::string> StartDialogue(ScreenlessDialogue& dialogue, const CommandLine& line,
                                         OutcomePrinter& printer) {
  const std::string reply = TypedFromUtf8(line.rate.value_or(""));
  switch (dialogue.Start(reply)) {
    case ScreenlessDialogue::StartResult::Left:
      return Quoted(*line.rate) + " would leave the program; the rate is one number, for instance --rate 1.25";
    case ScreenlessDialogue::StartResult::AskedAgain:
      return "the rate is one number, for instance --rate 1.25";
    case ScreenlessDialogue::StartResult::Started:
      break;
  }
  if (dialogue.collector.rateHeldNoNumber) {
    printer.Error(Quoted(*line.rate) + " is not a rate; the default " + std::string(kDefaultExchangeRateText) + " is used");
  }
  return std::nullopt;
}

// What every run of requests without a screen has: the printer, and the
// dialogue started with the rate of --rate (a usage error when it cannot be).
struct ScreenlessRun {
  ScreenlessRun(const CommandLine& line, std::FILE* out, std::FILE* err)
      : printer(out, err, {line.terse, line.verbose, line.digits}),
        usage(StartDialogue(dialogue, line, printer)) {
    // A terse answer prints its number only: its rows need not be built.
    dialogue.collector.answerRowsWanted = !line.terse;
  }

  OutcomePrinter printer;
  ScreenlessDialogue dialogue;
  std::optional<std::string> usage;
};

}  // namespace

int RunOneShot(const CommandLine& line, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return ReportUsageError(err, *run.usage);
  RequestRunner runner(run.dialogue, run.printer);
  const RequestResult result = runner.Answer(ReadRequest(line.operands));
  if (result.usage) return ReportUsageError(err, *result.usage);
  return result.answered ? kStatusAnswered : kStatusFailed;
}

int RunBatch(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return ReportUsageError(err, *run.usage);
  OutcomePrinter& printer = run.printer;
  RequestRunner runner(run.dialogue, printer);
  TypedLineReader reader(in, kLongestLine);
  RememberedReadings readings;
  bool allAnswered = true;
  while (const auto request = reader.Next()) {
    if (std::ferror(out)) break;  // the answers can no longer be delivered
    // Blank lines and comments are no requests: they give no line of output.
    const std::string_view bytes = reader.bytes();
    const std::size_t first = bytes.find_first_not_of(" \t");
    if (first == std::string_view::npos || bytes[first] == '#') continue;
    printer.SetErrorLine(reader.count());
    RequestResult result;
    if (request->cut) {
      result = RequestResult::Usage(TooLongError("the request"));
    } else {
      const Request read = readings.Read(bytes);
      result = line.terse && std::holds_alternative<HelpRequest>(read)
                   ? RequestResult::Usage("a help subject has no terse answer")
                   : runner.Answer(read);
    }
    if (result.usage) printer.Error(*result.usage);
    // Terse, every request gives one line, so that a script can pair them.
    if (line.terse && !result.answered) printer.Output("");
    allAnswered = result.answered && allAnswered;
  }
  if (reader.readError() != 0) return ReadError(printer, reader.readError());
  return allAnswered ? kStatusAnswered : kStatusFailed;
}

int RunPlainScript(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return ReportUsageError(err, *run.usage);
  OutcomePrinter& printer = run.printer;
  ScreenlessDialogue& dialogue = run.dialogue;
  Collector& collector = dialogue.collector;
  TypedLineReader reader(in, kLongestLine);
  bool allAnswered = true;
  // Outcomes are printed whenever the dialogue reads on, so that the
  // answers of a long script come as they are found.
  auto flush = [&] {
    printer.Notes(collector.notes);
    for (const RequestOutcome& outcome : collector.outcomes) {
      allAnswered = printer.Print(outcome, dialogue.units()) && allAnswered;
    }
    collector.ForgetOutcomes();
    std::fflush(out);
  };
  dialogue.Read([&]() -> std::optional<std::string> {
    flush();
    if (std::ferror(out)) return std::nullopt;  // the answers can no longer be delivered
    auto next = reader.Next();
    if (!next) return std::nullopt;
    return std::move(next->typed);
  });
  flush();
  if (reader.readError() != 0) return ReadError(printer, reader.readError());
  if (collector.targetPending) {
    printer.Error("the input ended before the last request's CONVERT TO? was answered");
    allAnswered = false;
  }
  return allAnswered ? kStatusAnswered : kStatusFailed;
}

}  // namespace tambrell
