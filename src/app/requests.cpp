#include "app/requests.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screenless_dialogue.hpp"
#include "console/ascii.hpp"
#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "units/suggestions.hpp"

namespace tambrell {
namespace {

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string LineOf(std::string_view cp437) { return WithoutTrailingBlanks(Utf8Of(cp437)); }

// Prints what a request came to; returns false for a failure.
class OutcomePrinter {
 public:
  OutcomePrinter(const CommandLine& line, std::FILE* out, std::FILE* err) : line_(line), out_(out), err_(err) {}

  bool Print(const RequestOutcome& outcome, const UnitDatabase& units) {
    switch (outcome.kind) {
      case OutcomeKind::Answer:
      case OutcomeKind::Temperature:
        if (line_.terse) {
          for (const std::string& value : outcome.values) Line(out_, Utf8Of(value));
          return true;
        }
        [[fallthrough]];
      case OutcomeKind::Dimensionality:
      case OutcomeKind::ExchangeRate:
        for (const PrintedRow& row : outcome.rows) Line(out_, LineOf(row.Text()));
        return true;
      case OutcomeKind::Help: {
        bool first = true;
        for (const auto& page : SubjectPages(units, outcome.subject)) {
          if (!first) Line(out_, "");
          first = false;
          for (const std::string& row : page) Line(out_, LineOf(row));
        }
        return true;
      }
      case OutcomeKind::Failure:
        for (const std::string& row : outcome.message) {
          const std::string text = LineOf(row);
          Line(err_, "tambrell: " + text.substr(std::min(text.find_first_not_of(' '), text.size())));
        }
        if (const auto nearest = SuggestionsFor(units, outcome.unknownTerm, outcome.typedTerm);
            !nearest.empty()) {
          std::string text = "tambrell: did you mean: ";
          for (std::size_t i = 0; i < nearest.size(); ++i) text += (i == 0 ? "" : ", ") + Utf8Of(nearest[i]);
          Line(err_, text + "?");
        }
        return false;
      case OutcomeKind::DialogueCommand:
        return true;
    }
    return true;
  }
  void Notes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Line(err_, "tambrell: " + note);
  }

 private:
  static void Line(std::FILE* file, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
  }

  const CommandLine& line_;
  std::FILE* out_;
  std::FILE* err_;
};

int Usage(std::FILE* err, const std::string& message) {
  std::fprintf(err, "tambrell: %s\n%s", message.c_str(), kShortUsage);
  return 2;
}

// The exchange-rate reply the dialogue is given: the option's value, read
// as the question reads a reply, or Enter for the default.
std::optional<std::string> RateReply(const CommandLine& line, std::FILE* err) {
  const std::string rate = TypedFromUtf8(line.rate.value_or(""));
  // The question would ask again for a list, and leave for "/" or "\".
  const std::size_t first = rate.find_first_not_of(' ');
  const bool leaves = first != std::string::npos && (rate[first] == '/' || rate[first] == '\\');
  if (leaves || rate.find(',') != std::string::npos || rate.find('"') != std::string::npos) {
    Usage(err, "the rate is one number, for instance --rate 1.25");
    return std::nullopt;
  }
  return rate;
}

bool IsTo(std::string_view word) { return EqualsUpper(word, "TO"); }

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += (i == from ? "" : " ") + words[i];
  return text;
}

// The words of the operands: each operand is a word, and a single operand
// is split at its blanks.
std::vector<std::string> OperandWords(const std::vector<std::string>& operands) {
  if (operands.size() != 1) return operands;
  std::vector<std::string> words;
  std::string_view text = operands.front();
  while (true) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find(' '), text.size());
    words.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// Where a lone word TO stands between WHAT and TO, if it does.
std::optional<std::size_t> LoneTo(const std::vector<std::string>& words) {
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    if (IsTo(words[i])) return i;
  }
  return std::nullopt;
}

struct Split {
  std::string what;
  std::string to;
};

