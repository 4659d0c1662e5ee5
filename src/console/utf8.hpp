// Strict UTF-8: one decoder for every text that comes from outside, the
// arguments a message quotes and the lines of the kept history alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

// Decodes the character at `pos` and advances past it; nullopt, with `pos`
// left where it was, for anything but the shortest form of a code point up
// to U+10FFFF that is no surrogate.
std::optional<char32_t> DecodeStrictUtf8(std::string_view text, std::size_t& pos);

// True for a character a terminal may be given as text: not a C0 or C1
// control or DEL, not one of the bidirectional controls that reorder the
// line around them, not a line or paragraph separator.
bool IsInertCharacter(char32_t c);

// `text` with every character that is not inert, and every byte that
// begins no well-formed character, shown as "?".
std::string InertText(std::string_view text);

}  // namespace tambrell
