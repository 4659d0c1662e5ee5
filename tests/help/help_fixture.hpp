// What the help tests share: the console test, whose screen can start full
// of leftovers, so that every page must clear.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/colour.hpp"
#include "support/console_test.hpp"

namespace tambrell::testing {

class HelpTest : public ConsoleTest {
 protected:
  // Text on every row, in a colour no help screen uses.
  void FillWithLeftovers() {
    console().SetColour(7, 0);
    for (int row = 1; row <= 24; ++row) {
      console().MoveCursor(row, 1);
      console().Print(std::string(80, 'X'));
    }
    console().MoveCursor(12, 40);
    console().SetColour(kNormalColour);
  }
};

inline std::uint8_t Attribute(const Screen& screen, int row, int column) {
  return screen.At(row, column).attribute;
}

}  // namespace tambrell::testing
