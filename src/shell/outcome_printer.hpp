// What a request came to, written as plain lines: answers on standard
// output, failures and notes on standard error, each as "tambrell: " and
// the message.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/request_outcome.hpp"
#include "shell/written_digits.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// A row of the screen (code page 437) as a line: UTF-8, without its
// trailing blanks.
std::string LineOf(std::string_view cp437);

class OutcomePrinter {
 public:
  struct Form {
    bool terse = false;    // only the numbers
    bool verbose = false;  // an answer's quantity and target rows first
    int digits = kDefaultDigits;  // significant digits of the numbers written here
  };
  OutcomePrinter(std::FILE* out, std::FILE* err, Form form) : out_(out), err_(err), form_(form) {}

  // The line of a batch that the errors from now on are about ("line N: "
  // after "tambrell: "); 0 for none.
  void SetErrorLine(std::size_t line) { errorLine_ = line; }

  // Writes one outcome; false for a failure. `toScale` picks the one value
  // that a terse temperature prints; `suggestion`, when there is one, is
  // what a failure suggests instead of the spellings nearest to its term.
  bool Print(const RequestOutcome& outcome, const UnitDatabase& units,
             std::optional<TemperatureScale> toScale = std::nullopt,
             const std::optional<std::string>& suggestion = std::nullopt);
  void Notes(const std::vector<std::string>& notes);
  // One line on standard output, and a number as the command line writes it.
  void Output(const std::string& text);
  // A row of the screen on standard output, as LineOf gives it.
  void OutputRow(std::string_view cp437);
  std::string Number(double value) const;
  const Form& form() const { return form_; }
  // One message line on standard error.
  void Error(const std::string& message);

 private:
  bool Failure(const RequestOutcome& outcome, const UnitDatabase& units, const std::optional<std::string>& suggestion);

  std::FILE* out_;
  std::FILE* err_;
  Form form_;
  std::size_t errorLine_ = 0;
};

}  // namespace tambrell
