#include "shell/written_number.hpp"

#include <algorithm>
#include <iterator>

#include "console/control_flow.hpp"
#include "console/number_text.hpp"
#include "console/typed_reply.hpp"
#include "dialogue/session.hpp"
#include "engine/engine.hpp"
#include "shell/written_digits.hpp"

namespace tambrell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsOperatorOrBracket(char c) {
  return std::string_view("^*/\\+-([{)]}").find(c) != std::string_view::npos;
}

std::size_t DigitsFrom(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// Whether the digits and commas of `run` are groups of three after a first
// group of one to three digits.
bool IsGroupedRun(std::string_view run) {
  const std::size_t first = run.find(',');
  if (first == std::string_view::npos || first == 0 || first > 3) return false;
  for (std::size_t at = first; at < run.size(); at += 4) {
    if (run[at] != ',' || DigitsFrom(run, at + 1) != at + 4) return false;
  }
  return true;
}

// The characters of the number set that the dialogue keeps of `word`.
std::string Kept(std::string_view word) {
  std::string kept;
  for (const char c : word) {
    if (IsNumberPartOnly(std::string_view(&c, 1))) kept.push_back(c);
  }
  return kept;
}

// Where the numbers of a cleaned number part stop being read as written:
// the number as far as the dialogue reads it, and the whole of it.
struct CutNumber {
  std::string read;
  std::string written;
};

// The numbers of `part` each read to their end ([digits] [. digits]
// [exponent letter [sign] digits]), joined by operators and brackets; the
// first one that is not, if any.
std::optional<CutNumber> FirstCutNumber(std::string_view part) {
  for (std::size_t pos = 0; pos < part.size();) {
    const char c = part[pos];
    if (IsOperatorOrBracket(c)) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    if (IsDigit(c) || c == '.') {
      pos = DigitsFrom(part, pos);
      if (pos < part.size() && part[pos] == '.') pos = DigitsFrom(part, pos + 1);
      if (pos < part.size() && IsExponentLetter(part[pos])) {
        std::size_t digits = pos + 1;
        if (digits < part.size() && IsSign(part[digits])) ++digits;
        if (digits < part.size() && IsDigit(part[digits])) pos = DigitsFrom(part, digits);
      }
      if (pos == part.size() || IsOperatorOrBracket(part[pos])) continue;
    }
    // What follows cannot continue a number, or a letter or "?" stands
    // where a number should begin.
    std::size_t end = pos;
    while (end < part.size() && !IsOperatorOrBracket(part[end])) ++end;
    return CutNumber{std::string(part.substr(start, pos - start)), std::string(part.substr(start, end - start))};
  }
  return std::nullopt;
}

}  // namespace

std::string WithoutGrouping(std::string_view word) {
  std::string text(word.substr(0, 1));
  for (const char c : word.substr(std::min<std::size_t>(1, word.size()))) {
    if (c != '_') text.push_back(c);
  }
  std::string result;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = pos;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == ',')) ++end;
    if (end == pos) {
      result.push_back(text[pos++]);
      continue;
    }
    const std::string_view run = std::string_view(text).substr(pos, end - pos);
    const bool afterPoint = pos > 0 && text[pos - 1] == '.';
    if (!afterPoint && IsGroupedRun(run)) {
      std::remove_copy(run.begin(), run.end(), std::back_inserter(result), ',');
    } else {
      result.append(run);
    }
    pos = end;
  }
  return result;
}

std::optional<std::string> NumberPartRefusal(std::string_view word) {
  const std::string grouped = WithoutGrouping(word);
  const std::string kept = Kept(grouped);
  if (kept != grouped) {
    const std::string quoted = "'" + std::string(word) + "'";
    if (kept.empty() || kept.find_first_of("0123456789") == std::string::npos) {
      return quoted + " is not a number: WHAT begins with its number and a blank (tambrell 10 km miles)";
    }
    std::string pointed = grouped;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (pointed != grouped && Kept(pointed) == pointed && !FirstCutNumber(pointed)) {
      return quoted + " would be read as " + kept + ": write " + pointed + " or " + kept;
    }
    return quoted + " would be read as " + kept + ": write " + kept + " if that is meant";
  }
  if (const auto cut = FirstCutNumber(grouped)) {
    const std::string quoted = "'" + std::string(word) + "'";
    const std::string shown = cut->written == grouped ? quoted : "'" + cut->written + "' in " + quoted;
    if (cut->read.empty()) return shown + " is not written as a number: write the number with digits";
    return shown + " would be read as " + cut->read + ": write one number";
  }
  return std::nullopt;
}

std::optional<std::string> QuantityLineAsRead(std::string_view quantity) {
  std::string typed(quantity);
  DropUnderscores(typed);
  return QuantityLineOf(typed);
}

std::optional<std::string> ZeroNumberRefusal(std::string_view word, std::string_view quantity) {
  // Only an expression can come to 0 otherwise than written.
  if (word.find_first_of("^*/\\+-", 1) == std::string_view::npos) return std::nullopt;
  const auto line = QuantityLineAsRead(quantity);
  if (!line) return std::nullopt;
  try {
    // The value as the dialogue finds it, and again with a 0 added in
    // front, which gives the same value but 0 for a value of 0.
    bool pairingError = false;
    std::string read = "0+" + *line;
    if (EvaluateNumber(read, pairingError) != 0 || pairingError) return std::nullopt;
    read.assign(*line);
    const double value = EvaluateNumber(read, pairingError);
    if (value == 0) return std::nullopt;  // the dialogue refuses a 0 itself
    return "'" + std::string(word) + "' comes to 0, which the dialogue would read as " + GeneralText(value, kDefaultDigits) +
           ": a quantity's number is not 0";
  } catch (const FaultSignal&) {
    return std::nullopt;  // the dialogue reports the fault itself
  }
}

bool IsLoneNumber(std::string_view word) {
  const std::string grouped = WithoutGrouping(word);
  return IsNumberPartOnly(grouped) && grouped.find_first_of("0123456789") != std::string::npos;
}

std::optional<std::string> PlainNumber(std::string_view word) {
  std::string number = WithoutGrouping(word);
  std::size_t pos = !number.empty() && IsSign(number[0]) ? 1 : 0;
  const std::size_t mantissa = pos;
  pos = DigitsFrom(number, pos);
  bool digits = pos > mantissa;
  if (pos < number.size() && number[pos] == '.') {
    const std::size_t after = pos + 1;
    pos = DigitsFrom(number, after);
    digits = digits || pos > after;
  }
  if (!digits) return std::nullopt;
  if (pos < number.size() && IsExponentLetter(number[pos])) {
    ++pos;
    if (pos < number.size() && IsSign(number[pos])) ++pos;
    const std::size_t exponent = pos;
    pos = DigitsFrom(number, pos);
    if (pos == exponent) return std::nullopt;
  }
  if (pos != number.size()) return std::nullopt;
  return number;
}

}  // namespace tambrell
