// The characters a request from the shell may hold: those the dialogue's
// keyboard types and reads with a meaning. Every other character is refused
// by name, never dropped, so that nothing is read other than as written.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tambrell {

// Why a text was refused.
struct CharacterRefusal {
  std::string message;
};

// `utf8` as the dialogue would be typed it: printable ASCII as it stands and
// a tab as a blank. `name` says in a refusal where the character stood
// ("operand 2"). Refused: a control character, a byte that is not UTF-8, and
// a character with no meaning to the dialogue.
std::variant<std::string, CharacterRefusal> TypedCharacters(std::string_view utf8, std::string_view name);

// `utf8` as an operand may hold it before its notation is read: as above,
// but a character that shows as itself (a sign such as "µ" or "Ω") is kept
// for the notation to read; the notation's reading is then typed as above.
std::variant<std::string, CharacterRefusal> OperandCharacters(std::string_view utf8, std::string_view name);

}  // namespace tambrell
