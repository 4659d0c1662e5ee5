#include "shell/notation.hpp"

#include <algorithm>
#include <array>

#include "console/ascii.hpp"

namespace tambrell {
namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Where a term stands: in the numerator, or after a PER typed as a word (the
// dialogue then reads every later term as a divisor), or after a slash or
// a symbol that divides, whose reach a reader could take either way.
enum class Divisor : std::uint8_t { None, AfterPer, AfterSlash };

// The terms of `text` and the blanks between them, each in turn.
template <typename Step>
void EachTerm(std::string_view text, std::string& out, Step step) {
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == ' ') {
      out.push_back(' ');
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (!step(text.substr(at, end - at))) return;
    at = end;
  }
}

struct SignWord {
  std::string_view sign;
  std::string_view written;
};
constexpr SignWord kScaleSigns[] = {{"°C", "C"}, {"℃", "C"}, {"°F", "F"}, {"℉", "F"}};
constexpr SignWord kLetterSigns[] = {
    {"μ", "µ"},  // the Greek mu as the micro sign
    {"\u2126", "Ω"},  // the ohm sign as the Greek omega
    {"\u212B", "Å"},  // the angstrom sign as the letter
};
constexpr std::array<std::string_view, 11> kSuperscripts = {"⁰", "¹", "²", "³", "⁴", "⁵",
                                                            "⁶", "⁷", "⁸", "⁹", "⁻"};
constexpr std::string_view kPowerDigits = "0123456789-";

// The superscript at `at`, as its index in kSuperscripts.
std::optional<std::size_t> SuperscriptAt(std::string_view text, std::size_t at) {
  for (std::size_t i = 0; i < kSuperscripts.size(); ++i) {
    if (text.substr(at).starts_with(kSuperscripts[i])) return i;
  }
  return std::nullopt;
}

// A number of plain digits, with at most one decimal point.
bool IsDigitsNumber(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The marks of feet and of inches, each as ASCII and as the prime sign.
constexpr std::array<std::string_view, 2> kFootMarks = {"'", "\u2032"};
constexpr std::array<std::string_view, 2> kInchMarks = {"\"", "\u2033"};

std::string WordSignsAsTyped(std::string_view word) {
  if (const auto marks = FeetAndInchesMarks(word)) return marks->feet + "'" + marks->inches + "\"";
  for (const SignWord& scale : kScaleSigns) {
    if (word == scale.sign) return std::string(scale.written);
  }
  std::string out;
  bool inPower = false;
  for (std::size_t at = 0; at < word.size();) {
    if (const auto superscript = SuperscriptAt(word, at)) {
      // A power follows a unit, never a digit: "10²" is left to the number.
      const bool afterUnit = !out.empty() && !(out.back() >= '0' && out.back() <= '9' && !inPower);
      if (afterUnit) {
        if (!inPower) out.push_back('^');
        inPower = true;
        out.push_back(kPowerDigits[*superscript]);
        at += kSuperscripts[*superscript].size();
        continue;
      }
    }
    inPower = false;
    bool replaced = false;
    for (const SignWord& letter : kLetterSigns) {
      if (word.substr(at).starts_with(letter.sign)) {
        out.append(letter.written);
        at += letter.sign.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out.push_back(word[at++]);
  }
  return out;
}

// Whether `term` is names joined by stars ("N*m", "kW*h"): each part begins
// with a letter.
bool IsStarBetweenUnits(std::string_view term) {
  if (term.find('*') == std::string_view::npos) return false;
  for (std::size_t start = 0; start <= term.size();) {
    const std::size_t end = std::min(term.find('*', start), term.size());
    const char first = end == start ? '\0' : term[start];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<FeetAndInches> FeetAndInchesMarks(std::string_view word) {
  for (const std::string_view inch : kInchMarks) {
    if (!word.ends_with(inch)) continue;
    const std::string_view marked = word.substr(0, word.size() - inch.size());
    for (const std::string_view foot : kFootMarks) {
      const std::size_t at = marked.find(foot);
      if (at == std::string_view::npos) continue;
      const std::string_view feet = marked.substr(0, at);
      const std::string_view inches = marked.substr(at + foot.size());
      if (IsDigitsNumber(feet) && IsDigitsNumber(inches)) return FeetAndInches{std::string(feet), std::string(inches)};
    }
  }
  return std::nullopt;
}

NotationReading ReadNotation(std::string_view unitsText, const UsualSymbolTable& symbols) {
  NotationReading reading;
  Divisor divisor = Divisor::None;
  EachTerm(unitsText, reading.text, [&](std::string_view term) {
    // Units multiply side by side; a star between them is an unknown unit to
    // the dialogue, and is better shown the way to write it. (A star between
    // parts of a number expression is the dialogue's to read.)
    if (IsStarBetweenUnits(term)) {
      std::string sideBySide(term);
      std::replace(sideBySide.begin(), sideBySide.end(), '*', ' ');
      reading.refusal = Quoted(term) + " multiplies with *: write the units side by side (" + sideBySide + ")";
      return false;
    }
    if (EqualsUpper(term, "PER")) {
      if (divisor == Divisor::None) divisor = Divisor::AfterPer;
      reading.text.append(term);
      return true;
    }
    const SymbolTermReading symbol = ReadSymbolTerm(symbols, term);
    if (!symbol.refusal.empty()) {
      reading.refusal = symbol.refusal;
      return false;
    }
    const bool divides = symbol.hasSlash || symbol.isQuotient;
    if (divides && divisor != Divisor::None) {
      reading.refusal = Quoted(term) + " divides after a PER or a slash, which could be read two ways: write "
                                      "each divisor after one slash (m/s/s) or after one PER";
      return false;
    }
    if (!divides && divisor == Divisor::AfterSlash) {
      reading.refusal = Quoted(term) + " follows a slash, which could be read two ways: write it before the "
                                      "slash to multiply, or after a slash of its own to divide (J/kg/K)";
      return false;
    }
    if (divides) divisor = Divisor::AfterSlash;
    if (symbol.rewritten) reading.rewritten.push_back({std::string(term), symbol.text});
    reading.text.append(symbol.text);
    return true;
  });
  return reading;
}

NotationReading ReadQuantityNotation(std::string_view quantity, const UsualSymbolTable& symbols) {
  const std::size_t first = quantity.find_first_not_of(' ');
  if (first == std::string_view::npos) return {std::string(quantity), std::nullopt, {}};
  const std::size_t numberEnd = std::min(quantity.find(' ', first), quantity.size());
  NotationReading reading = ReadNotation(quantity.substr(numberEnd), symbols);
  reading.text.insert(0, quantity.substr(0, numberEnd));
  return reading;
}

std::string SignsAsTyped(std::string_view utf8) {
  // Every sign written otherwise is beyond ASCII.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(utf8);
  }
  std::string out;
  EachTerm(utf8, out, [&](std::string_view word) {
    out.append(WordSignsAsTyped(word));
    return true;
  });
  return out;
}

}  // namespace tambrell
