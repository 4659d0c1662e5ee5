// Answers whose every digit can be worked out by hand: angles from pi, a
// temperature in the scale asked for, and mixed units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell {
namespace {

using testing::CommandRun;
using testing::RunCommand;

struct ExactCase {
  std::vector<std::string> arguments;
  std::string out;
};

void ExpectEachAnswer(const std::vector<ExactCase>& cases) {
  for (const ExactCase& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
    SCOPED_TRACE(shown);
    const CommandRun run = RunCommand(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// One degree is pi/180 radian, one arcminute pi/10800, one arcsecond
// pi/648000, one grad pi/200, and one hertz 2 pi radians per second:
// pi = 3.14159265358979324, pi/648000 = 4.84813681109536e-6.
TEST(ExactAnswers, AnglesAgreeWithPiAndWithOneAnother) {
  ExpectEachAnswer({
      {{"-t", "1 degree", "arcminutes"}, "60\n"},
      {{"-t", "1 arcminute", "arcseconds"}, "60\n"},
      {{"-t", "1 degree", "arcseconds"}, "3600\n"},
      {{"-t", "180 degrees", "radians"}, "3.14159265358979\n"},
      {{"-t", "10800 arcminutes", "radians"}, "3.14159265358979\n"},
      {{"-t", "1 arcsecond", "radians"}, "4.84813681109536e-06\n"},
      {{"-t", "1 grad", "degrees"}, "0.9\n"},
      {{"-t", "200 grads", "radians"}, "3.14159265358979\n"},
      {{"-t", "1 hertz", "radians per second"}, "6.28318530717959\n"},
      {{"-t", "1 hertz", "degrees per second"}, "360\n"},
      {{"180 degrees", "radians"},
       " RESULT:  3.141 592 653 589 79  Radians, (±Absolutely or effectively so);\n"
       "     or:  3.141 593 E+00  Radians,  (Single Precision);\n"
       "      x:  3.14159265358979 Radians,  (RAW answer!).\n"},
      {{"5960 arcminutes", "degrees;arcminutes;arcseconds"}, "99 Degrees + 20 ArcMinutes + 0 ArcSeconds\n"},
  });
}

// K = C + 273.15, F = 1.8 C + 32, R = 1.8 K, each pair worked out directly:
// 300 K is 26.85 C, 80.33 F, 540 R; 100 C is 373.15 K, 212 F, 671.67 R;
// 98.6 F is 37 C, 558.27 / 1.8 = 310.15 K, 558.27 R; 1 R is 1/1.8 K,
// (1 - 491.67) / 1.8 = -272.5944... C and 1 - 459.67 = -458.67 F.
TEST(ExactAnswers, ATemperatureInTheScaleAskedForIsRightToEveryDigit) {
  ExpectEachAnswer({
      {{"-t", "300 K", "C"}, "26.85\n"},
      {{"-t", "300 K", "F"}, "80.33\n"},
      {{"-t", "300 K", "R"}, "540\n"},
      {{"-t", "100 C", "K"}, "373.15\n"},
      {{"-t", "100 C", "F"}, "212\n"},
      {{"-t", "100 C", "R"}, "671.67\n"},
      {{"-t", "98.6 F", "C"}, "37\n"},
      {{"-t", "98.6 F", "K"}, "310.15\n"},
      {{"-t", "98.6 F", "R"}, "558.27\n"},
      {{"-t", "1 R", "K"}, "0.555555555555556\n"},
      {{"-t", "1 R", "C"}, "-272.594444444444\n"},
      {{"-t", "1 R", "F"}, "-458.67\n"},
      // Absolute zero, exact in every scale.
      {{"-t", "0 K", "F"}, "-459.67\n"},
      {{"-t", "0 R", "C"}, "-273.15\n"},
      {{"-t", "-459.67 F", "R"}, "0\n"},
      {{"-t", "-273.15 C", "R"}, "0\n"},
      {{"-t", "-459.67 F", "K"}, "0\n"},
      // Tiny values keep their digits: 1e-10 / 1.8 = 5.5555...e-11.
      {{"-t", "1e-10 R", "K"}, "5.55555555555556e-11\n"},
      {{"-t", "1e-10 K", "R"}, "1.8e-10\n"},
      {{"-t", "1e-10 C", "F"}, "32.00000000018\n"},
      {{"-t", "1e-10 C", "K"}, "273.1500000001\n"},
      // Zero carries no sign.
      {{"-t", "-0 K", "K"}, "0\n"},
      {{"-t", "-0 K"}, "0 -273.15 -459.67 0\n"},
  });
}

// 51378.501 mi: 0.501 mi is 881.76 yd, 0.76 yd is 2.28 ft, 0.28 ft is
// 3.36 in. 1e12 m is 3280839895013.12... ft, whose 15 digits end at 0.01 ft
// (0.12 in), and 0.1233595... ft is 1.48 in. 123456789.123 m is
// 4860503508.77952755... in, 405041959 ft and 0.7795275... in, shown to the
// 1e-5 in that 15 digits of 405041959.064961 ft carry. 5279.5 ft is
// 5279 ft 6 in, whatever the digits. 3599.9 s is 0 h 3599.9 s, which two
// digits round up to a whole hour.
TEST(ExactAnswers, MixedPartsShowOnlyTheDigitsTheQuantityCarries) {
  ExpectEachAnswer({
      {{"-t", "51378.501 miles", "miles;yards;feet;inches"}, "51378;881;2;3.36\n"},
      {{"-t", "(0-51378.501) miles", "miles;yards;feet;inches"}, "-51378;-881;-2;-3.36\n"},
      {{"-t", "1e12 m", "feet;inches"}, "3280839895013;1.5\n"},
      {{"-t", "123456789.123 m", "feet;inches"}, "405041959;0.77953\n"},
      {{"3.966792e+71 stones", "stones;pounds"}, "3.966792e+71 Stones + 0 Pounds\n"},
      {{"-d", "3", "5279.5 ft", "miles;feet;inches"}, "0 Miles + 5279 Feet + 6 Inches\n"},
      {{"-t", "-d", "2", "3599.9 seconds", "hours;seconds"}, "1;0\n"},
      {{"-t", "2.5 feet", "inches;feet"}, "30;0\n"},
  });
}

}  // namespace
}  // namespace tambrell
