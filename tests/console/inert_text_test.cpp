// The one strict UTF-8 decoder, and text made inert with it: what a message
// may quote of what a user typed.
#include "console/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tambrell {
namespace {

// The shortest UTF-8 form of `c`, or a longer one of `length` bytes.
std::string Encoded(char32_t c, std::size_t length = 0) {
  if (length == 0) length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  if (length == 1) return std::string(1, static_cast<char>(c));
  std::string bytes(length, '\0');
  for (std::size_t k = length - 1; k > 0; --k, c >>= 6) bytes[k] = static_cast<char>(0x80 | (c & 0x3F));
  const unsigned lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  bytes[0] = static_cast<char>(lead[length] | c);
  return bytes;
}

TEST(StrictUtf8, EveryCodePointButTheSurrogatesDecodesFromItsShortestFormOnly) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const auto shown = static_cast<unsigned>(c);
    const std::string bytes = Encoded(c);
    std::size_t pos = 0;
    const auto decoded = DecodeStrictUtf8(bytes, pos);
    if (c >= 0xD800 && c <= 0xDFFF) {
      ASSERT_FALSE(decoded) << std::hex << shown;
      ASSERT_EQ(pos, 0u);
    } else {
      ASSERT_TRUE(decoded && *decoded == c) << std::hex << shown;
      ASSERT_EQ(pos, bytes.size());
    }
    // Each longer form of the same code point is refused.
    for (std::size_t longer = bytes.size() + 1; longer <= 4 && c < 0x10000; ++longer) {
      const std::string overlong = Encoded(c, longer);
      pos = 0;
      ASSERT_FALSE(DecodeStrictUtf8(overlong, pos)) << std::hex << shown << " in " << longer << " bytes";
    }
  }
  for (const char32_t past : {char32_t{0x110000}, char32_t{0x13FFFF}, char32_t{0x1FFFFF}}) {
    const std::string bytes = Encoded(past, 4);
    std::size_t pos = 0;
    EXPECT_FALSE(DecodeStrictUtf8(bytes, pos)) << std::hex << static_cast<unsigned>(past);
  }
}

TEST(InertText, WhatCouldControlOrReorderTheLineShowsAsAQuestionMark) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\x1b[2Jb", "a?[2Jb"},              // C0 control
      {"a\x7f" "b", "a?b"},                  // DEL
      {"a\xc2\x9b" "b", "a?b"},              // C1 control written in UTF-8
      {"a\x9b" "b", "a?b"},                  // a lone byte a Latin-1 terminal reads as CSI
      {"\xc0\x9b", "??"},                    // ESC's overlong form
      {"\xe0\x80\x9b", "???"},               // and its longer one
      {"\xed\xa0\x80", "???"},               // a surrogate
      {"\xf4\x90\x80\x80", "????"},          // past U+10FFFF
      {"\xe2\x82", "??"},                    // a cut sequence
      {"ab\xe2\x80\xae" "dc", "ab?dc"},      // right-to-left override
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "????"},  // the other embeddings
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "????"},  // isolates
      {"a\xe2\x80\xa8" "b\xe2\x80\xa9", "a?b?"},  // line and paragraph separators
      {"Ångström °C ≈ 😀", "Ångström °C ≈ 😀"},   // well-formed text stays
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(InertText(text), shown) << text;
}

}  // namespace
}  // namespace tambrell
