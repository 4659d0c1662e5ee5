#include "app/requests.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_words.hpp"
#include "app/line_reader.hpp"
#include "app/mixed_units.hpp"
#include "app/notation.hpp"
#include "app/operands.hpp"
#include "app/outcome_printer.hpp"
#include "app/screenless_dialogue.hpp"
#include "console/ascii.hpp"
#include "console/cp437.hpp"

namespace tambrell {
namespace {

constexpr std::size_t kLongestLine = Console::kMaxLineLength;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

std::string QuantityCommandError(std::string_view what) {
  return Quoted(what) + " is a command of the dialogue: reuse, clear and exit commands only make sense in the dialogue";
}
std::string TargetCommandError(std::string_view to) {
  return Quoted(to) + " as TO is a command of the dialogue: reuse, clear, exit and help commands at CONVERT TO? "
                      "only make sense in the dialogue (a help subject alone: tambrell '?3')";
}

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

  RequestResult Answer(std::vector<std::string> operands) {
    operands = WithTabsAsBlanks(std::move(operands));
    for (std::size_t i = 0; i < operands.size(); ++i) {
      // Every rule below reads what the dialogue would be typed: no control
      // character, nothing the screen cannot show.
      const std::string typed = TypedFromUtf8(SignsAsTyped(operands[i]));
      const std::string number = operands.size() == 1 ? "the operand" : "operand " + std::to_string(i + 1);
      if (Trimmed(typed).empty()) return RequestResult::Usage(number + " is empty: write the request as WHAT [TO]");
      if (typed.size() > kLongestLine) {
        return RequestResult::Usage(number + " is longer than the " + std::to_string(kLongestLine) +
                                    " characters a line of the dialogue may hold");
      }
      operands[i] = Utf8Of(typed);
    }
    const std::optional<SplitRequest> split = SplitOperands(operands);
    // A temperature may name the scale wanted.
    if (split) {
      if (const auto temperature = TemperatureLine(split->what)) {
        const auto scale = ScaleWord(Trimmed(split->to));
        if (!scale) {
          return RequestResult::Usage("a temperature converts to a scale (" + std::string(kScaleWordList) + "), not " +
                                      Quoted(split->to));
        }
        return Ask(*temperature, std::nullopt, scale);
      }
    }
    const std::string joined = JoinedOperands(operands);
    for (const std::string_view what : {std::string_view(joined), split ? std::string_view(split->what) : ""}) {
      if (!what.empty() && IsQuantityCommand(Trimmed(what))) return RequestResult::Usage(QuantityCommandError(Trimmed(what)));
    }
    // A line the dialogue answers by itself (a temperature, "?" and units,
    // a help word, the rate reminder) takes every operand.
    if (!HasLoneTo(operands) && AnswersWithoutTarget(joined)) return Ask(joined, std::nullopt);
    if (!split) return Ask(joined, std::nullopt);
    if (IsTargetCommand(Trimmed(split->to))) return RequestResult::Usage(TargetCommandError(Trimmed(split->to)));
    if (split->what.find(' ') == std::string::npos) {
      // A bare number and one word is a quantity without its target; a
      // word with units glued to it is what the dialogue refuses.
      return IsNumberPartOnly(split->what) ? Ask(joined, std::nullopt) : Ask(split->what, std::nullopt);
    }
    if (split->to.find(';') != std::string::npos) return AskMixed(split->what, split->to);
    return Ask(split->what, split->to);
  }

 private:
  // Runs one request on the dialogue and prints what it came to.
  RequestResult Ask(const std::string& what, const std::optional<std::string>& to,
                    std::optional<TemperatureScale> toScale = std::nullopt) {
    if (auto usage = Run(what, to)) return RequestResult::Usage(std::move(*usage));
    printer_.Notes(dialogue_.collector.notes);
    return PrintCollected(what, toScale);
  }

