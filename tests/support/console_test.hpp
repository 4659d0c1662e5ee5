// What the tests of the layers above the console share: the built-in unit
// tables and a console on scripted keys with a recording presenter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_keys.hpp"
#include "units/unit_database.hpp"

namespace tambrell::testing {

// The tables are read once for all tests: they never change after loading.
inline const UnitDatabase& BuiltInUnits() {
  static const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  return units;
}

class ConsoleTest : public ::testing::Test {
 protected:
  Console& console() { return io.console; }
  ScriptedKeys& keys() { return io.keys; }
  const std::vector<Screen>& frames() const { return io.presenter.frames(); }
  // A row of the screen as UTF-8 without trailing blanks; rows `from` to
  // `to`, for a run of rows checked as one.
  std::string Row(int row) const { return RowUtf8(io.console.screen(), row); }
  RowBlock Rows(int from, int to) const { return RowsUtf8(io.console.screen(), from, to); }

  ScriptedConsole io;
};

}  // namespace tambrell::testing
