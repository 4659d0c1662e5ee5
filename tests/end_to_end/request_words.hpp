// The words the generated requests are made of: numbers, expressions, unit
// names in groups of one dimension, prefixes, spellings, the ambiguous words
// and their answers, temperatures, and the keys that edit a line.
#pragma once

#include <string>
#include <string_view>

#include "bounded_draw.hpp"

namespace tambrell::end_to_end {

// A word in capitals, in small letters, or as written.
std::string InSomeCase(Draw& draw, std::string_view word);

std::string Number(Draw& draw);
std::string Expression(Draw& draw);

// The units of one dimension group (the same `group` gives
// quantities and targets that convert), and the number of groups.
int UnitGroupCount();
std::string UnitsOfGroup(Draw& draw, int group);
// A unit word of any group, possibly with prefixes, plural or a power.
std::string AnyUnitTerm(Draw& draw);
std::string PrefixedUnit(Draw& draw);
std::string Spelling(Draw& draw);

// An ambiguous word, and a key that answers its one-key question (one of
// its letters, another key, Enter or Esc).
std::string AmbiguousWord(Draw& draw);
std::string OneKeyAnswer(Draw& draw);

std::string Temperature(Draw& draw);
std::string ScaleWord(Draw& draw);

// Keys of the editing kind: arrows, Home, End, Delete, Backspace, Tab and
// the sequences of other keys.
std::string EditingKey(Draw& draw);
// Bytes no one means to type: control bytes, broken UTF-8, stray sequences.
std::string Garbage(Draw& draw);

}  // namespace tambrell::end_to_end