  // The outcomes of the request just run.
  RequestResult PrintCollected(const std::string& what, std::optional<TemperatureScale> toScale = std::nullopt) {
    const Collector& collector = dialogue_.collector;
    // A scale word written out where the dialogue wants its letter.
    std::optional<std::string> suggestion;
    if (const auto temperature = TemperatureLine(what); Failed(collector) && temperature &&
                                                        AsciiUpper(*temperature) != AsciiUpper(what)) {
      suggestion = Printable(*temperature);
    }
    bool answered = !collector.outcomes.empty();
    for (const RequestOutcome& outcome : collector.outcomes) {
      answered = printer_.Print(outcome, dialogue_.units(), toScale, suggestion) && answered;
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
  RequestResult AskMixed(const std::string& what, const std::string& list) {
    std::vector<std::string> units;
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(';', start), list.size());
      units.emplace_back(Trimmed(std::string_view(list).substr(start, end - start)));
      if (units.back().empty()) return RequestResult::Usage("a unit of " + Quoted(list) + " is empty");
      if (IsTargetCommand(units.back())) return RequestResult::Usage(TargetCommandError(units.back()));
      start = end + 1;
    }
    std::vector<MixedUnit> mixed;
    std::vector<std::string> singular;
    std::vector<std::string> plural;
    std::vector<std::string> notes;
    std::string quantityRow;
    for (std::size_t k = 0; k < units.size(); ++k) {
      const std::string& unit = units[k];
      if (auto usage = Run(what, unit)) return RequestResult::Usage(std::move(*usage));
      for (const std::string& note : dialogue_.collector.notes) {
        if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
      }
      const RequestOutcome* answer = CollectedAnswer();
      if (answer == nullptr) {
        printer_.Notes(notes);
        return PrintCollected(what);
      }
      if (k == 0) quantityRow = answer->quantityRow;
      MixedUnit& part = mixed.emplace_back();
      part.quantity = answer->values.front();
      // A unit that converts the quantity converts its own counts too.
      const auto answerFor = [&](const std::string& quantity) {
        return Run(quantity, unit) ? nullptr : CollectedAnswer();
      };
      for (const auto& [count, text] : {std::pair{"1 ", &singular}, std::pair{"2 ", &plural}}) {
        const RequestOutcome* counted = answerFor(count + unit);
        if (counted == nullptr) return PrintCollected(count + unit);
        text->push_back(counted->targetRow);
      }
      if (k > 0) {
        const RequestOutcome* previous = answerFor("1 " + units[k - 1]);
        if (previous == nullptr) return PrintCollected("1 " + units[k - 1]);
        part.perPrevious = previous->values.front();
      }
    }
    printer_.Notes(notes);
    const std::vector<double> parts = MixedParts(mixed, printer_.form().digits);
    if (printer_.form().verbose) {
      std::string targets;
      for (const std::string& text : plural) targets += (targets.empty() ? "" : ";") + LineOf(text);
      printer_.Output(LineOf(quantityRow));
      printer_.Output(targets);
    }
    std::string line;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const std::string number = printer_.Number(parts[k]);
      if (printer_.form().terse) {
        line += (k == 0 ? "" : ";") + number;
      } else {
        line += (k == 0 ? "" : " + ") + number + " " + LineOf(std::fabs(parts[k]) == 1 ? singular[k] : plural[k]);
      }
    }
    printer_.Output(line);
    return {true, std::nullopt};
  }

  // Runs one request on the dialogue, collecting what it came to; a usage
  // error when the words make no request.
  std::optional<std::string> Run(const std::string& what, const std::optional<std::string>& to) {
    // Usual symbols, signs and slashes in the program's spellings.
    const NotationReading whatNotation = ReadQuantityNotation(what, UsualSymbols());
    const std::optional<NotationReading> toNotation =
        to ? std::optional(ReadNotation(*to, UsualSymbols())) : std::nullopt;
    for (const NotationReading* notation : {&whatNotation, toNotation ? &*toNotation : nullptr}) {
      if (notation != nullptr && notation->refusal) return *notation->refusal;
    }
    const std::string typedWhat = TypedFromUtf8(whatNotation.text);
    const std::optional<std::string> typedTo = to ? std::optional(TypedFromUtf8(toNotation->text)) : std::nullopt;
    for (const std::string* line : {&typedWhat, typedTo ? &*typedTo : nullptr}) {
      if (line != nullptr && line->size() > kLongestLine) {
        return "the request's " + std::string(line == &typedWhat ? "WHAT" : "TO") + " is longer than the " +
               std::to_string(kLongestLine) + " characters a line of the dialogue may hold";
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

int UsageError(std::FILE* err, const std::string& message) {
  std::fprintf(err, "tambrell: %s\n%s", message.c_str(), kShortUsage);
  return 2;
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
        usage(StartDialogue(dialogue, line, printer)) {}

  OutcomePrinter printer;
  ScreenlessDialogue dialogue;
  std::optional<std::string> usage;
};

}  // namespace

int RunOneShot(const CommandLine& line, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return UsageError(err, *run.usage);
  RequestRunner runner(run.dialogue, run.printer);
  const RequestResult result = runner.Answer(line.operands);
  if (result.usage) return UsageError(err, *result.usage);
  return result.answered ? 0 : 1;
}

int RunBatch(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return UsageError(err, *run.usage);
  OutcomePrinter& printer = run.printer;
  RequestRunner runner(run.dialogue, printer);
  TypedLineReader reader(in, kLongestLine);
  bool allAnswered = true;
  while (const auto request = reader.Next()) {
    const std::string_view text = Trimmed(request->typed);
    if (text.empty() || text.front() == '#') continue;
    printer.SetErrorPrefix("line " + std::to_string(reader.count()) + ": ");
    if (request->cut) {
      printer.Error("the request is longer than the " + std::to_string(kLongestLine) +
                    " characters a line of the dialogue may hold");
      allAnswered = false;
      continue;
    }
    const RequestResult result = runner.Answer({std::string(reader.utf8())});
    if (result.usage) printer.Error(*result.usage);
    allAnswered = result.answered && allAnswered;
  }
  return allAnswered ? 0 : 1;
}

int RunPlainScript(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  ScreenlessRun run(line, out, err);
  if (run.usage) return UsageError(err, *run.usage);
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
    auto next = reader.Next();
    if (!next) return std::nullopt;
    return std::move(next->typed);
  });
  flush();
  if (collector.targetPending) {
    printer.Error("the input ended before the last request's CONVERT TO? was answered");
    allAnswered = false;
  }
  return allAnswered ? 0 : 1;
}

}  // namespace tambrell
