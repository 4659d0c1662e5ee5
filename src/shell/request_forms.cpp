#include "shell/request_forms.hpp"

#include <algorithm>
#include <array>

#include "dialogue/command_words.hpp"
#include "shell/notation.hpp"
#include "shell/operands.hpp"
#include "dialogue/session.hpp"
#include "shell/typed_characters.hpp"
#include "shell/written_number.hpp"
#include "console/ascii.hpp"
#include "console/console.hpp"
#include "console/typed_reply.hpp"

namespace tambrell {
namespace {

constexpr std::size_t kLongestLine = Console::kMaxLineLength;
constexpr std::string_view kTemperatureForm = "a temperature is a plain number and its scale (tambrell 20 C F)";

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::vector<std::string_view> BlankSeparated(std::string_view text) { return BlankSeparatedWords(text); }

bool IsToWord(std::string_view word) { return EqualsUpper(word, "TO"); }

// The operands as typed, and the ways of looking at them that the forms
// below read.
struct OperandReading {
  std::vector<std::string> operands;
  // Every blank-separated word of every operand, as views of `operands`.
  std::vector<std::string_view> atoms;
  std::string joined;              // the operands joined by blanks
  std::optional<SplitRequest> split;
  bool loneTo = false;
};

// ---------------------------------------------------------------------------
// Temperatures.

struct TemperatureWords {
  std::string number;
  TemperatureScale scale;
  std::optional<TemperatureScale> to;
};

// How to write the unit that a scale word at the end of a line may have
// meant: C and F are also the symbols of the coulomb and the farad, while
// the program has no unit of temperature besides its scales.
std::optional<std::string> ScaleLetterUnit(std::string_view word) {
  if (EqualsUpper(word, "C")) return "for the coulomb write Coulomb";
  if (EqualsUpper(word, "F")) return "for the farad write Farad";
  return std::nullopt;
}
std::string ScaleWordAdvice(std::string_view word) {
  return ScaleLetterUnit(word).value_or("the program has no unit of temperature, only the scales of a temperature");
}

// The atoms as NUMBER SCALE [[TO] SCALE], the number as it stands.
std::optional<TemperatureWords> TemperatureShape(const std::vector<std::string_view>& atoms) {
  const std::size_t n = atoms.size();
  if (n < 2 || n > 4 || (n == 4 && !IsToWord(atoms[2]))) return std::nullopt;
  const auto scale = ScaleNamed(atoms[1]);
  if (!scale) return std::nullopt;
  if (n == 2) return TemperatureWords{std::string(atoms[0]), *scale, std::nullopt};
  const auto to = ScaleNamed(atoms.back());
  if (!to) return std::nullopt;
  return TemperatureWords{std::string(atoms[0]), *scale, to};
}

// The scale a word of a temperature's extra words names: a scale word, or
// DEG, DEGREE or DEGREES with one after it (degF). Empty for a degree word
// that names none; none for a word that is neither.
std::optional<std::optional<TemperatureScale>> DegreeWordScale(std::string_view word) {
  if (const auto scale = ScaleNamed(word)) return scale;
  for (const std::string_view degree : {"DEGREES", "DEGREE", "DEG"}) {
    if (StartsWithUpper(word, degree)) {
      const std::string_view rest = word.substr(degree.size());
      if (rest.empty()) return std::optional<TemperatureScale>{};
      if (const auto scale = ScaleNamed(rest)) return scale;
    }
  }
  return std::nullopt;
}

// "tambrell 20 C F" for a temperature written with more words than its
// number and scales ("20 degrees C" F, "1 degF" C); none when WHAT holds
// another word.
std::optional<std::string> TemperatureSuggestion(const SplitRequest& split, TemperatureScale to) {
  const std::vector<std::string_view> words = BlankSeparated(split.what);
  if (words.size() < 2) return std::nullopt;
  const auto number = PlainNumber(words[0]);
  if (!number) return std::nullopt;
  std::optional<TemperatureScale> from;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto scale = DegreeWordScale(words[i]);
    if (!scale) return std::nullopt;
    if (!from) from = *scale;
  }
  std::string form = "tambrell " + *number + " ";
  if (from) form += std::string(1, ScaleLetter(*from)) + " ";
  return form + ScaleLetter(to);
}

// The first scale word that the TO, or one of its mixed units, is.
std::optional<std::string> ScaleWordTarget(std::string_view to) {
  for (const std::string_view unit : BlankSeparated(to)) {
    for (const std::string_view part : SemicolonSeparated(unit)) {
      if (ScaleNamed(part)) return std::string(part);
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The forms, read in order: the first row that recognises the operands
// makes the request.

struct RequestForm {
  std::string_view form;  // what the row recognises
  bool (*recognises)(const OperandReading&);
  Request (*make)(const OperandReading&);
};

bool IsCommand(const OperandReading& r) {
  return IsQuantityCommand(Trimmed(r.joined)) || (r.split && IsQuantityCommand(Trimmed(r.split->what)));
}
Request CommandRefusal(const OperandReading& r) {
  return UsageRefusal{QuantityCommandError(IsQuantityCommand(Trimmed(r.joined)) ? Trimmed(r.joined)
                                                                                  : Trimmed(r.split->what))};
}

bool IsHelpWord(const OperandReading& r) { return HelpWordSubject(Trimmed(r.joined)).has_value(); }
Request MakeHelp(const OperandReading& r) { return HelpRequest{std::string(Trimmed(r.joined))}; }

bool IsRateWord(const OperandReading& r) { return IsOneOf(Trimmed(r.joined), kExchangeRateWords); }
Request MakeRateReminder(const OperandReading& r) { return ExchangeRateRequest{std::string(Trimmed(r.joined))}; }

bool BeginsWithDimensionMark(const OperandReading& r) { return r.atoms.front() == "?"; }
Request MakeDimensionality(const OperandReading& r) {
  // Words quoted together before another operand are a WHAT with a TO.
  const bool quotedTo = r.operands.size() > 1 && BlankSeparated(r.operands.front()).size() > 1;
  if (r.loneTo || quotedTo) {
    return UsageRefusal{"a dimensionality takes no TO: write '?' and the units alone (tambrell '? watts')"};
  }
  return DimensionalityRequest{r.joined};
}

bool BeginsWithHelpWord(const OperandReading& r) {
  return r.atoms.size() > 1 && (HelpWordSubject(r.atoms.front()) || IsOneOf(r.atoms.front(), kExchangeRateWords));
}
Request HelpWithMoreWords(const OperandReading& r) {
  return UsageRefusal{Quoted(r.atoms.front()) + " is a help subject, which takes no other word (tambrell '" +
                      std::string(r.atoms.front()) + "')"};
}

bool IsTemperatureShape(const OperandReading& r) { return TemperatureShape(r.atoms).has_value(); }
Request MakeTemperature(const OperandReading& r) {
  const TemperatureWords words = *TemperatureShape(r.atoms);
  const auto number = PlainNumber(words.number);
  if (!number) return UsageRefusal{Quoted(words.number) + " is not a plain number: " + std::string(kTemperatureForm)};
  return TemperatureRequest{*number, words.scale, words.to};
}

// NUMBER SCALE [TO] WORD, the word no scale.
bool IsTemperatureToOther(const OperandReading& r) {
  const std::size_t n = r.atoms.size();
  return (n == 3 || (n == 4 && IsToWord(r.atoms[2]))) && ScaleNamed(r.atoms[1]) && PlainNumber(r.atoms[0]);
}
Request TemperatureToOtherRefusal(const OperandReading& r) {
  const auto unit = ScaleLetterUnit(r.atoms[1]);
  return UsageRefusal{"a temperature converts to a scale (" + ScaleWordList() + "), not " + Quoted(r.atoms.back()) +
                      (unit ? "; " + *unit : "")};
}

bool HasScaleTarget(const OperandReading& r) { return r.split && ScaleWordTarget(r.split->to); }
Request ScaleTargetRefusal(const OperandReading& r) {
  const SplitRequest& split = *r.split;
  if (const auto to = ScaleNamed(Trimmed(split.to))) {
    if (const auto form = TemperatureSuggestion(split, *to)) {
      return UsageRefusal{"a temperature is written as its number and scales only: " + *form};
    }
  }
  const std::string word = *ScaleWordTarget(split.to);
  // After a degree word a temperature was meant, not a coulomb or a farad.
  const std::vector<std::string_view> words = BlankSeparated(split.what);
  const bool degrees = std::any_of(words.begin() + (words.empty() ? 0 : 1), words.end(),
                                   [](std::string_view w) { return DegreeWordScale(w).has_value(); });
  const auto unit = degrees ? std::nullopt : ScaleLetterUnit(word);
  return UsageRefusal{Quoted(word) + " names a temperature scale, and " + Quoted(Trimmed(split.what)) +
                      " is no temperature: " + std::string(kTemperatureForm) + (unit ? "; " + *unit : "")};
}

bool IsNumberWithoutTarget(const OperandReading& r) {
  if (!r.split) return false;
  const std::string_view what = Trimmed(r.split->what);
  return !r.loneTo && what.find(' ') == std::string_view::npos && IsLoneNumber(what);
}
Request MissingTarget(const OperandReading&) { return UsageRefusal{"what to convert to is missing (tambrell WHAT TO)"}; }

// Why a TO of units separated by ";" cannot be read, if it cannot.
std::optional<std::string> EmptyUnitRefusal(std::string_view list) {
  for (const std::string_view unit : SemicolonSeparated(list)) {
    if (unit.empty()) return "a unit of " + Quoted(list) + " is empty";
  }
  return std::nullopt;
}

// Whether a word begins as a number does: a digit, after a sign or a
// decimal point or not.
bool BeginsAsNumber(std::string_view word) {
  std::size_t at = word.front() == '+' || word.front() == '-' ? 1 : 0;
  if (at < word.size() && word[at] == '.') ++at;
  return at < word.size() && word[at] >= '0' && word[at] <= '9';
}

// The groups of a quantity, each as typed: one begins at its first word and
// at every later word that begins as a number does.
std::vector<std::string> NumberGroups(std::string_view what) {
  std::vector<std::string> groups;
  std::size_t start = 0;
  for (std::size_t at = what.find_first_not_of(' '); at < what.size();) {
    const std::size_t end = std::min(what.find(' ', at), what.size());
    if (at > start && BeginsAsNumber(what.substr(at, end - at))) {
      groups.emplace_back(Trimmed(what.substr(start, at - start)));
      start = at;
    }
    at = std::min(what.find_first_not_of(' ', end), what.size());
  }
  groups.emplace_back(Trimmed(what.substr(start)));
  return groups;
}

// A quantity whose first group has its units and that has more groups.
// Two numbers in a row are left to the dialogue, which refuses them, and so
// is a bracket, within which the dialogue reads a number part across blanks,
// and an operator after the first number (2 + 3 m), which goes on with an
// expression rather than begin the units.
bool IsGroupedQuantity(const OperandReading& r) {
  if (!r.split) return false;
  const std::string_view what = Trimmed(r.split->what);
  if (FeetAndInchesMarks(what)) return true;
  if (what.find_first_of("()[]{}") != std::string_view::npos) return false;
  const std::vector<std::string> groups = NumberGroups(what);
  if (groups.size() < 2) return false;
  const std::size_t units = groups.front().find_first_not_of(' ', groups.front().find(' '));
  return units != std::string::npos && std::string_view("+-*/\\^").find(groups.front()[units]) == std::string_view::npos;
}
Request MakeSummed(const OperandReading& r) {
  const std::string_view what = Trimmed(r.split->what);
  SummedConversionRequest request;
  if (const auto marks = FeetAndInchesMarks(what)) {
    request.groups = {marks->feet + " Feet", marks->inches + " Inches"};
  } else {
    request.groups = NumberGroups(what);
  }
  for (const std::string& group : request.groups) {
    if (group.find(' ') == std::string::npos) {
      // The last word of the operands may have been taken as TO unawares.
      const bool lastWordTo = r.operands.size() != 2 && !r.loneTo && &group == &request.groups.back();
      const std::string taken = lastWordTo ? " (and " + Quoted(r.split->to) + " is TO)" : "";
      return UsageRefusal{Quoted(group) + " in " + Quoted(what) + " is a number without units" + taken +
                          ": each group of a quantity is a number and its units, and TO follows "
                          "(tambrell '5 ft 10 in' cm)"};
    }
    if (group.front() == '+' || group.front() == '-') {
      return UsageRefusal{Quoted(group) + " in " + Quoted(what) +
                          " has a sign: the groups of a quantity are added, each written without one"};
    }
  }
  request.typed = request.groups;
  request.to = Trimmed(r.split->to);
  if (auto refusal = EmptyUnitRefusal(request.to)) return UsageRefusal{std::move(*refusal)};
  return request;
}

bool IsMixedTarget(const OperandReading& r) { return r.split && r.split->to.find(';') != std::string::npos; }
Request MakeMixed(const OperandReading& r) {
  const std::string_view list = Trimmed(r.split->to);
  if (auto refusal = EmptyUnitRefusal(list)) return UsageRefusal{std::move(*refusal)};
  return MixedConversionRequest{std::string(Trimmed(r.split->what)), std::string(list)};
}

bool IsSplit(const OperandReading& r) { return r.split.has_value(); }
Request MakeConversion(const OperandReading& r) {
  return ConversionRequest{std::string(Trimmed(r.split->what)), std::string(Trimmed(r.split->to))};
}

bool IsMarksWithoutTarget(const OperandReading& r) {
  return r.operands.size() == 1 && FeetAndInchesMarks(Trimmed(r.joined));
}

bool Always(const OperandReading&) { return true; }
Request MakeQuantityOnly(const OperandReading& r) { return QuantityOnlyRequest{std::string(Trimmed(r.joined))}; }

constexpr RequestForm kRequestForms[] = {
    {"a command of the dialogue (reuse, clear, exit)", IsCommand, CommandRefusal},
    {"a help subject alone (?3, HELP)", IsHelpWord, MakeHelp},
    {"the exchange-rate word alone (?E)", IsRateWord, MakeRateReminder},
    {"? and units, no TO", BeginsWithDimensionMark, MakeDimensionality},
    {"a help subject with other words", BeginsWithHelpWord, HelpWithMoreWords},
    {"NUMBER SCALE [[TO] SCALE]", IsTemperatureShape, MakeTemperature},
    {"NUMBER SCALE [TO] WORD, the word no scale", IsTemperatureToOther, TemperatureToOtherRefusal},
    {"a scale word as TO of anything else", HasScaleTarget, ScaleTargetRefusal},
    {"WHAT in groups of a number and units (5 ft 10 in, 5'10\"), and TO", IsGroupedQuantity, MakeSummed},
    {"a number without units, and a last word", IsNumberWithoutTarget, MissingTarget},
    {"WHAT and TO with units separated by ;", IsMixedTarget, MakeMixed},
    {"WHAT and TO", IsSplit, MakeConversion},
    {"the marks of feet and inches alone (5'10\")", IsMarksWithoutTarget, MissingTarget},
    {"one word", Always, MakeQuantityOnly},
};
// ---------------------------------------------------------------------------
// The lines of a conversion, checked to be read by the dialogue as a
// quantity and a target: each row refuses a line the dialogue would read
// as something else, read in order.

struct LineCheck {
  std::string_view refuses;
  std::optional<std::string> (*check)(std::string_view line);
};

std::optional<std::string> AnsweredAlone(std::string_view what) {
  if (!HelpWordSubject(what) && !IsOneOf(what, kExchangeRateWords)) return std::nullopt;
  return Quoted(what) + " is a help subject, which takes no TO (tambrell '" + std::string(what) + "')";
}
std::optional<std::string> DimensionMarkFirst(std::string_view what) {
  if (what.front() != '?') return std::nullopt;
  return Quoted(what) + " begins with ?, which asks what units are made of and takes no TO (tambrell '? watts')";
}
std::optional<std::string> NumberNotAsWritten(std::string_view what) {
  const std::size_t blank = what.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;  // the dialogue's input-error rows
  if (auto refusal = NumberPartRefusal(what.substr(0, blank))) return refusal;
  return ZeroNumberRefusal(what.substr(0, blank), what);
}
// The last word of `line`, when the dialogue would read the line as a
// temperature because of it.
std::optional<std::string_view> TemperatureEnding(std::string_view line) {
  const auto quantity = QuantityLineAsRead(line);
  if (!quantity || !RecogniseTemperature(*quantity)) return std::nullopt;
  return BlankSeparated(line).back();
}

std::optional<std::string> ReadAsTemperature(std::string_view what) {
  const auto word = TemperatureEnding(what);
  if (!word) return std::nullopt;
  return Quoted(*word) + " at the end of " + Quoted(what) + " would make it a temperature in the dialogue: " +
         ScaleWordAdvice(*word) + "; " + std::string(kTemperatureForm);
}
std::optional<std::string> AnsweredWithoutTarget(std::string_view what) {
  if (!AnswersWithoutTarget(what)) return std::nullopt;
  return "the dialogue answers " + Quoted(what) + " without a target";
}

constexpr LineCheck kQuantityChecks[] = {
    {"a help subject", AnsweredAlone},
    {"a line beginning with ?", DimensionMarkFirst},
    {"a number part read otherwise than written", NumberNotAsWritten},
    {"a line the dialogue takes for a temperature", ReadAsTemperature},
    {"any other line answered without a target", AnsweredWithoutTarget},
};

std::optional<std::string> TargetCommand(std::string_view to) {
  if (!IsTargetCommand(to)) return std::nullopt;
  return TargetCommandError(to);
}
std::optional<std::string> TargetDimensionMark(std::string_view to) {
  if (to.front() != '?') return std::nullopt;
  return Quoted(to) + " as TO asks what units are made of; write it alone (tambrell '? watts')";
}

std::optional<std::string> TargetComma(std::string_view to) {
  if (to.find(',') == std::string_view::npos) return std::nullopt;
  return Quoted(to) + " holds a comma, which CONVERT TO? reads as a list and asks again: write the units "
                      "without it; mixed units are separated by ; (tambrell 1.8 m 'feet;inches')";
}

// CONVERT TO? reads its reply as one item: a reply that begins with a
// quote mark is what stands between the quotes.
std::optional<std::string> TargetQuoted(std::string_view to) {
  if (!Trimmed(to).starts_with('"')) return std::nullopt;
  return Quoted(to) + " begins with a quote mark, which CONVERT TO? takes away with all that follows the "
                      "closing one: write the units without quotes";
}

constexpr LineCheck kTargetChecks[] = {
    {"a command of the dialogue", TargetCommand},
    {"a line beginning with ?", TargetDimensionMark},
    {"a list, which the dialogue asks again", TargetComma},
    {"a quoted item, which the dialogue unquotes", TargetQuoted},
};

template <std::size_t N>
std::optional<std::string> FirstRefusal(const LineCheck (&checks)[N], std::string_view line) {
  for (const LineCheck& row : checks) {
    if (auto refusal = row.check(line)) return refusal;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The units of a request, read from the notation people type (usual
// symbols, signs, a slash) into the program's spellings, then typed as the
// dialogue would be: a character left with no meaning is refused.

using NotationReader = NotationReading (*)(std::string_view, const UsualSymbolTable&);

std::optional<std::string> Spelled(std::string& line, NotationReader read, std::string_view name) {
  NotationReading reading = read(line, UsualSymbols());
  if (reading.refusal) return std::move(reading.refusal);
  auto typed = TypedCharacters(reading.text, name);
  if (auto* refusal = std::get_if<CharacterRefusal>(&typed)) return std::move(refusal->message);
  line = std::move(std::get<std::string>(typed));
  return std::nullopt;
}

// A TO of one unit, or of units separated by ";", each read alike.
std::optional<std::string> SpelledUnits(std::string& list) {
  std::vector<std::string> units;
  for (const std::string_view part : SemicolonSeparated(list)) {
    std::string& unit = units.emplace_back(part);
    if (auto refusal = Spelled(unit, ReadNotation, "TO")) return refusal;
  }
  list.clear();
  for (const std::string& unit : units) list += (&unit == &units.front() ? "" : ";") + unit;
  return std::nullopt;
}

Request InProgramSpellings(Request request) {
  std::optional<std::string> refusal;
  if (auto* conversion = std::get_if<ConversionRequest>(&request)) {
    refusal = Spelled(conversion->what, ReadQuantityNotation, "WHAT");
    if (!refusal) refusal = Spelled(conversion->to, ReadNotation, "TO");
  } else if (auto* mixed = std::get_if<MixedConversionRequest>(&request)) {
    refusal = Spelled(mixed->what, ReadQuantityNotation, "WHAT");
    if (!refusal) refusal = SpelledUnits(mixed->units);
  } else if (auto* summed = std::get_if<SummedConversionRequest>(&request)) {
    for (std::string& group : summed->groups) {
      if (!refusal) refusal = Spelled(group, ReadQuantityNotation, "WHAT");
    }
    if (!refusal) refusal = SpelledUnits(summed->to);
  } else if (auto* dimensions = std::get_if<DimensionalityRequest>(&request)) {
    std::string units = dimensions->line.substr(1);
    refusal = Spelled(units, ReadNotation, "the operand");
    dimensions->line = "?" + units;
  } else if (auto* quantity = std::get_if<QuantityOnlyRequest>(&request)) {
    refusal = Spelled(quantity->line, ReadQuantityNotation, "the operand");
  }
  if (refusal) return UsageRefusal{std::move(*refusal)};
  return request;
}

// Why a TO of one unit, or of units separated by ";", cannot be a target.
std::optional<std::string> UnitsRefusal(std::string_view list) {
  for (const std::string_view unit : SemicolonSeparated(list)) {
    if (auto refusal = FirstRefusal(kTargetChecks, unit)) return refusal;
  }
  return std::nullopt;
}

// The request as made, or a usage error for a line of it.
Request Checked(Request request) {
  std::optional<std::string> refusal;
  if (const auto* conversion = std::get_if<ConversionRequest>(&request)) {
    refusal = FirstRefusal(kQuantityChecks, conversion->what);
    if (!refusal) refusal = FirstRefusal(kTargetChecks, conversion->to);
  } else if (const auto* mixed = std::get_if<MixedConversionRequest>(&request)) {
    refusal = FirstRefusal(kQuantityChecks, mixed->what);
    if (!refusal) refusal = UnitsRefusal(mixed->units);
  } else if (const auto* summed = std::get_if<SummedConversionRequest>(&request)) {
    for (const std::string& group : summed->groups) {
      if (!refusal) refusal = FirstRefusal(kQuantityChecks, group);
    }
    if (!refusal) refusal = UnitsRefusal(summed->to);
  } else if (const auto* dimensions = std::get_if<DimensionalityRequest>(&request)) {
    // The dialogue takes a line ending in a scale word for a temperature
    // before it looks for the ?.
    if (const auto word = TemperatureEnding(dimensions->line)) {
      refusal = Quoted(*word) + " at the end of " + Quoted(dimensions->line) +
                " would make it a temperature in the dialogue, not a dimensionality: " + ScaleWordAdvice(*word);
    }
  }
  if (refusal) return UsageRefusal{std::move(*refusal)};
  return request;
}

}  // namespace

std::string QuantityCommandError(std::string_view what) {
  return Quoted(what) + " is a command of the dialogue: reuse, clear and exit commands only make sense in the dialogue";
}

std::string TooLongError(std::string_view what) {
  return std::string(what) + " is longer than the " + std::to_string(kLongestLine) +
         " characters a line of the dialogue may hold";
}

std::string TargetCommandError(std::string_view to) {
  return Quoted(to) + " as TO is a command of the dialogue: reuse, clear, exit and help commands at CONVERT TO? "
                      "only make sense in the dialogue (a help subject alone: tambrell '?3')";
}

Request ReadRequest(const std::vector<std::string>& given) {
  OperandReading reading;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const std::string name = given.size() == 1 ? "the operand" : "operand " + std::to_string(i + 1);
    auto typed = OperandCharacters(SignsAsTyped(given[i]), name);
    if (auto* refusal = std::get_if<CharacterRefusal>(&typed)) return UsageRefusal{std::move(refusal->message)};
    std::string& text = std::get<std::string>(typed);
    if (Trimmed(text).empty()) return UsageRefusal{name + " is empty: write the request as WHAT [TO]"};
    if (text.size() > kLongestLine) {
      return UsageRefusal{TooLongError(name)};
    }
    reading.operands.push_back(std::move(text));
  }
  if (reading.operands.empty()) return UsageRefusal{"no request: write it as WHAT [TO]"};
  for (const std::string& operand : reading.operands) {
    for (const std::string_view atom : BlankSeparated(operand)) reading.atoms.push_back(atom);
  }
  reading.joined = JoinedOperands(reading.operands);
  reading.split = SplitOperands(reading.operands);
  reading.loneTo = reading.split && reading.split->atLoneTo;
  for (const RequestForm& row : kRequestForms) {
    // The lines are checked as typed, so that a refusal quotes them so, and
    // again in the program's spellings, as the dialogue will read them,
    // where those differ.
    if (row.recognises(reading)) {
      Request typed = Checked(row.make(reading));
      Request spelled = InProgramSpellings(typed);
      return spelled == typed ? spelled : Checked(std::move(spelled));
    }
  }
  return MakeQuantityOnly(reading);
}

}  // namespace tambrell
