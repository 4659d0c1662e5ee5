/*
 * Holds the ambiguous words with their prompts and answers, and turns one key press into a unit
 * name. FindQuestionWord and QuestionFor pick an entry of the constant table; AskQuestion prints
 * it, waits, and leaves the choice to ChooseAnswer. Compile-time checks on the table let these
 * lookups do without checks of their own.
 */
#include "units/spelling_questions.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/colour.hpp"
#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using namespace casefold;

// EMU and ESU ask the same thing about two different unit systems.
constexpr auto kElectricText =
    Cp("Capacitance│Inductance│Resistance│cUrrent│electric Potential (C│I│R│U│P)? C");

// Each text is padded to the width it is printed at: the trailing blanks
// clear the rest of the old line.
constexpr AmbiguityQuestion kQuestions[] = {
    {Question::Faraday,
     "FARADAY",
     PadTo(80, Cp("Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1")),
     52,
     {{{'C', "ChemicalFaraday"}, {'P', "PhysicalFaraday"}}},
     "Carbon12Faraday"},
    {Question::Gamma,
     "GAMMA",
     PadTo(79, Cp("Based on `masS'│`magnetiC' (S│C)? S")),
     35,
     {{{'C', "MagneticGamma"}}},
     "MassGamma"},
    {Question::Chain,
     "CHAIN",
     PadTo(78, Cp("Based on Gunter's (surveyor)│Ramden's (engineer) (G│R)? G")),
     57,
     {{{'R', "Ramden'sChain"}}},
     "Gunter'sChain"},
    {Question::Perch,
     "PERCH",
     PadTo(67, Cp("Linear│French linear│Square[french] (L│F│S)? L")),
     46,
     {{{'S', "SquarePerch"}, {'F', "FrenchLinearPerch"}}},
     "LinearPerch"},
    {Question::Arpent,
     "ARPENT",
     PadTo(43, Cp("Linear│Square (L│S)? L")),
     22,
     {{{'S', "SquareArpent"}}},
     "LinearArpent"},
    {Question::Emu,
     "EMU",
     PadTo(75, kElectricText),
     75,
     {{{'I', "EmuInd"}, {'R', "EmuRst"}, {'U', "EmuCur"}, {'P', "EmuPot"}}},
     "EmuCap"},
    {Question::Esu,
     "ESU",
     PadTo(75, kElectricText),
     75,
     {{{'I', "EsuInd"}, {'R', "EsuRst"}, {'U', "EsuCur"}, {'P', "EsuPot"}}},
     "EsuCap"},
    {Question::Barrel,
     "BARREL",
     PadTo(49, Cp("Can│uK│UsOil│usDry│us_cranBerries (C│K│U│D│B) ? U")),
     49,
     {{{'C', "CanBarrel"}, {'K', "UkBarrel"}, {'D', "UsDryBarrel"}, {'B', "UsDryBerriesBarrel"}}},
     "UsOilBarrel"},
    {Question::Bushel,
     "BUSHEL",
     PadTo(37, Cp("Can│uK│Us│usDry│ukdrY (C│K│U│D│Y) ? U")),
     37,
     {{{'C', "CanBushel"}, {'K', "UkBushel"}, {'D', "UsDryBushel"}, {'Y', "UkDryBushel"}}},
     "UsBushel"},
};

// Ids follow the table order, so QuestionFor is an index.
constexpr bool IdsFollowTableOrder() {
  for (std::size_t i = 0; i < std::size(kQuestions); ++i) {
    // None is 0 and has no entry, so index 0 must hold id 1 (Faraday) and index 8 id 9 (Bushel). A
    // new enumerator needs its entry at the same place.
    if (static_cast<std::size_t>(kQuestions[i].id) != i + 1) return false;
  }
  return true;
}
static_assert(std::size(kQuestions) == 9);
static_assert(IdsFollowTableOrder());

