// The number part of a quantity line: left-to-right evaluation without
// precedence, bracket groups replaced in the line, pairing errors and faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "engine/engine.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell {
namespace {

using testing::RowUtf8;
using testing::ScriptedConsole;

constexpr const char* kPairingMessage =
    "ERROR! ... Parentheses (), brackets[] or braces {} are not properly paired.";

class EvaluateNumberTest : public ::testing::Test {
 protected:
  // Evaluates `line` in place and returns the value.
  double Evaluate(std::string& line) {
    bool pairingError = false;
    return EvaluateNumber(line, pairingError);
  }
  const Screen& screen() const { return sc_.console.screen(); }

  ScriptedConsole sc_;
};

struct Case {
  const char* line;
  double value;
  const char* lineAfter;  // the line as the evaluation leaves it
};

TEST_F(EvaluateNumberTest, OperatorsApplyLeftToRightWithoutPrecedence) {
  const Case cases[] = {
      {"62", 62, "62"},
      {".306", 0.306, ".306"},
      {"1D-3", 0.001, "1D-3"},
      {"+5", 5, "+5"},
      {"2+3*4", 20, "2+3*4"},
      {"2*3.5", 7, "2*3.5"},
      {"3/4", 0.75, "3/4"},
      {"2^3^2", 64, "2^3^2"},
      {"1.5d3", 1500, "1.5d3"},
      // The sign of an exponent is not an operator; "E" is rewritten as "D".
      {"1.5E3", 1500, "1.5D3"},
      {"1.5e+3*2", 3000, "1.5D+3*2"},
      {"1E-3*2", 0.002, "1D-3*2"},
      // An operand carries its own sign, point and exponent.
      {"2--3", 5, "2--3"},
      {"10/-4", -2.5, "10/-4"},
      {"3*.5", 1.5, "3*.5"},
      {"2^1D1", 1024, "2^1D1"},
      {"2^-1", 0.5, "2^-1"},
      {"2^+3", 8, "2^+3"},
      {"2*-3", -6, "2*-3"},
      {"2*+3", 6, "2*+3"},
      // What follows the first blank is the units and is never read.
      {"2+3 4 FEET", 5, "2+3 4 FEET"},
      {"62 MILES PER HOUR", 62, "62 MILES PER HOUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    EXPECT_DOUBLE_EQ(Evaluate(line), c.value);
    EXPECT_EQ(line, c.lineAfter);
  }
}

TEST_F(EvaluateNumberTest, IntegerDivisionRoundsBothOperandsHalvesToEvenAndTruncates) {
  const Case cases[] = {
      {"7\\2", 3, ""},
      {"7\\2.5", 3, ""},  // 2.5 rounds to 2
      {"7\\3.5", 1, ""},  // 3.5 rounds to 4
      {"2.5\\1", 2, ""},
      {"3.5\\1", 4, ""},
      {"-2.5\\1", -2, ""},
      {"-7\\2", -3, ""},  // truncated towards zero
      {"9\\-2", -4, ""},
      {"2147483646.5\\1", 2147483646, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    EXPECT_EQ(Evaluate(line), c.value);
  }
}

TEST_F(EvaluateNumberTest, ZeroResultFallsBackToTheLeadingNumber) {
  const Case cases[] = {
      {"5-5", 5, ""}, {"1\\2", 1, ""}, {"3*0", 3, ""}, {"0", 0, ""},
      {"0*7", 0, ""}, {"?", 0, ""},    {"", 0, ""},    {"(2-2)*5", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    EXPECT_EQ(Evaluate(line), c.value);
  }
}

TEST_F(EvaluateNumberTest, BracketGroupsAreReplacedInTheLineByTheirValue) {
  const Case cases[] = {
      {"(2+3)*4", 20, "5*4"},
      {"2*(3+4)^2 METRES", 196, "2*7^2 METRES"},
      {"(2 + 3) METRES", 5, "5 METRES"},
      {"(2 )", 2, "2"},
      {"(2-5)", -3, "-3"},
      {"((2))", 2, "2"},
      {"{[(1+1)*2]+1}", 5, "5"},
      // A group's value goes on with 15 significant digits only.
      {"[1/3]^2", 0.333333333333333 * 0.333333333333333, ".333333333333333^2"},
      {"(1D20*1.5)*2", 3e20, "1.5D+20*2"},
      // Adjacent groups become adjacent digits.
      {"(2)(3)", 23, "23"},
      // Brackets of another kind are passed over while looking back, and
      // vanish with the group that encloses them.
      {"[(2]", 0, "0"},
      // The pass runs over the units too.
      {"5 FEET (2)", 5, "5 FEET 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    EXPECT_DOUBLE_EQ(Evaluate(line), c.value);
    EXPECT_EQ(line, c.lineAfter);
    EXPECT_EQ(RowUtf8(screen(), 1), "") << "nothing is printed";
  }
}

TEST_F(EvaluateNumberTest, UnpairedBracketsPrintTheMessageAndGiveZero) {
  const char* const lines[] = {
      "()", "(2]", "[2)", "(2", "2)", ")2", "(2+3))", "{2+3", "5 FEET (", "5 FEET )",
  };
  for (const char* text : lines) {
    SCOPED_TRACE(text);
    std::string line = text;
    bool pairingError = false;
    EXPECT_EQ(EvaluateNumber(line, pairingError), 0);
    EXPECT_TRUE(pairingError);
    EXPECT_EQ(Utf8Of(PairingErrorMessage()), kPairingMessage);
  }
}

TEST_F(EvaluateNumberTest, ArithmeticFaultsAreRaised) {
  struct FaultCase {
    const char* line;
    FaultKind kind;
  };
  const FaultCase cases[] = {
      {"2/0", FaultKind::DivisionByZero},
      {"2\\0", FaultKind::DivisionByZero},
      {"2\\0.4", FaultKind::DivisionByZero},  // the divisor rounds to 0
      {"(1/0)", FaultKind::DivisionByZero},
      {"0^-1", FaultKind::DivisionByZero},
      {"(0-8)^.5", FaultKind::Domain},
      {"1D308*10", FaultKind::Overflow},
      {"1D308+1D308", FaultKind::Overflow},
      {"10^400", FaultKind::Overflow},
      {"1D400", FaultKind::Overflow},  // too large to read
      {"3000000000\\2", FaultKind::IntegerRange},
      {"2\\3000000000", FaultKind::IntegerRange},
      {"2147483647.5\\1", FaultKind::IntegerRange},  // the half rounds up to 2^31
      {"(0-2147483648)\\(0-1)", FaultKind::Overflow},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    try {
      Evaluate(line);
      ADD_FAILURE() << "no fault raised";
    } catch (const FaultSignal& fault) {
      EXPECT_EQ(fault.kind, c.kind);
    }
  }
}

// Any bytes at all: the evaluation ends, with a value or a fault, and deep
// nesting is resolved without trouble.
TEST_F(EvaluateNumberTest, SurvivesArbitraryInput) {
  std::string deep = std::string(500, '(') + "1" + std::string(500, ')');
  EXPECT_EQ(Evaluate(deep), 1);
  EXPECT_EQ(deep, "1");

  std::mt19937 random(20240611);
  const std::string alphabet = "{[()]}0123456789.dDeE^*/\\+- ?&H";
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 5000; ++round) {
    std::string line;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      line += round % 4 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    }
    SCOPED_TRACE(line);
    try {
      bool pairingError = false;
      EvaluateNumber(line, pairingError);
    } catch (const FaultSignal&) {
    }
  }
}

}  // namespace
}  // namespace tambrell
