// Answers shaped for the shell: how a request was read (--verbose), mixed
// units, and numbers in the notation of C's %g (--digits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell {
namespace {

using testing::CommandRun;
using testing::RunCommand;

struct ShapedCase {
  std::vector<std::string> arguments;
  std::string out;  // the whole standard output
  std::string errPart;
  int status;
};

// Worked out by hand: 1.8 m is 5.905511811... ft, and 0.905511811... ft is
// 10.8661417322835 in; 1.8288 m is 6 ft exactly; 10000 s is 2 h 46 min 40 s;
// 2.5 kg is 88.1849048739510... oz (1 lb = 0.45359237 kg), 5 lb and
// 8.18490487395103 oz, of which the 15 digits of 5.51155655462194 lb carry
// 8.184904873951 (to 1e-13 oz); 1.8287 m is 71.996 in, 5 ft and 11.996 in, which 3
// digits round up to a whole foot. 10 km is 10000 / 1609.344 =
// 6.2137119223733395 mi; a light year is 9,460,730,472,580,800 m.
const ShapedCase kCases[] = {
    // How the request was read.
    {{"-v", "10 km", "miles"},
     "10 KiloMetres\nMiles\n"
     " RESULT:  6.213 711 922 373 34  Miles, (±Absolutely or effectively so);\n"
     "     or:  6.213 712 E+00  Miles,  (Single Precision);\n"
     "      x:  6.21371192237334 Miles,  (RAW answer!).\n",
     "", 0},
    {{"-v", "-t", "1 kilowatt hour", "watt second"}, "1 KiloWatt Hour\nWatt Seconds\n3600000\n", "", 0},
    {{"-vt", "1 barrel", "barrel"}, "1 UsOilBarrel\nUsOilBarrel\n1\n", "BARREL read as UsOilBarrel", 0},
    {{"-v", "-t", "100", "C", "F"}, "212\n", "", 0},
    // Mixed units.
    {{"1.8", "m", "feet;inches"}, "5 Feet + 10.8661417322835 Inches\n", "", 0},
    {{"1.8288 m", "feet;inches"}, "6 Feet + 0 Inches\n", "", 0},
    {{"10000", "seconds", "hours;minutes;seconds"}, "2 Hours + 46 Minutes + 40 Seconds\n", "", 0},
    {{"3600", "seconds", "hours;minutes;seconds"}, "1 Hour + 0 Minutes + 0 Seconds\n", "", 0},
    {{"2.5", "kg", "pounds ; ounces"}, "5 Pounds + 8.184904873951 Ounces\n", "", 0},
    {{"0.5 inch", "feet;inches"}, "0 Feet + 0.5 Inches\n", "", 0},
    {{"-d", "3", "1.8287", "m", "feet;inches"}, "6 Feet + 0 Inches\n", "", 0},
    {{"(0-1.8) m", "feet;inches"}, "-5 Feet + -10.8661417322835 Inches\n", "", 0},
    {{"-t", "1.8 m", "feet;inches"}, "5;10.8661417322835\n", "", 0},
    {{"1.8 m", "feet;seconds"}, "", "tambrell: DISTANCE Dimension incompatibility", 1},
    {{"1.8 m", "feet;"}, "", "a unit of 'feet;' is empty", 2},
    // Numbers every tool reads, to the digits asked for.
    {{"-t", "1 inch", "metre"}, "0.0254\n", "", 0},
    {{"-t", "1D17 metres", "metres"}, "1e+17\n", "", 0},
    {{"-t", "1 lightyear", "metre"}, "9.4607304725808e+15\n", "", 0},
    {{"-t", "-d", "1", "10 km", "miles"}, "6\n", "", 0},
    {{"-t", "-d3", "10 km", "miles"}, "6.21\n", "", 0},
    {{"-t", "--digits=17", "10 km", "miles"}, "6.2137119223733395\n", "", 0},
    {{"-t", "-d", "3", "300", "kelvin", "celsius"}, "26.9\n", "", 0},
    {{"-t", "-d", "1", "98.6 F", "C"}, "4e+01\n", "", 0},
    {{"-t", "-d", "17", "300 K", "C"}, "26.850000000000023\n", "", 0},  // 300 - 273.15 in doubles
    {{"-d", "0", "10 km", "miles"}, "", "--digits takes a whole number from 1 to 17", 2},
    {{"-d", "18", "10 km", "miles"}, "", "--digits takes a whole number from 1 to 17", 2},
    {{"--ver"}, "", "'--ver' is ambiguous; possibilities: '--version' '--verbose'", 2},
};

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const std::string& argument : arguments) shown += "[" + argument + "]";
  return shown;
}

TEST(ShapedAnswers, EachOptionShapesTheAnswerAsAsked) {
  for (const ShapedCase& c : kCases) {
    SCOPED_TRACE(Shown(c.arguments));
    const CommandRun run = RunCommand(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    if (c.errPart.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
    }
  }
}

// The requests of the cases that are answered, with their options, as
// lines of a batch: the same lines come out.
TEST(ShapedAnswers, ABatchWithTheSameOptionsGivesTheSameLines) {
  struct Batch {
    std::vector<std::string> options;
    std::vector<std::string> requests;
  };
  const Batch batches[] = {
      {{"-v"}, {"10 km miles", "1 barrel to barrel"}},
      {{"-t"}, {"1.8 m feet;inches", "1 inch metre", "1 lightyear metre", "100 C F"}},
      {{}, {"1.8288 m feet;inches", "10000 seconds hours;minutes;seconds", "(0-1.8) m to feet;inches"}},
      {{"-t", "-d", "3"}, {"10 km miles", "300 kelvin celsius", "1.8287 m feet;inches"}},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(Shown(batch.options));
    std::string script;
    std::string oneByOne;
    for (const std::string& request : batch.requests) {
      script += request + "\n";
      std::vector<std::string> arguments = batch.options;
      arguments.push_back(request);
      const CommandRun run = RunCommand(arguments);
      EXPECT_EQ(run.status, 0) << request << ": " << run.err;
      oneByOne += run.out;
    }
    std::vector<std::string> arguments = batch.options;
    arguments.push_back("--batch");
    const CommandRun run = RunCommand(arguments, script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, oneByOne);
  }
}

}  // namespace
}  // namespace tambrell
