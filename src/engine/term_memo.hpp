// Remembers how unit terms were resolved, so that a term typed again is not
// taken through the ending rules, the spelling rules and the table searches
// a second time. A resolution depends only on the term as typed, on whether
// the source number exceeds 1 and on the plural ending carried in; the
// resolutions that needed an answer from the user are never remembered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

struct RegionalWord;

// What resolving one term (without its power) gives.
struct TermResolution {
  int unit = -1;              // index into the unit table
  double prefixProduct = 1;   // the values of the prefixes stripped, multiplied
  std::string stem;           // prefixes spelled out, then the unit's text
  std::string plainStem;      // the same with the unit's name as the table spells it
  std::string autoEnding;     // the ending a source numerator shows
  std::string pluralEnding;   // the ending a target numerator shows
  bool fixedForm = false;     // the term's own spelling fixed its form
  bool currency = false;      // the term names money
  // The word's row when it names different units in different systems,
  // found with the term, so that a term typed again is not looked up again.
  const RegionalWord* regional = nullptr;
  // The last power of the unit's size taken: (factor / prefixProduct) raised
  // to poweredExponent (0 while none; no term has the exponent 0).
  double poweredExponent = 0;
  double powered = 0;
};

// Kept for speed: a term typed again skips its spelling and its ending rules,
// the dearest part of a conversion; without the memo the throughput falls
// below its guard (bench/README.md).
class TermMemo {
 public:
  // A bound on the entries kept: a long run of ever new terms starts afresh
  // instead of growing without end.
  static constexpr std::size_t kMostEntries = 1024;

  // The room is taken at the first Remember: a run that resolves no term
  // (a help request, a one-shot that fails early) never maps it.
  TermMemo() = default;

  // The remembered resolution, valid until the next Remember.
  TermResolution* Find(std::string_view term, bool numberAboveOne, std::string_view pluralIn) {
    if (slots_.empty()) return nullptr;
    for (std::size_t slot = Hash(term, numberAboveOne, pluralIn) & kSlotMask;; slot = (slot + 1) & kSlotMask) {
      const std::int32_t index = slots_[slot];
      if (index == kEmpty) return nullptr;
      Entry& entry = entries_[static_cast<std::size_t>(index)];
      if (entry.numberAboveOne == numberAboveOne && entry.term == term && entry.pluralIn == pluralIn) {
        return &entry.resolution;
      }
    }
  }

  TermResolution& Remember(std::string_view term, bool numberAboveOne, std::string_view pluralIn,
                                 TermResolution resolution) {
    if (slots_.empty()) {
      slots_.assign(kSlots, kEmpty);
      entries_.reserve(kMostEntries);
    } else if (entries_.size() >= kMostEntries) {
      entries_.clear();
      slots_.assign(kSlots, kEmpty);
    }
    std::size_t slot = Hash(term, numberAboveOne, pluralIn) & kSlotMask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & kSlotMask;
    slots_[slot] = static_cast<std::int32_t>(entries_.size());
    entries_.push_back(Entry{std::string(term), std::string(pluralIn), numberAboveOne, std::move(resolution)});
    return entries_.back().resolution;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string term;
    std::string pluralIn;
    bool numberAboveOne;
    TermResolution resolution;
  };

  // Twice the entries, so that a probe ends soon at an empty slot.
  static constexpr std::size_t kSlots = 2 * kMostEntries;
  static constexpr std::size_t kSlotMask = kSlots - 1;
  static_assert((kSlots & kSlotMask) == 0, "a power of two");
  static constexpr std::int32_t kEmpty = -1;

  // Eight bytes at a time, each word mixed in by a multiplication.
  static std::size_t Hash(std::string_view term, bool numberAboveOne, std::string_view pluralIn) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    std::uint64_t hash = (term.size() << 8 | pluralIn.size() << 1 | (numberAboveOne ? 1 : 0)) * kMultiplier;
    auto mix = [&hash](std::string_view bytes) {
      while (!bytes.empty()) {
        std::uint64_t word = 0;
        const std::size_t count = bytes.size() < sizeof word ? bytes.size() : sizeof word;
        std::memcpy(&word, bytes.data(), count);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        bytes.remove_prefix(count);
      }
    };
    mix(term);
    mix(pluralIn);
    return static_cast<std::size_t>(hash);
  }

  std::vector<std::int32_t> slots_;  // indexes into entries_, or kEmpty
  std::vector<Entry> entries_;       // reserved once, at the first entry: entries never move
};

}  // namespace tambrell
