// What the help tests share: the real unit tables and a console on scripted
// keys whose screen starts full of leftovers, so that every page must clear.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/colour.hpp"
#include "support/scripted_keys.hpp"
#include "units/unit_database.hpp"

namespace tambrell::testing {

inline const UnitDatabase& RealUnits() {
  static const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  return units;
}

class HelpTest : public ::testing::Test {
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

  Console& console() { return scripted_.console; }
  ScriptedKeys& keys() { return scripted_.keys; }
  const std::vector<Screen>& frames() const { return scripted_.presenter.frames(); }

  ScriptedConsole scripted_;
};

inline std::uint8_t Attribute(const Screen& screen, int row, int column) {
  return screen.At(row, column).attribute;
}

}  // namespace tambrell::testing
