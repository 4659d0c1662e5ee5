// The number of a request from the shell, read as written or refused. The
// dialogue cleans a number part of every character outside its set and
// reads each number as far as it goes; on the shell nobody would see that,
// so a number part that would be read otherwise than written is refused
// with the reading shown. Grouping is the exception the cleaning is meant
// for: underscores, and commas between groups of three digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

// `word` without its grouping: underscores after the first character (as
// the dialogue drops them) and commas between groups of three digits
// (1,000 and 12,345,678).
std::string WithoutGrouping(std::string_view word);

// The line the dialogue reads from a quantity as typed: its underscores
// dropped and its number part cleaned; none where the dialogue finds no
// quantity in it.
std::optional<std::string> QuantityLineAsRead(std::string_view quantity);

// Why the dialogue would read the number part `word` (the text before the
// first blank of a quantity) otherwise than written, if it would.
std::optional<std::string> NumberPartRefusal(std::string_view word);

// Why the dialogue would read the number part `word` of `quantity` (a
// quantity's line as typed) as its first number, if it would: an
// expression whose value is exactly 0 falls back to it (5-5 as 5).
std::optional<std::string> ZeroNumberRefusal(std::string_view word, std::string_view quantity);

// Whether `word` is a number part alone: a number written without units.
bool IsLoneNumber(std::string_view word);

// `word` as a plain number ([+|-] digits [. digits] [E|D [+|-] digits],
// grouping allowed), without its grouping; none when it is not one.
std::optional<std::string> PlainNumber(std::string_view word);

}  // namespace tambrell
