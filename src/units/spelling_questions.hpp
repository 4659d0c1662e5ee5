// The one-key questions asked for words that stand for several units.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"

namespace tambrell {

enum class Question : std::uint8_t {
  None,
  Faraday,
  Gamma,
  Chain,
  Perch,
  Arpent,
  Emu,
  Esu,
  Barrel,
  Bushel,
};

// A question as printed: CP437 text padded with blanks to its width, so that
// it wipes the rest of whatever stood on the row before.
struct QuestionText {
  std::array<char, kScreenColumns> bytes{};
  std::size_t length = 0;
  constexpr std::string_view view() const { return {bytes.data(), length}; }
};

template <std::size_t N>
consteval QuestionText PadTo(std::size_t width, const Cp437Literal<N>& text) {
  if (text.size() > width || width > kScreenColumns) throw "question text wider than its row";
  QuestionText padded;
  for (std::size_t i = 0; i < width; ++i) padded.bytes[i] = i < text.size() ? text.bytes[i] : ' ';
  padded.length = width;
  return padded;
}

struct QuestionAnswer {
  char key = 0;  // upper case; 0 marks an unused entry
  std::string_view name;
};

struct AmbiguityQuestion {
  Question id = Question::None;
  std::string_view word;  // the ambiguous term, upper case
  QuestionText text;
  int cursorColumn = 1;  // the default answer letter, where the cursor waits
  std::array<QuestionAnswer, 4> answers{};
  std::string_view defaultName;  // for every key that is not listed
};

// All questions, in the order their words are tested.
std::span<const AmbiguityQuestion> AmbiguityQuestions();
const AmbiguityQuestion& QuestionFor(Question id);
// The question whose word the whole term is (ignoring case), or nullptr.
const AmbiguityQuestion* FindQuestionWord(std::string_view term);

// The unit name that a key chooses: a listed letter in either case, or the
// default for any other key, Enter and keys without a character included.
std::string_view ChooseAnswer(const AmbiguityQuestion& question, Key key);

// Prints the question on the cursor row, waits for one key (not echoed) and
// returns the chosen name. Leaves the cursor at column 1 of the row, in the
// normal colour.
std::string_view AskQuestion(Console& console, const AmbiguityQuestion& question);

}  // namespace tambrell
