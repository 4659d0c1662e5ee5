// The program run as a command: one request from its operands, options,
// exit statuses, and scripts on standard input.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell {
namespace {

using testing::CommandRun;
using testing::RunCommand;

// 10 km is 10000 / 1609.344 miles = 6.2137119223733395...
const std::string kTenKmInMiles =
    " RESULT:  6.213 711 922 373 34  Miles, (±Absolutely or effectively so);\n"
    "     or:  6.213 712 E+00  Miles,  (Single Precision);\n"
    "      x:  6.21371192237334 Miles,  (RAW answer!).\n";

struct CommandCase {
  std::vector<std::string> arguments;
  std::string out;  // the whole standard output, or with `outPart` a part of it
  std::string errPart;
  int status;
  bool outPart = false;
};

// Runs each case and compares what it printed and its status.
void ExpectEachCase(std::span<const CommandCase> cases) {
  for (const CommandCase& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
    SCOPED_TRACE(shown);
    const CommandRun run = RunCommand(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.outPart) {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
    if (c.errPart.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
    }
    for (const std::string* text : {&run.out, &run.err}) {
      for (const char byte : *text) EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 && byte != '\n') << int(byte);
    }
  }
}

TEST(CommandLine, AnswersEachFormOfRequestWithItsRowsAndStatus) {
  const CommandCase cases[] = {
      // The operand forms.
      {{"10 km", "miles"}, kTenKmInMiles, "", 0},
      {{"10", "km", "miles"}, kTenKmInMiles, "", 0},
      {{"10", "km", "TO", "miles"}, kTenKmInMiles, "", 0},
      {{"10 km to miles"}, kTenKmInMiles, "", 0},
      {{"62", "miles", "per", "hour", "to", "kilo_metres", "per", "hour"},
       "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!).\n", "", 0, true},
      // A line is not folded at 80 columns, as the screen folds it.
      {{"10 atmospheres", "poundforce per foot^2"},
       " RESULT:   21,162.164 406 362 8  PoundForce PER Feet^2, (±Absolutely or effectively so);\n", "", 0, true},
      // Requests that need no target; a leading minus and a digit is a number.
      {{"-t", "100", "C"}, "100 212 373.15 671.67\n", "", 0},
      {{"-t", "-40", "F"}, "-40 -40 233.15 419.67\n", "", 0},
      {{"? watts"}, "DISTANCE^2 MASS PER TIME^3\n", "", 0},
      {{"?3"}, "VALID METRIC PREFIXES", "", 0, true},
      {{"?E"}, "The SELECTED Exchange Rate was: 1 US_$ = 1.34400 Canadian OR Other Currency.\n", "", 0},
      // Options.
      {{"-t", "10", "km", "miles"}, "6.21371192237334\n", "", 0},
      {{"--terse", "--rate", "2", "1", "usdollar", "candollar"}, "2\n", "", 0},
      {{"-t", "--rate=0", "1", "usdollar", "candollar"}, "1.344\n", "", 0},  // 0 takes the default
      {{"-t", "--", "1", "km", "m"}, "1000\n", "", 0},
      {{"--version"}, "tambrell " TAMBRELL_VERSION "\n", "", 0},
      {{"-h"}, "usage: tambrell [OPTIONS] WHAT [TO]", "", 0, true},
      // Failures: the program's own message on standard error, status 1.
      {{"5 metres", "seconds"}, "", "tambrell: DISTANCE Dimension incompatibility\ntambrell: TIME Dimension incompatibility\n", 1},
      {{"10 blah", "metres"}, "", "tambrell: Undefined prefix OR unit within last input ` ... ?blah? ...'", 1},
      {{"10 secnod", "minutes"}, "", "did you mean: Second", 1},
      {{"5 metre^x", "metre"}, "", "tambrell: Power error in term `metre^x'", 1},
      {{"(2 metre", "metre"}, "", "tambrell: ERROR! ... Parentheses (), brackets[] or braces {} are not properly paired.", 1},
      {{"0 metre", "metre"}, "", "tambrell: A numeric input, NOT 0, is required;", 1},
      {{"1D308 kilometre", "metre"}, "", "tambrell: OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;", 1},
      {{"-5 metre", "metre"}, "", "Negative sign not supported except concerning temperatures!", 1},
      // An ambiguous word takes its question's default and says so.
      {{"-t", "1 barrel", "barrel"}, "1\n", "tambrell: BARREL read as ", 0},
      // Usage errors.
      {{"--bogus"}, "", "tambrell: unknown option '--bogus'", 2},
      {{"="}, "", "only make sense in the dialogue", 2},
      {{"/"}, "", "only make sense in the dialogue", 2},
      {{"10", "km"}, "", "what to convert to is missing", 2},
      {{"-p", "10 km"}, "", "not operands", 2},
  };
  ExpectEachCase(cases);
}

// The temperatures below, worked out by hand: 100 °C is 212 °F; 300 K is
// 26.85 °C; 98.6 °F is (98.6 - 32) / 1.8 = 37 °C; -40 °F is -40 °C; 0 °C is
// 273.15 K, which is 491.67 °R.
TEST(CommandLine, RequestsAreAnsweredAsAskedOrRefusedWithAUsageError) {
  const std::string tooLong = "10 km" + std::string(1700, ' ') + "zzz";
  const CommandCase cases[] = {
      // A temperature may name the scale wanted; --terse prints its value.
      {{"-t", "100", "C", "F"}, "212\n", "", 0},
      {{"-t", "100 C", "F"}, "212\n", "", 0},
      {{"-t", "300", "kelvin", "celsius"}, "26.85\n", "", 0},
      {{"-t", "98.6", "F", "to", "C"}, "37\n", "", 0},
      {{"-t", "-40", "F", "C"}, "-40\n", "", 0},
      {{"-t", "0 c rankine"}, "491.67\n", "", 0},
      {{"100", "C", "F"}, "A TEMPERATURE of                +100.0000 °C, (degree(s) CELSIUS):\n", "", 0, true},
      {{"-t", "100", "C"}, "100 212 373.15 671.67\n", "", 0},
      {{"100", "C", "miles"}, "", "C, CELSIUS, F, FAHRENHEIT, K, KELVIN, R or RANKINE", 2},
      {{"-t", "-273.16 C"}, "", "tambrell: BELOW ABSOLUTE 0", 1},
      {{"-273.16", "C"}, "", "tambrell: BELOW ABSOLUTE 0", 1},
      {{"100 KELVIN"}, "A TEMPERATURE of                +100.0000  KELVIN(s):\n", "", 0, true},
      {{"1D999 C"}, "", "tambrell: OVERFLOW or DIVIDE BY ZERO", 1},
      // Control characters are refused by name, never dropped.
      {{"100\x01 kel\x02vin"}, "", "tambrell: the operand holds the control character U+0001", 2},
      {{"1D999\x02 C"}, "", "the control character U+0002", 2},
      {{"\x1b"}, "", "the control character U+001B", 2},
      // Operands are never cut; tabs separate words; an empty one is refused.
      {{tooLong, "miles"}, "", "1600 characters", 2},
      {{"-t", "10\tkm\tmiles"}, "6.21371192237334\n", "", 0},
      {{""}, "", "the operand is empty", 2},
      {{"10 km", " "}, "", "operand 2 is empty", 2},
      // What the dialogue refuses as a quantity, whatever follows it.
      {{"5FEET", "metres"}, "", "tambrell: input error in '5FEET'\ntambrell: to:- CONVERT WHAT?", 1},
      {{"?7"}, "", "tambrell: input error in '?7'\ntambrell: to:- CONVERT WHAT?", 1},
      // The dialogue's own commands.
      {{"x", "feet"}, "", "'x' is a command of the dialogue", 2},
      {{"Answer"}, "", "only make sense in the dialogue", 2},
      {{"'"}, "", "only make sense in the dialogue", 2},
      {{"cls", "feet"}, "", "only make sense in the dialogue", 2},
      {{"\\"}, "", "only make sense in the dialogue", 2},
      {{"5 FEET", "?5"}, "", "'?5' as TO is a command of the dialogue", 2},
      {{"5 feet", "/"}, "", "as TO is a command", 2},
      {{"5 feet", "E_ND"}, "", "as TO is a command", 2},
      {{"5 feet", "?E"}, "", "as TO is a command", 2},
      {{"5 feet", "="}, "", "as TO is a command", 2},
      {{"5 feet", "cs"}, "", "as TO is a command", 2},
      {{"5 feet", "x"}, "", "Undefined prefix OR unit", 1},  // X stays a target
      // Option words are shown without their control bytes.
      {{"--bo\x1b[2Jgus"}, "", "tambrell: unknown option '--bo?[2Jgus'", 2},
      // The rate's value is read as the exchange-rate question reads it.
      {{"-t", "--rate", "/5", "1", "usdollar", "candollar"}, "1.344\n",
       "tambrell: '/5' is not a rate; the default 1.344 is used\n", 0},
      {{"-t", "--rate=abc", "1", "usdollar", "candollar"}, "1.344\n", "'abc' is not a rate", 0},
      {{"-t", "--rate", "1,2", "1", "usdollar", "candollar"}, "", "the rate is one number", 2},
      {{"-t", "--rate", "/", "1", "usdollar", "candollar"}, "", "the rate is one number", 2},
      // Options as GNU tools take them.
      {{"-tr", "2", "1", "usdollar", "candollar"}, "2\n", "", 0},
      {{"-tr2", "1", "usdollar", "candollar"}, "2\n", "", 0},
      {{"--rate", "2", "-t", "1", "usdollar", "candollar"}, "2\n", "", 0},
      {{"1", "km", "m", "-t"}, "1000\n", "", 0},
      {{"--te", "--no-h", "1 km", "m"}, "1000\n", "", 0},
      {{"--vers"}, "tambrell " TAMBRELL_VERSION "\n", "", 0},
      {{"--he"}, "  tambrell 10 km miles\n", "", 0, true},
      {{"-tl"}, "", "--terse needs a request", 2},
      {{"--terse=yes", "1 km", "m"}, "", "option '--terse' takes no value", 2},
      {{"-t", "1 km", "m", "--rate"}, "", "option '--rate' needs a value", 2},
      {{"-t", "--", "-40", "F"}, "-40 -40 233.15 419.67\n", "", 0},
      // Never a temperature of 0 for a dimensionality, never 5 m for 5-5 m,
      // never a question asked again for a TO with a comma: nothing on
      // standard output, and a usage error.
      {{"-t", "? m K"}, "", "'K' at the end of '? m K' would make it a temperature", 2},
      {{"? F"}, "", "for the farad write Farad", 2},
      {{"-t", "5-5 m", "cm"}, "", "'5-5' comes to 0, which the dialogue would read as 5", 2},
      {{"1 ft", "feet,inches"}, "", "mixed units are separated by ;", 2},
  };
  ExpectEachCase(cases);
}

// An unknown unit is followed by what the program would take: a prefixed
// name near the whole term, wherever the failing term stands. Usual symbols
// are read as their units (4.448222 N / (0.0254 m)^2 to the psi, 550 ft
// lbf/s to the hp), and a symbol of two units is refused naming both.
TEST(CommandLine, AnUnknownUnitIsFollowedByTheSpellingsTheProgramTakes) {
  const std::string undefined = "tambrell: Undefined prefix OR unit within last input ` ... ?";
  const CommandCase cases[] = {
      {{"10", "kilometr", "miles"},
       "",
       undefined + "metr? ...'\ntambrell: did you mean: KiloMetre, Metre, METER?\n",
       1},
      {{"-t", "1", "hp", "kW"}, "0.74569993608\n", "", 0},
      {{"-t", "1", "psi", "Pa"}, "6894.75788951578\n", "", 0},
      {{"-t", "1", "min", "s"}, "60\n", "", 0},
      {{"-t", "60", "mph", "km/h"}, "96.56064\n", "", 0},
      {{"-t", "60 miles per hour", "km/h"}, "96.56064\n", "", 0},
      {{"1", "kt", "mph"},
       "",
       "tambrell: 'kt' is the symbol of the knot or the kilotonne: write Knot or KiloTonne\nusage: tambrell",
       2},
      // The program's own spellings: 60 x 1.609344 km.
      {{"-t", "60", "MILES PER HOUR", "KILO_METRES PER HOUR"}, "96.56064\n", "", 0},
      // A slash between units divides: 1 m/s² in ft/s² (0.3048 m), 1 W/m² in W/cm².
      {{"-t", "1", "m/s\u00B2", "ft/s\u00B2"}, "3.28083989501312\n", "", 0},
      {{"-t", "1 W/m\u00B2", "W/cm\u00B2"}, "0.0001\n", "", 0},
      {{"-t", "100 km/h", "m/s"}, "27.7777777777778\n", "", 0},
      // Groups of a number and units add up: 5 ft 10 in = 70 x 2.54 cm,
      // 2 lb 3 oz = 35 x 28.349523125 g, 1 h 30 min = 90 min, 5'10" = 70 in.
      {{"-t", "5 ft 10 in", "cm"}, "177.8\n", "", 0},
      {{"-t", "2 lb 3 oz", "grams"}, "992.233309375\n", "", 0},
      {{"-t", "1 h 30 min", "minutes"}, "90\n", "", 0},
      {{"-t", "5'10\"", "cm"}, "177.8\n", "", 0},
      {{"-t", "5\u203210\u2033 in"}, "70\n", "", 0},
      {{"-t", "1 km 1 m/s", "m"}, "", "tambrell: '1 km' and '1 m/s' are of different dimensions", 2},
      {{"-t", "5 ft 10", "cm"}, "", "tambrell: '10' in '5 ft 10' is a number without units", 2},
  };
  for (const CommandCase& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
    SCOPED_TRACE(shown);
    const CommandRun run = RunCommand(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    // Here the whole of standard error, but for the usage text after a usage error.
    EXPECT_EQ(c.status == 2 ? run.err.substr(0, c.errPart.size()) : run.err, c.errPart);
  }
}

TEST(CommandLine, AHelpSubjectIsPrintedPageAfterPageWithoutPrompts) {
  const CommandRun run = RunCommand({"?5"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("PRESS ENTER"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("CONVERT"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(Subject 5 of 6)"), std::string::npos) << run.out;
}

// The rows that follow each RESULT row of a transcript, with it.
std::vector<std::string> AnswerRowsOf(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  int following = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(" RESULT:", 0) == 0) following = 3;
    if (following > 0) {
      rows.push_back(line);
      --following;
    }
  }
  return rows;
}

TEST(CommandLine, TheSameRequestsGetTheSameRowsInTheDialogueAndFromTheShell) {
  const std::vector<std::pair<std::string, std::string>> requests = {
      {"62 MILES PER HOUR", "KILO_METRES PER HOUR"}, {"8000 btu per hour", "watts"},
      {"1 KILOWATT HOUR", "WATT SECOND"},           {"(2-5) feet", "inches"},
      {"5 MILLIMETRES", "METRES"},                  {"3 US$", "CANDOLLARS"},
  };
  std::string dialogue = "\n";  // the default rate
  std::vector<std::string> fromTheShell;
  for (const auto& [what, to] : requests) {
    dialogue += what + "\n" + to + "\n";
    const CommandRun run = RunCommand({what, to});
    EXPECT_EQ(run.status, 0) << what << run.err;
    for (const std::string& row : AnswerRowsOf(run.out)) fromTheShell.push_back(row);
  }
  const CommandRun transcript = RunCommand({}, dialogue + "/\n");
  EXPECT_EQ(AnswerRowsOf(transcript.out), fromTheShell);
  EXPECT_EQ(fromTheShell.size(), 3 * requests.size());
}

TEST(CommandLine, APlainScriptAnswersEachRequestAndReportsFailuresAsItGoes) {
  // An answer, a failure, the raw answer reused ("x", then Enter) and
  // converted back, and the exit.
  const CommandRun run = RunCommand({"--plain"}, "10 km\nmiles\n5 metres\nseconds\nx\n\nkm\n100 C\n/\n");
  EXPECT_EQ(run.status, 1);  // one request failed
  EXPECT_EQ(run.err, "tambrell: DISTANCE Dimension incompatibility\ntambrell: TIME Dimension incompatibility\n");
  const std::string expected = kTenKmInMiles +
                               " RESULT:  10. KiloMetres, (±Absolutely or effectively so);\n";
  EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
  EXPECT_NE(run.out.find("A TEMPERATURE of                +100.0000 °C"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("CONVERT"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tambrell
