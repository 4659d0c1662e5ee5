// Remembers how unit terms were resolved, so that a term typed again is not
// taken through the ending rules, the spelling rules and the table searches
// a second time. A resolution depends only on the term as typed, on whether
// the source number exceeds 1 and on the plural ending carried in; the
// resolutions that needed an answer from the user are never remembered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tambrell {

// What resolving one term (without its power) gives.
struct TermResolution {
  int unit = -1;              // index into the unit table
  double prefixProduct = 1;   // the values of the prefixes stripped, multiplied
  std::string stem;           // prefixes spelled out, then the unit's text
  std::string autoEnding;     // the ending a source numerator shows
  std::string pluralEnding;   // the ending a target numerator shows
  bool fixedForm = false;     // the term's own spelling fixed its form
  bool currency = false;      // the term names money
};

class TermMemo {
 public:
  // A bound on the entries kept: a long run of ever new terms starts afresh
  // instead of growing without end.
  static constexpr std::size_t kMostEntries = 4096;

  const TermResolution* Find(std::string_view term, bool numberAboveOne, std::string_view pluralIn) {
    MakeKey(term, numberAboveOne, pluralIn);
    const auto found = entries_.find(key_);
    return found == entries_.end() ? nullptr : &found->second;
  }

  const TermResolution& Remember(std::string_view term, bool numberAboveOne, std::string_view pluralIn,
                                 TermResolution resolution) {
    if (entries_.size() >= kMostEntries) entries_.clear();
    MakeKey(term, numberAboveOne, pluralIn);
    return entries_.insert_or_assign(key_, std::move(resolution)).first->second;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  // The inputs side by side: the flag, the length of the ending carried in
  // (at most two letters), the ending, the term. No two sets of inputs share
  // a key. The buffer is reused.
  void MakeKey(std::string_view term, bool numberAboveOne, std::string_view pluralIn) {
    key_.clear();
    key_ += numberAboveOne ? '1' : '0';
    key_ += static_cast<char>(pluralIn.size());
    key_ += pluralIn;
    key_ += term;
  }

  std::string key_;
  std::unordered_map<std::string, TermResolution> entries_;
};

}  // namespace tambrell
