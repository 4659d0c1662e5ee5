// The number part of a quantity line: plain numbers, fractions and
// expressions with ^ * / \ + - and three kinds of brackets.
//
// Evaluation works on the line itself. Every bracketed group is evaluated and
// replaced in the line by the shortest text of its value; the bracket-free
// rest is then evaluated strictly left to right, each operator applying to
// the value accumulated so far (there is no precedence).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "engine/checked_math.hpp"
#include "engine/engine.hpp"

namespace tambrell {
namespace {

constexpr auto kPairingError =
    Cp("ERROR! ... Parentheses (), brackets[] or braces {} are not properly paired.");

// ---------------------------------------------------------------------------
// The left-to-right rule.

enum class Operation { Power, Multiply, Divide, IntegerDivide, Subtract, Add };

double Apply(Operation operation, double accumulator, double operand) {
  switch (operation) {
    case Operation::Power: return checked::Power(accumulator, operand);
    case Operation::Multiply: return checked::Multiply(accumulator, operand);
    case Operation::Divide: return checked::Divide(accumulator, operand);
    case Operation::IntegerDivide: return checked::IntegerDivide(accumulator, operand);
    case Operation::Subtract: return checked::Subtract(accumulator, operand);
    case Operation::Add: return checked::Add(accumulator, operand);
  }
  return accumulator;
}

enum class Action {
  ExponentLetterE,  // becomes "D" in the text, then as ExponentLetterD
  ExponentLetterD,  // the exponent's sign that follows is not an operator
  SignedOperator,   // "^+", "^-", "*+", "*-": the operand follows both characters
  Operator,         // the operand follows the operator
};

struct OperatorRule {
  std::string_view pattern;  // matched at the scan position
  Action action;
  Operation operation = Operation::Add;
  double operandSign = +1;
};

// Read in order; the first rule whose pattern stands at the position applies.
// Any other character (digits, ".", "?") does nothing.
constexpr OperatorRule kOperatorRules[] = {
    {"e", Action::ExponentLetterE},
    {"E", Action::ExponentLetterE},
    {"d", Action::ExponentLetterD},
    {"D", Action::ExponentLetterD},
    {"^+", Action::SignedOperator, Operation::Power, +1},
    {"^-", Action::SignedOperator, Operation::Power, -1},
    {"*+", Action::SignedOperator, Operation::Multiply, +1},
    {"*-", Action::SignedOperator, Operation::Multiply, -1},
    {"^", Action::Operator, Operation::Power},
    {"*", Action::Operator, Operation::Multiply},
    {"/", Action::Operator, Operation::Divide},
    {"\\", Action::Operator, Operation::IntegerDivide},
    {"-", Action::Operator, Operation::Subtract},
    {"+", Action::Operator, Operation::Add},
};

// The characters that begin a pattern: the scan passes over any other
// character (most of a number) without trying the rules.
constexpr std::array<bool, 256> kPatternStarts = [] {
  std::array<bool, 256> starts{};
  for (const OperatorRule& rule : kOperatorRules) starts[static_cast<unsigned char>(rule.pattern.front())] = true;
  return starts;
}();

const OperatorRule* RuleAt(std::string_view rest) {
  if (!kPatternStarts[static_cast<unsigned char>(rest.front())]) return nullptr;
  for (const OperatorRule& rule : kOperatorRules) {
    if (rest.starts_with(rule.pattern)) return &rule;
  }
  return nullptr;
}

// A character that would begin an operand ("*", "+", ",", "-", ".", "/"):
// right after an operator it belongs to the operand, not to the rule scan.
bool BeginsOperand(char c) { return c >= 42 && c <= 47; }

// The expression is the text up to the first blank after its first
// character; what follows the blank (the units) is never read.
std::size_t ExpressionEnd(std::string_view text) {
  const std::size_t blank = text.find(' ', 1);
  return blank == std::string_view::npos ? text.size() : blank;
}

// Evaluates `text[0, end)` left to right. Exponent letters "e"/"E" that the
// scan meets are rewritten as "D" in `text`.
double EvaluateLeftToRight(std::string& text, std::size_t end) {
  const std::string_view expression = std::string_view(text).substr(0, end);
  double accumulator = TextToNumber(expression);
  for (std::size_t i = 1; i < end; ++i) {
    const OperatorRule* rule = RuleAt(expression.substr(i));
    if (rule == nullptr) continue;
    switch (rule->action) {
      case Action::ExponentLetterE:
        text[i] = 'D';
        ++i;
        break;
      case Action::ExponentLetterD:
        ++i;
        break;
      case Action::SignedOperator:
        accumulator = Apply(rule->operation, accumulator,
                            rule->operandSign * TextToNumber(expression.substr(i + 2)));
        ++i;
        break;
      case Action::Operator:
        accumulator = Apply(rule->operation, accumulator, TextToNumber(expression.substr(i + 1)));
        if (i + 1 < end && BeginsOperand(expression[i + 1])) ++i;
        break;
    }
  }
  return accumulator;
}

// ---------------------------------------------------------------------------
// The bracket pass.

char OpeningFor(char closing) {
  switch (closing) {
    case ']': return '[';
    case ')': return '(';
    default: return '{';
  }
}

bool IsOpening(char c) { return c == '[' || c == '(' || c == '{'; }
bool IsClosing(char c) { return c == ']' || c == ')' || c == '}'; }

// Replaces the bracketed groups of `line`, leftmost closing bracket first,
// until none is left. Returns false on a pairing error. Every replacement
// removes two bracket characters and adds none, so the pass ends after at
// most half as many rounds as the line has brackets.
bool ResolveBrackets(std::string& line) {
  for (;;) {
    std::size_t close = 1;  // the first character is never a group's end
    while (close < line.size() && !IsClosing(line[close])) ++close;
    if (close >= line.size()) break;

    // Looking back from the second-last character before the closing bracket
    // (the last one is never examined) for the first opening bracket of the
    // same kind; brackets of other kinds on the way are passed over.
    const char opening = OpeningFor(line[close]);
    std::size_t open = std::string::npos;
    for (std::size_t k = close - 1; k-- > 0;) {
      if (line[k] == opening) {
        open = k;
        break;
      }
    }
    if (open == std::string::npos) return false;

    // The content loses the blanks that the look-back met; the character just
    // before the closing bracket is kept as it is.
    std::string content;
    for (std::size_t k = open + 1; k + 1 < close; ++k) {
      if (line[k] != ' ') content += line[k];
    }
    content += line[close - 1];

    const double value = EvaluateLeftToRight(content, ExpressionEnd(content));
    std::string replacement = NumberToText(value);
    if (!replacement.empty() && replacement.front() == ' ') replacement.erase(0, 1);
    line.replace(open, close - open + 1, replacement);
  }
  // No closing bracket was found from the second character on: any bracket
  // still in the line has lost its partner.
  return std::none_of(line.begin(), line.end(), [](char c) { return IsOpening(c) || IsClosing(c); });
}

}  // namespace

std::string_view PairingErrorMessage() { return kPairingError; }

double EvaluateNumber(std::string& line, bool& pairingError) {
  pairingError = !ResolveBrackets(line);
  if (pairingError) return 0;
  const std::size_t end = ExpressionEnd(line);
  const double value = EvaluateLeftToRight(line, end);
  if (value != 0) return value;
  // A result of exactly 0 falls back to the leading number: 5-5 gives 5 and
  // 1\2 gives 1, while 0 and 0*5 stay 0.
  return TextToNumber(std::string_view(line).substr(0, end));
}

}  // namespace tambrell
