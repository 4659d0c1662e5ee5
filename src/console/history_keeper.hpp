// The kinds of prompt a line is read at, and the interface through which
// lines outlive a run. The line editor keeps its own recall per kind; a
// keeper, when the program has one, hands in the lines of earlier runs and
// takes each new line worth keeping. The keeper lives outside console/, so
// that everything here stays free of files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

enum class PromptKind : std::uint8_t { Quantity, Target, ExchangeRate };
inline constexpr std::size_t kPromptKindCount = 3;

constexpr std::size_t IndexOf(PromptKind kind) { return static_cast<std::size_t>(kind); }

// How many of the newest lines of each prompt Up reaches.
inline constexpr std::size_t kRecalledLines = 1000;

class HistoryKeeper {
 public:
  virtual ~HistoryKeeper() = default;
  // The lines of earlier runs at `kind`, oldest first, in code page 437.
  virtual const std::vector<std::string>& EarlierLines(PromptKind kind) const = 0;
  // Takes a line just entered at `kind`, in code page 437.
  virtual void Remember(PromptKind kind, std::string_view line) = 0;
};

// True when `line` is one the keyboard could have produced: not empty, at
// most `maxLength` characters, and none of them a glyph of the control
// range (0 to 31 and 127), which typing never gives.
bool CouldBeTyped(std::string_view line, std::size_t maxLength);

// True when a line entered at `kind` is worth keeping for later runs: not
// empty and not one that ends the program at that prompt. The answer to
// the exchange-rate question is never kept.
bool KeptAcrossRuns(PromptKind kind, std::string_view line);

}  // namespace tambrell
