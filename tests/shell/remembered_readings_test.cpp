// A script line read from the memo of an earlier line of its shape makes the
// request it makes when read afresh, whatever the digits of its number.
#include "shell/remembered_readings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tambrell {
namespace {

// Lines of every kind that begins with a number, and refusals, each with
// "N" where the number goes.
const char* const kTemplates[] = {
    "N km miles",
    "N KILO_METRES PER HOUR to METRES PER SECOND",
    "N km/h m/s",
    "N m³ ft³",
    "N\tkm miles",
    "N feet feet;inches",
    "N ft 10 in cm",
    "N ft 10 in feet;inches",
    "N lb 3 oz grams",
    "N C",
    "N C F",
    "N °F K",
    "N km",
    "N gallons litres",
    "N km F",           // a quantity that is no temperature: refused
    "N degrees C F",    // a temperature with extra words: refused
    "N ms kt",          // a symbol of two units: refused
    "N km kg",          // read, then failed by the dialogue
    "N 1,5 m",          // a number the cleaning would change, not the leading one
    "N",                // no blank after the number: read afresh
};

// Pairs of numbers of one shape: one digit or many, with a point or not,
// the digits of a singular and of a zero among them.
const char* const kNumbers[][2] = {
    {"1", "7"}, {"0", "2"}, {"10", "99"}, {"1.5", "0.0"}, {"123.25", "900.01"}, {"1", "0"},
};

std::string WithNumber(std::string text, const std::string& number) {
  const std::size_t at = text.find('N');
  return text.replace(at, 1, number);
}

TEST(RememberedReadings, ALineOfAShapeReadBeforeMakesTheRequestItMakesAfresh) {
  for (const char* line : kTemplates) {
    for (const auto& pair : kNumbers) {
      RememberedReadings readings;
      const std::string first = WithNumber(line, pair[0]);
      const std::string second = WithNumber(line, pair[1]);
      SCOPED_TRACE(first + " then " + second);
      EXPECT_EQ(readings.Read(first), ReadRequest({first}));
      EXPECT_EQ(readings.Read(second), ReadRequest({second}));
      EXPECT_EQ(readings.Read(first), ReadRequest({first}));
    }
  }
}

TEST(RememberedReadings, ManyShapesStillReadAsAfresh) {
  // More shapes than are kept: the memo starts again and every line still
  // reads as it does alone.
  RememberedReadings readings;
  for (int round = 0; round < 2; ++round) {
    for (int length = 1; length <= 300; ++length) {
      const std::string line = std::string(static_cast<std::size_t>(length % 40 + 1), '4') + " km " +
                               (length % 2 == 0 ? "miles" : "feet") + std::string(static_cast<std::size_t>(length / 40), ' ');
      ASSERT_EQ(readings.Read(line), ReadRequest({line})) << line;
    }
  }
}

}  // namespace
}  // namespace tambrell
