// Whole-screen golden files for the help screens: 25 rows of UTF-8 text,
// trailing blanks removed, each row ended by a line feed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/screen.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {

inline std::string ReadHelpGolden(const std::string& name) {
  const std::string path = std::string(TAMBRELL_GOLDEN_DIR) + "/help/" + name + ".txt";
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "missing golden file " << path;
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Compares row by row, so that a failure names the rows that differ.
inline ::testing::AssertionResult ScreenMatchesGolden(const Screen& screen, const std::string& name) {
  std::istringstream expected(ReadHelpGolden(name));
  std::string message;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string wanted;
    std::getline(expected, wanted);
    const std::string shown = RowUtf8(screen, row);
    if (shown != wanted) {
      message += "\n  row " + std::to_string(row) + "\n    expected: [" + wanted + "]\n    shown:    [" +
                 shown + "]";
    }
  }
  if (message.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from golden " << name << ":" << message;
}

}  // namespace tambrell::testing
