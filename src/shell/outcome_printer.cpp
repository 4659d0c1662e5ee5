#include "shell/outcome_printer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "units/suggestions.hpp"

namespace tambrell {
namespace {

std::string WithoutLeadingBlanks(const std::string& text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

void WriteLine(std::FILE* file, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), file);
  std::fputc('\n', file);
}

// LineOf(cp437) and its line end, written straight to the stream rather
// than built as a text first: answer rows are most of what a long batch
// writes. A run of plain ASCII is the same bytes in both character sets.
void WriteRowLine(std::FILE* file, std::string_view cp437) {
  std::string_view rest = cp437.substr(0, cp437.find_last_not_of(' ') + 1);
  while (!rest.empty()) {
    std::size_t run = 0;
    while (run < rest.size() && rest[run] >= 0x20 && rest[run] < 0x7F) ++run;
    std::fwrite(rest.data(), 1, run, file);
    if (run < rest.size()) {
      const Utf8Glyph& utf8 = kCp437Utf8[static_cast<std::uint8_t>(rest[run])];
      std::fwrite(utf8.bytes, 1, utf8.length, file);
      ++run;
    }
    rest.remove_prefix(run);
  }
  std::fputc('\n', file);
}

}  // namespace

std::string LineOf(std::string_view cp437) {
  // A blank is the same byte in both character sets: the trailing ones go
  // before the rest is converted.
  return Utf8Of(cp437.substr(0, cp437.find_last_not_of(' ') + 1));
}

void OutcomePrinter::Output(const std::string& text) { WriteLine(out_, text); }

void OutcomePrinter::OutputRow(std::string_view cp437) { WriteRowLine(out_, cp437); }

// Zero is written without a sign.
std::string OutcomePrinter::Number(double value) const { return GeneralText(value == 0 ? 0.0 : value, form_.digits); }

void OutcomePrinter::Error(const std::string& message) {
  WriteLine(err_, "tambrell: " + (errorLine_ == 0 ? "" : "line " + std::to_string(errorLine_) + ": ") + message);
}

void OutcomePrinter::Notes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) Error(note);
}

bool OutcomePrinter::Print(const RequestOutcome& outcome, const UnitDatabase& units,
                           std::optional<TemperatureScale> toScale, const std::optional<std::string>& suggestion) {
  switch (outcome.kind) {
    case OutcomeKind::Temperature:
      if (outcome.values.empty()) {
        // Below absolute zero: nothing was converted. The rows keep their
        // alignment.
        for (const PrintedRow& row : outcome.rows) Error(LineOf(row.Text()));
        return false;
      }
      if (form_.terse) {
        if (toScale) {
          Output(Number(TemperatureIn(outcome.scales.front(), outcome.values.front(), *toScale)));
          return true;
        }
        // All four scales on one line.
        std::string line;
        for (const double value : outcome.values) line += (line.empty() ? "" : " ") + Number(value);
        Output(line);
        return true;
      }
      break;
    case OutcomeKind::Answer:
      if (form_.verbose) {
        OutputRow(outcome.quantityRow);
        OutputRow(outcome.targetRow);
      }
      if (form_.terse) {
        for (const double value : outcome.values) Output(Number(value));
        return true;
      }
      break;
    case OutcomeKind::Dimensionality:
    case OutcomeKind::ExchangeRate:
      break;
    case OutcomeKind::Help: {
      bool first = true;
      for (const auto& page : SubjectPages(units, outcome.subject)) {
        if (!first) Output("");
        first = false;
        for (const std::string& row : page) OutputRow(row);
      }
      return true;
    }
    case OutcomeKind::Failure:
      return Failure(outcome, units, suggestion);
    case OutcomeKind::DialogueCommand:
      return true;
  }
  for (const PrintedRow& row : outcome.rows) OutputRow(row.Text());
  return true;
}

bool OutcomePrinter::Failure(const RequestOutcome& outcome, const UnitDatabase& units,
                             const std::optional<std::string>& suggestion) {
  if (!outcome.inputErrorIn.empty()) {
    // The syntax rows keep their indentation, which shows their structure.
    Error("input error in '" + Utf8Of(outcome.inputErrorIn) + "'");
    for (const std::string& row : outcome.message) Error(LineOf(row));
    return false;
  }
  for (const std::string& row : outcome.message) Error(WithoutLeadingBlanks(LineOf(row)));
  std::vector<std::string> nearest;
  if (suggestion) {
    nearest.push_back(*suggestion);
  } else {
    for (const std::string& spelling : SuggestionsFor(units, outcome.unknownTerm, outcome.typedTerm, 3, outcome.wantedDimensions)) {
      nearest.push_back(Utf8Of(spelling));
    }
  }
  if (!nearest.empty()) {
    std::string text = "did you mean: ";
    for (std::size_t i = 0; i < nearest.size(); ++i) text += (i == 0 ? "" : ", ") + nearest[i];
    Error(text + "?");
  }
  return false;
}

}  // namespace tambrell
