/*
 * Turns UTF-8 text into the code page 437 bytes the dialogue is given as typed lines, and keeps
 * the notes and the failure test that callers consult once a request has run.
 */
#include "app/screenless_dialogue.hpp"

#include <algorithm>

#include "console/cp437.hpp"

namespace tambrell {

std::string TypedFromUtf8(std::string_view utf8) {
  std::string typed;
  typed.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Printable ASCII is the same byte in both: a run of it in one piece.
    const std::size_t plain = pos;
    while (pos < utf8.size() && utf8[pos] >= 0x20 && utf8[pos] < 0x7F) ++pos;
    typed.append(utf8.substr(plain, pos - plain));
    if (pos == utf8.size()) break;
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c >= 0x20 && c < 0x7F) {
      typed.push_back(static_cast<char>(c));
    } else if (const auto byte = UnicodeToCp437(c); byte && *byte >= 0x80) {
      // A character with no byte of 0x80 or above is dropped without a sign, tabs included, so the
      // result can be empty for input that was not.
      typed.push_back(static_cast<char>(*byte));
    }
  }
  return typed;
}

void Collector::Answered(std::string_view word, std::string_view chosen,
                         const std::vector<std::string_view>& others) {
  std::string note = Utf8Of(word) + " read as " + Utf8Of(chosen);
  if (!others.empty()) {
    note += "; for ";
    for (std::size_t i = 0; i < others.size(); ++i) {
      // Three others, A, B and C, come out as "A, B or C"; two as "A or B".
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

// One failure among several outcomes is enough; with no outcomes this is false, which does not
// mean answered.
bool Failed(const Collector& collector) {
  return std::any_of(collector.outcomes.begin(), collector.outcomes.end(),
                     [](const RequestOutcome& outcome) { return outcome.kind == OutcomeKind::Failure; });
}

}  // namespace tambrell
