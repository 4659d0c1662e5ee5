// Every refusal of a request comes to one failure outcome, and the dialogue
// then goes on where it should: the same question again after a negative
// sign or a prefix at the target, a new request after any other refusal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/screenless_dialogue.hpp"
#include "support/screenless_outcomes.hpp"

namespace tambrell {
namespace {

using testing::OutcomesOf;

TEST(Refusals, EachIsOneFailureAndTheDialogueGoesOnWhereItShould) {
  struct Case {
    std::vector<std::string> lines;
    std::string firstRow;  // the failure's first message row
    // What the request came to after the refusal: INCHES answers only as
    // a target, so after a refused target an answer means "CONVERT TO?"
    // was asked again, and an input error (no blank and units) a new request.
    OutcomeKind then;
  };
  const std::vector<Case> cases = {
      {{"-5 FEET", "5 FEET", "INCHES"}, "Negative sign not supported except concerning temperatures!",
       OutcomeKind::Answer},
      {{"5 FEET", "5 INCHES", "INCHES"}, " A numeric prefix is not allowed; if required, use a metric prefix.",
       OutcomeKind::Answer},
      {{"5 FEET", "+INCHES", "INCHES"}, "A sign prefix is not allowed.", OutcomeKind::Answer},
      {{"5 FEET", "-INCHES", "INCHES"}, "A sign prefix is not allowed.", OutcomeKind::Answer},
      {{"5 FEET", "SECONDS", "INCHES"}, "DISTANCE Dimension incompatibility                 ",
       OutcomeKind::Failure},
      {{"5 FEET", "JUNK", "INCHES"}, "Undefined prefix OR unit within last input ` ... ?JUNK? ...'",
       OutcomeKind::Failure},
      {{"5 JUNK", "INCHES"}, "Undefined prefix OR unit within last input ` ... ?JUNK? ...'", OutcomeKind::Failure},
      {{"1/0 FEET", "INCHES"}, "OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;", OutcomeKind::Failure},
      {{"(2 FEET", "INCHES"}, "", OutcomeKind::Failure},  // the pairing row
      {{"0 FEET", "INCHES"}, "", OutcomeKind::Failure},   // the numeric-input message
      {{"5", "INCHES"}, "", OutcomeKind::Failure},        // the input-error screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front() + " / " + c.lines[1]);
    const std::vector<RequestOutcome> outcomes = OutcomesOf(c.lines);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].kind, OutcomeKind::Failure);
    ASSERT_FALSE(outcomes[0].message.empty());
    if (!c.firstRow.empty()) {
      EXPECT_EQ(outcomes[0].message.front(), c.firstRow);
    }
    EXPECT_EQ(outcomes[1].kind, c.then);
  }
}

TEST(Refusals, CarryWhatTheCommandLineQuotes) {
  const std::vector<RequestOutcome> unknown = OutcomesOf({"5 KILOJUNK"});
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].unknownTerm, "JUNK");
  EXPECT_EQ(unknown[0].typedTerm, "KILOJUNK");

  const std::vector<RequestOutcome> syntax = OutcomesOf({"5FEET"});
  ASSERT_EQ(syntax.size(), 1u);
  EXPECT_EQ(syntax[0].inputErrorIn, "5FEET");

  const std::vector<RequestOutcome> twoDimensions = OutcomesOf({"5 FEET", "KILOGRAMS"});
  ASSERT_EQ(twoDimensions.size(), 1u);
  EXPECT_EQ(twoDimensions[0].message,
            (std::vector<std::string>{"DISTANCE Dimension incompatibility                 ",
                                      "MASS Dimension incompatibility                 "}));
}

}  // namespace
}  // namespace tambrell
