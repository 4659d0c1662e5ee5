/*
 * Words the dialogue's choice among several readings of a name as a note, and tells whether
 * collected outcomes include a failure.
 */
#include "shell/screenless_dialogue.hpp"

#include <algorithm>

#include "console/cp437.hpp"

namespace tambrell {

void Collector::Answered(std::string_view word, std::string_view chosen,
                         const std::vector<std::string_view>& others) {
  std::string note = Utf8Of(word) + " read as " + Utf8Of(chosen);
  if (!others.empty()) {
    note += "; for ";
    for (std::size_t i = 0; i < others.size(); ++i) {
      // Three others give "a, b or c"; testing i == 0 first keeps a lone one from starting with "
      // or ".
      note += (i == 0 ? "" : i + 1 == others.size() ? " or " : ", ") + Utf8Of(others[i]);
    }
    note += " write that name";
  }
  // The same word on both sides of a request is noted once.
  if (std::find(notes.begin(), notes.end(), note) == notes.end() &&
      std::find(notesSaid.begin(), notesSaid.end(), note) == notesSaid.end()) {
    notes.push_back(note);
  }
}

// False when there are no outcomes, so callers must check for an empty list themselves.
bool Failed(const Collector& collector) {
  return std::any_of(collector.outcomes.begin(), collector.outcomes.end(),
                     [](const RequestOutcome& outcome) { return outcome.kind == OutcomeKind::Failure; });
}

}  // namespace tambrell
