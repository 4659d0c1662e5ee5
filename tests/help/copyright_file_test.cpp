// The copyright file shipped with the program says what its banner and
// disclaimer screen say.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "console/cp437.hpp"
#include "help/screen_texts.hpp"

namespace tambrell {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

TEST(CopyrightFile, HoldsEveryLineOfTheBannerAndTheDisclaimer) {
  std::ifstream file(TAMBRELL_COPYRIGHT_FILE);
  ASSERT_TRUE(file) << TAMBRELL_COPYRIGHT_FILE;
  std::set<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.insert(Trimmed(line));

  // The banner's lines between its borders, then the disclaimer's text.
  for (std::size_t i = 1; i + 1 < kTitleBanner.size(); ++i) {
    std::string_view inner = kTitleBanner[i].view();
    inner = inner.substr(2, inner.size() - 3);  // " ║" ... "║", one byte each in code page 437
    const std::string text = Trimmed(Cp437ToUtf8(inner));
    EXPECT_TRUE(lines.count(text)) << text;
  }
  for (const PageLine& line : kDisclaimerText) {
    const std::string text = Trimmed(Cp437ToUtf8(line.text.view()));
    if (text.empty()) continue;
    EXPECT_TRUE(lines.count(text)) << text;
  }
}

}  // namespace
}  // namespace tambrell
