// Key scripts for the dialogue on pipes: the first line answers the
// exchange-rate question, then come requests of one kind (now and then one
// of another), and the script ends with an exit key or with the input.
#include <string>
#include <string_view>
#include <vector>

#include "bounded_draw.hpp"
#include "generated_case.hpp"
#include "request_words.hpp"

namespace tambrell::end_to_end {
namespace {

// Builds the standard input for runs of the program without arguments, as strings of typed keys.
// DialogueScripts walks a table that pairs each kind's name with a request function and gives
// every kind a generator seeded from that name and this constant. Script then joins a rate answer,
// some requests and an ending. The one Draw is passed by reference through every helper, so the
// order and number of draws are part of the result: adding, dropping or moving one changes all
// that is drawn after it for that kind.
constexpr std::uint64_t kDialogueSeed = 20240611;
// The scripts of a kind come from one continuing generator, so a higher count adds scripts after
// the existing ones and leaves those as they were.
constexpr int kScriptsPerKind = 250;

// A typed line's Enter: a line feed, now and then a carriage return and a
// line feed.
std::string_view Enter(Draw& draw) { return draw.OneIn(10) ? "\r\n" : "\n"; }

// A typed line and its Enter.
std::string Line(Draw& draw, std::string_view text) { return Text() << text << Enter(draw); }

int SomeGroup(Draw& draw) { return static_cast<int>(draw.Below(static_cast<std::uint64_t>(UnitGroupCount()))); }

// A target of the quantity's group, or now and then of another one.
std::string TargetFor(Draw& draw, int group) { return UnitsOfGroup(draw, draw.OneIn(5) ? SomeGroup(draw) : group); }

// The group is drawn once and handed to TargetFor, so most pairs share it and can convert, as "5
// METRES" and "CM" do; the rest try a mismatch.
std::string Conversion(Draw& draw, std::string_view number) {
  const int group = SomeGroup(draw);
  return Text() << number << " " << UnitsOfGroup(draw, group) << Enter(draw) << TargetFor(draw, group) << Enter(draw);
}

std::string NumberRequest(Draw& draw) { return Conversion(draw, Number(draw)); }

std::string ExpressionRequest(Draw& draw) {
  // Both words come from group 0 here, without the chance of a foreign target that Conversion
  // takes.
  if (draw.OneIn(8)) return Text() << "(2 + 3) " << UnitsOfGroup(draw, 0) << Enter(draw) << UnitsOfGroup(draw, 0) << Enter(draw);
  return Conversion(draw, Expression(draw));
}

// Several terms, PER and powers, from any group: many of them do not
// convert, which shows the dimension rows.
std::string UnitsOf(Draw& draw) {
  Text units;
  units << AnyUnitTerm(draw);
  // With more at 2 the result has three terms, for example "A PER B C"; at 0 it is a single term.
  const int more = draw.Between(0, 3);
  for (int i = 0; i < more; ++i) units << (draw.OneIn(3) ? " PER " : " ") << AnyUnitTerm(draw);
  return units;
}

std::string UnitsRequest(Draw& draw) {
  return Text() << Number(draw) << " " << UnitsOf(draw) << Enter(draw) << UnitsOf(draw) << Enter(draw);
}

std::string PrefixRequest(Draw& draw) {
  Text request;
  request << Number(draw) << " ";
  if (draw.OneIn(10)) {
    // Prefixes with no unit, or with a word that may not be one, stand in the quantity; the target
    // line still follows.
    request << draw.Pick({"KILO", "MILLI", "KILO_KILO", "K", "MEGAFOO"});
  } else {
    request << PrefixedUnit(draw);
    if (draw.OneIn(4)) request << " PER " << PrefixedUnit(draw);
  }
  return request << Enter(draw) << PrefixedUnit(draw) << Enter(draw);
}

std::string SpellingRequest(Draw& draw) {
  Text request;
  request << Number(draw) << " " << Spelling(draw);
  if (draw.OneIn(4)) request << " PER " << Spelling(draw);
  request << Enter(draw);
  if (draw.OneIn(3)) return request << UnitsOf(draw) << Enter(draw);
  return request << Spelling(draw) << Enter(draw);
}

// An ambiguous word at either prompt, and the key that answers its
// question; the target is read after that key.
std::string QuestionRequest(Draw& draw) {
  Text request;
  request << Number(draw) << " " << AmbiguousWord(draw);
  if (draw.OneIn(4)) request << " PER " << UnitsOfGroup(draw, 2);
  // The answer carries no Enter, since the question takes a single key and a line feed after it
  // would reach the target prompt as an empty line.
  request << Enter(draw) << OneKeyAnswer(draw);
  switch (draw.Below(3)) {
    case 0:
      return request << AmbiguousWord(draw) << Enter(draw) << OneKeyAnswer(draw);
    case 1:
      return request << UnitsOfGroup(draw, SomeGroup(draw)) << Enter(draw);
    default:
      // No answer is supplied for this second question, so the next request or the ending provides
      // the key.
      return request << AmbiguousWord(draw) << Enter(draw);
  }
}

std::string TemperatureRequest(Draw& draw) {
  if (draw.OneIn(6)) {
    return Text() << Number(draw) << " " << UnitsOfGroup(draw, SomeGroup(draw)) << Enter(draw) << ScaleWord(draw)
                  << Enter(draw);
  }
  return Line(draw, Temperature(draw));
}

std::string DimensionalityRequest(Draw& draw) {
  Text request;
  // With a quantity typed first, the "?" line arrives at the target prompt instead of the quantity
  // prompt.
  if (draw.OneIn(3)) request << Number(draw) << " " << UnitsOfGroup(draw, SomeGroup(draw)) << Enter(draw);
  return request << draw.Pick({"?", "? ", "?  "}) << UnitsOf(draw) << Enter(draw);
}

// Enter goes on through the chain of help screens; any other key leaves.
std::string PagingKeys(Draw& draw) {
  Text keys;
  const int enters = draw.Between(0, 17);
  for (int i = 0; i < enters; ++i) keys << (draw.OneIn(8) ? "\r" : "\n");
  // One time in six no leaving key is added, and the paging runs on into whatever the script types
  // next.
  if (!draw.OneIn(6)) keys << draw.Pick({"q", " ", "\x1b", "x", "1", "\x1b[B", "\t", "/"});
  return keys;
}

std::string HelpRequest(Draw& draw) {
  Text request;
  if (draw.OneIn(3)) request << Number(draw) << " " << UnitsOfGroup(draw, SomeGroup(draw)) << Enter(draw);
  return request << draw.Pick({"?1", "? 1", "?", "?2", "? 2", "HELP", "help", "HELP2", "help 2", "HELP ", "?3",
                               "? 3", "?4", "? 4", "?5", "? 5", "?6", "? 6", "?7", "?0", "? 9"})
                 << Enter(draw) << PagingKeys(draw);
}

// A conversion to reuse, then the reuse and command words at either prompt.
std::string ReuseRequest(Draw& draw) {
  Text request;
  // One time in four this request makes no conversion of its own, so the reuse words may come when
  // there is nothing to reuse.
  if (!draw.OneIn(4)) request << NumberRequest(draw);
  const int words = draw.Between(1, 4);
  for (int i = 0; i < words; ++i) {
    if (draw.OneIn(2)) {
      request << draw.Pick({"'", "\"", "=", "", "X", "x", "R", "A", "ANS", "ans", "ANSWER", "RESULT", "result",
                            "CL", "cs", "CLS", "?E", "? e", "END", "EXIT", "0 FEET", "05 FEET"})
              << Enter(draw);
    } else {
      // Here the word follows a complete quantity and so is typed as the target, whereas the other
      // branch types it on a line of its own.
      request << Number(draw) << " " << UnitsOfGroup(draw, 0) << Enter(draw)
              << draw.Pick({"'", "\"", "=", "", "CL", "cls", "?E", "? E", "END", "end", "EXIT", "exit", "X", "ans",
                            "5 FEET", "+FEET", "-FEET", "ccs", "CC", "?1", "/", "\\"})
              << Enter(draw);
    }
  }
  return request;
}

// A line typed with edits: editing keys between its characters.
std::string EditedLine(Draw& draw, const std::string& text) {
  // The number of draws depends on the length of the text, so a longer unit word shifts everything
  // drawn later. The keys may also change the line, which need not end up as the text passed in.
  Text keys;
  for (const char c : text) {
    if (draw.OneIn(5)) keys << EditingKey(draw);
    keys << c;
  }
  if (draw.OneIn(3)) keys << EditingKey(draw);
  return keys << Enter(draw);
}

// Edits, or words left to Tab to complete.
std::string EditingRequest(Draw& draw) {
  if (draw.OneIn(3)) {
    return Text() << "10 "
                  << draw.Pick({"KILO_ME", "MIL", "FEE", "KIL", "US", "CAN", "SQ", "CUBIC", "MILLI_S", "GUN", "HORS",
                                "ATM", "CL", "EN", "?", "'", "Q"})
                  << draw.Pick({"\t", "\t\t", "\t\t\t", "\t\x7f"}) << Enter(draw)
                  << draw.Pick({"ME", "FE", "KILO_", "IN"}) << "\t" << Enter(draw);
  }
  const int group = SomeGroup(draw);
  const std::string quantity = Text() << Number(draw) << " " << UnitsOfGroup(draw, group);
  const std::string quantityKeys = EditedLine(draw, quantity);
  return Text() << quantityKeys << EditedLine(draw, TargetFor(draw, group));
}

std::string GarbageLine(Draw& draw) {
  Text text;
  const int pieces = draw.Between(1, 12);
  for (int i = 0; i < pieces; ++i) {
    if (draw.OneIn(3)) {
      text << draw.Pick({"10 ", "FEET", " ", "KM", "?", "=", "'"});
    } else {
      text << Garbage(draw);
    }
  }
  return text;
}

std::string GarbageRequest(Draw& draw) {
  Text request;
  request << GarbageLine(draw) << Enter(draw);
  if (draw.OneIn(2)) request << GarbageLine(draw) << Enter(draw);
  // What follows in the script is then typed onto this same unfinished line.
  if (draw.OneIn(4)) request << GarbageLine(draw);  // keys without their Enter
  return request;
}

std::string Currency(Draw& draw) {
  return std::string(draw.Pick({"USDOLLAR", "CANDOLLAR", "CAN$", "US$", "CENTS", "CANCENT", "OC", "|"}));
}

std::string ExchangeRateRequest(Draw& draw) {
  if (draw.OneIn(3)) return Line(draw, draw.Pick({"?E", "? E", "?e"}));
  return Text() << Number(draw) << " " << Currency(draw) << Enter(draw) << Currency(draw) << Enter(draw);
}

using Request = std::string (*)(Draw&);

struct DialogueKind {
  std::string_view name;
  Request request;
};

// Order matters twice: cases are emitted in it, and Script picks other kinds by index. Adding or
// moving an entry therefore changes scripts of the existing kinds too, and renaming one reseeds
// it.
constexpr DialogueKind kKinds[] = {
    {"numbers", NumberRequest},
    {"expressions", ExpressionRequest},
    {"units", UnitsRequest},
    {"prefixes", PrefixRequest},
    {"spellings", SpellingRequest},
    {"one-key-questions", QuestionRequest},
    {"temperatures", TemperatureRequest},
    {"dimensionality", DimensionalityRequest},
    {"help-pages", HelpRequest},
    {"reuse-and-command-words", ReuseRequest},
    {"editing-keys", EditingRequest},
    {"garbage", GarbageRequest},
    {"exchange-rate", ExchangeRateRequest},
};

std::string RateAnswer(Draw& draw, bool rateKind) {
  // For the rate kind the test stops before OneIn, so no draw is spent and the answer always comes
  // from the list below.
  if (!rateKind && !draw.OneIn(10)) return "\n";
  return Line(draw, draw.Pick({"", "1.25", "1.5", "0.75", "2", "1,3", "abc", "-1", "0", "1E400", ".5", "?",
                               "  1.1  ", "1/2", "/", "\\", "\x1b", "99999999"}));
}

// Entries listed twice weigh double. The empty ones let the input simply run out, and a bare "/"
// or Esc comes without an Enter.
std::string Ending(Draw& draw) {
  return std::string(draw.Pick({"/\n", "/\n", "\\\n", "\x1b", "", "", "/", "END\n"}));
}

std::string Script(Draw& draw, const DialogueKind& kind) {
  Text script;
  // The kind is recognised by its function pointer, and it is the script's own kind that counts:
  // an exchange-rate request mixed into another script does not affect this answer.
  script << RateAnswer(draw, kind.request == ExchangeRateRequest);
  const int requests = draw.Between(1, 5);
  for (int i = 0; i < requests; ++i) {
    // The pick covers the whole table, the script's own kind included, so with 13 kinds about 2 in
    // 13 requests (1/6 of 12/13) really are of another one.
    const DialogueKind& used = draw.OneIn(6) ? kKinds[draw.Below(std::size(kKinds))] : kind;
    script << used.request(draw);
  }
  return script << Ending(draw);
}

}  // namespace

std::vector<GeneratedCase> DialogueScripts() {
  std::vector<GeneratedCase> cases;
  for (const DialogueKind& kind : kKinds) {
    // A fresh generator for each kind keeps the number of draws one kind makes from affecting the
    // next.
    Draw draw(SeedFor(kind.name, kDialogueSeed));
    for (int i = 1; i <= kScriptsPerKind; ++i) {
      cases.push_back({"dialogue", std::string(kind.name), {}, Script(draw, kind), i});
    }
  }
  return cases;
}

}  // namespace tambrell::end_to_end
