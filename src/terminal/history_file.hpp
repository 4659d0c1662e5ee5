// One history file: plain UTF-8 text, one entry a line, oldest first. The
// program's lines are code page 437; a file line becomes an entry only when
// it is exactly what the keyboard could have given at its prompt, so a
// damaged or hostile file can put nothing else on the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/history_keeper.hpp"

namespace tambrell::history {

// The longest file line an entry can have: three bytes for every character.
inline constexpr std::size_t kMaxEntryBytes = Console::kMaxLineLength * 3;

// The entry that a file line (without its line end) holds, or nullopt when
// the line is not strict UTF-8, holds a character that cannot be typed, is
// longer than the longest line, or is not kept at `kind`.
std::optional<std::string> EntryOfFileLine(std::string_view utf8, PromptKind kind);

// The newest `count` entries of the open file, oldest first. At most the
// last `count` full lines' worth of bytes are read: a file of many
// megabytes costs no more time or memory than a full one.
std::vector<std::string> ReadNewestEntries(int fd, PromptKind kind, std::size_t count);

// True when the open file has more than `limit` line ends, or more bytes
// than `limit` full lines can have.
bool HoldsMoreLinesThan(int fd, std::size_t limit);

// Writes all of `bytes` at the file's position; false on any failure.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tambrell::history