// The cursor waits on the default letter: the last non-blank of the text.
constexpr bool CursorOnDefaultLetter(const AmbiguityQuestion& q) {
  const std::string_view text = q.text.view();
  // Screen columns count from 1 and text indexes from 0: GAMMA's column 35 is index 34, its final
  // S, and the padding after it up to 79 is ignored. Rewording a prompt without moving its column
  // stops the build.
  const auto at = static_cast<std::size_t>(q.cursorColumn - 1);
  return at < text.size() && text[at] != ' ' && text.find_last_not_of(' ') == at;
}

constexpr bool AnswersWellFormed(const AmbiguityQuestion& q) {
  if (!IsUpperWord(q.word) || q.defaultName.empty()) return false;
  for (const QuestionAnswer& answer : q.answers) {
    if (answer.key == 0) continue;
    // ChooseAnswer upper-cases the typed letter before comparing, so an entry with a lower-case
    // key could not be chosen.
    if (AsciiUpper(answer.key) != answer.key || answer.name.empty()) return false;
  }
  return true;
}

constexpr bool AllQuestionsWellFormed() {
  for (const AmbiguityQuestion& q : kQuestions) {
    if (!CursorOnDefaultLetter(q) || !AnswersWellFormed(q)) return false;
  }
  return true;
}
static_assert(AllQuestionsWellFormed());

}  // namespace

std::span<const AmbiguityQuestion> AmbiguityQuestions() {
  return kQuestions;
}

const AmbiguityQuestion& QuestionFor(Question id) {
  // The id must not be None: 0 - 1 wraps to an index far outside the table. ResolveUnitSpelling
  // returns before this call in that case.
  return kQuestions[static_cast<std::size_t>(id) - 1];
}

const AmbiguityQuestion* FindQuestionWord(std::string_view term) {
  for (const AmbiguityQuestion& q : kQuestions) {
    // The pointer leads into the constant table, so it stays valid for the whole run.
    if (EqualsUpper(term, q.word)) return &q;
  }
  return nullptr;
}

std::string_view ChooseAnswer(const AmbiguityQuestion& question, Key key) {
  // A letter that is in the prompt but not in the answers is the default: for PERCH, f gives
  // FrenchLinearPerch, while L matches nothing and falls through to LinearPerch.
  if (!key.IsSpecial()) {
    const char letter = AsciiUpper(static_cast<char>(key.character));
    for (const QuestionAnswer& answer : question.answers) {
      // Unused entries have key 0 and an empty name; without the first test a character of 0 would
      // match one and return no unit.
      if (answer.key != 0 && answer.key == letter) return answer.name;
    }
  }
  return question.defaultName;
}

std::string_view AskQuestion(Console& console, const AmbiguityQuestion& question) {
  console.SetColour(kEmphasisColour);
  console.MoveCursor(std::nullopt, std::nullopt, CursorShape::Block);
  console.PrintText(question.text.view(), Ending::Stay);
  // Printing runs on through the padding, so the cursor has to be brought back to the default
  // letter before the wait.
  console.MoveCursor(std::nullopt, question.cursorColumn);
  const Key key = console.WaitKey();
  console.SetColour(kNormalColour);
  const std::string_view name = ChooseAnswer(question, key);
  console.MoveCursor(std::nullopt, 1);
  if (AnswerLog* log = console.answerLog()) {
    std::vector<std::string_view> others;
    // The log gets the chosen name and the ones passed over. For CHAIN, R logs Ramden'sChain with
    // Gunter'sChain as the other; Enter logs them the other way round.
    for (const QuestionAnswer& answer : question.answers) {
      if (answer.key != 0 && answer.name != name) others.push_back(answer.name);
    }
    // The default has no answer entry of its own in this table, so it is added separately, unless
    // it was chosen or is already listed.
    if (question.defaultName != name && std::find(others.begin(), others.end(), question.defaultName) == others.end()) {
      others.push_back(question.defaultName);
    }
    log->Answered(question.word, name, others);
  }
  return name;
}

}  // namespace tambrell