// WHAT and TO from the operands: at a lone word TO, else two operands are
// the two, else the last word is TO.
std::optional<Split> SplitOperands(const std::vector<std::string>& operands) {
  const std::vector<std::string> words = OperandWords(operands);
  if (const auto to = LoneTo(words)) return Split{Join(words, 0, *to), Join(words, *to + 1, words.size())};
  if (operands.size() == 2) return Split{operands[0], operands[1]};
  if (words.size() < 2) return std::nullopt;
  return Split{Join(words, 0, words.size() - 1), words.back()};
}

// One request: the quantity, and the target when the dialogue asks for one.
void Request(ScreenlessDialogue& dialogue, const std::string& what, const std::optional<std::string>& to) {
  dialogue.collector = Collector{};
  int given = 0;
  dialogue.Read([&]() -> std::optional<std::string> {
    ++given;
    if (given == 1) return TypedFromUtf8(what);
    if (given == 2 && dialogue.collector.targetAsked && to) return TypedFromUtf8(*to);
    return std::nullopt;
  });
}

}  // namespace

int RunOneShot(const CommandLine& line, std::FILE* out, std::FILE* err) {
  const auto rate = RateReply(line, err);
  if (!rate) return 2;
  const std::vector<std::string>& operands = line.operands;
  ScreenlessDialogue dialogue;
  if (!dialogue.Start(*rate)) return Usage(err, "the rate reply left the program");

  // A line the dialogue answers by itself (a temperature, "?" and units, a
  // help word, the rate reminder) takes every operand; one that asks for a
  // target is split into WHAT and TO, and so is one that fails, whose
  // fault may lie in what was meant as TO.
  Collector& collector = dialogue.collector;
  bool split = LoneTo(OperandWords(operands)).has_value();
  if (!split) {
    Request(dialogue, Join(operands, 0, operands.size()), std::nullopt);
    split = collector.targetAsked || Failed(collector);
  }
  if (split) {
    const auto parts = SplitOperands(operands);
    if (!parts || parts->what.find(' ') == std::string::npos) {
      // Keep the whole line's own failure; else the target is missing.
      if (collector.targetAsked || collector.outcomes.empty()) {
        return Usage(err, "what to convert to is missing (tambrell WHAT TO)");
      }
    } else {
      Request(dialogue, parts->what, parts->to);
      if (!collector.targetAsked && !Failed(collector)) return Usage(err, "'" + parts->what + "' takes no target");
    }
  }

  for (const RequestOutcome& outcome : collector.outcomes) {
    if (outcome.kind == OutcomeKind::DialogueCommand) {
      return Usage(err, "reuse, clear and exit commands only make sense in the dialogue");
    }
  }
  OutcomePrinter printer(line, out, err);
  printer.Notes(collector.notes);
  bool answered = !collector.outcomes.empty();
  for (const RequestOutcome& outcome : collector.outcomes) answered = printer.Print(outcome, dialogue.units()) && answered;
  return answered ? 0 : 1;
}

int RunPlainScript(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  const auto rate = RateReply(line, err);
  if (!rate) return 2;
  ScreenlessDialogue dialogue;
  if (!dialogue.Start(*rate)) return Usage(err, "the rate reply left the program");
  OutcomePrinter printer(line, out, err);
  Collector& collector = dialogue.collector;
  bool allAnswered = true;
  // Outcomes are printed whenever the dialogue reads on, so that the
  // answers of a long script come as they are found.
  auto flush = [&] {
    printer.Notes(collector.notes);
    collector.notes.clear();
    for (const RequestOutcome& outcome : collector.outcomes) {
      allAnswered = printer.Print(outcome, dialogue.units()) && allAnswered;
    }
    collector.outcomes.clear();
    std::fflush(out);
  };
  dialogue.Read([&]() -> std::optional<std::string> {
    flush();
    std::string text;
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') text.push_back(static_cast<char>(c));
    if (c == EOF && text.empty()) return std::nullopt;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return TypedFromUtf8(text);
  });
  flush();
  return allAnswered ? 0 : 1;
}

}  // namespace tambrell
