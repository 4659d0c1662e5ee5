// Argument vectors in the forms the shell takes (one request in words or in
// two operands, temperatures, mixed units, dimensionality, help subjects,
// the options, --batch and --plain scripts), good and bad.
#include <string>
#include <string_view>
#include <vector>

#include "bounded_draw.hpp"
#include "generated_case.hpp"
#include "request_words.hpp"

namespace tambrell::end_to_end {
namespace {

// SeedFor combines this with the name of a kind, so changing it redraws the requests of every
// kind.
constexpr std::uint64_t kShellSeed = 20240612;
// With the six kinds of kKinds this makes 3000 cases.
constexpr int kRequestsPerKind = 500;

using Arguments = std::vector<std::string>;

int SomeGroup(Draw& draw) { return static_cast<int>(draw.Below(static_cast<std::uint64_t>(UnitGroupCount()))); }

// The words of a text as separate arguments, as an unquoted shell line
// gives them.
void AppendWords(Arguments& arguments, const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t blank = text.find(' ', start);
    const std::size_t end = blank == std::string::npos ? text.size() : blank;
    // The test drops empty words. In "10" and "km" parted by two blanks, the second blank is found
    // at start itself, so nothing is pushed and the scan moves on to km.
    if (end > start) arguments.push_back(text.substr(start, end - start));
    // At the last word end is the size of the text, so start passes it and the loop stops. An
    // empty text adds no arguments.
    start = end + 1;
  }
}

std::string Quantity(Draw& draw, int group) {
  // An expression can contain blanks, as in 3 + 4, and AppendWords then spreads it over several
  // arguments.
  const std::string number = draw.OneIn(4) ? Expression(draw) : Number(draw);
  return Text() << number << " " << UnitsOfGroup(draw, group);
}

// One time in six the group is drawn afresh, which mostly gives a target of another dimension but
// can land on the same group again.
std::string Target(Draw& draw, int group) { return UnitsOfGroup(draw, draw.OneIn(6) ? SomeGroup(draw) : group); }

// One request in one of the forms of the operands.
Arguments Operands(Draw& draw) {
  const int group = SomeGroup(draw);
  // Quantity and target are drawn in statements of their own, before the form is chosen. This
  // fixes the order in which they use the Draw and keeps the form from affecting the words.
  const std::string quantity = Quantity(draw, group);
  const std::string target = Target(draw, group);
  Arguments arguments;
  switch (draw.Below(4)) {
    case 0:  // two operands: what, and to what
      arguments = {quantity, target};
      break;
    case 1:  // the words, with a lone TO before the target
      AppendWords(arguments, quantity);
      arguments.push_back(std::string(draw.Pick({"to", "TO", "To"})));
      AppendWords(arguments, target);
      break;
    case 2:  // one operand that holds both
      arguments = {quantity + " " + target};
      break;
    default:  // the words, the last one the target
      AppendWords(arguments, quantity);
      AppendWords(arguments, target);
      break;
  }
  return arguments;
}

Arguments OtherRequest(Draw& draw) {
  Arguments arguments;
  switch (draw.Below(9)) {
    case 0:
      AppendWords(arguments, Temperature(draw));
      break;
    case 1:
      AppendWords(arguments, Temperature(draw));
      // The temperature already ends in its own scale, so this word is the target, as in 100 C F.
      // It stays one argument even when it holds a blank, unlike the words before it.
      arguments.push_back(ScaleWord(draw));
      break;
    case 2: {
      // Group 0 has to remain the lengths in UnitGroups(), or the targets below would no longer
      // fit the quantity.
      const std::string quantity = Text() << Number(draw) << " " << UnitsOfGroup(draw, 0);
      // Good lists stand beside bad ones: "feet;" has an empty part, and "feet;pounds" mixes two
      // dimensions.
      arguments = {quantity, std::string(draw.Pick({"feet;inches", "miles;yards;feet", "FEET;INCH", "km;m;cm",
                                                     "feet;", ";inches", "feet;pounds", "feet;feet", "m;in"}))};
      break;
    }
    case 3: {
      // Group 2 has to remain the times, for the same reason as group 0 above.
      const std::string quantity = Text() << Number(draw) << " " << UnitsOfGroup(draw, 2);
      arguments = {quantity, std::string(draw.Pick({"hours;minutes;seconds", "days;hours", "weeks;days;hours"}))};
      break;
    }
    case 4: {
      const std::string question = Text() << draw.Pick({"? ", "?"}) << AnyUnitTerm(draw);
      arguments = {question};
      break;
    }
    case 5:
      arguments = {std::string(draw.Pick({"?1", "?2", "?3", "?4", "?5", "?6", "? 3", "?", "HELP", "?7"}))};
      break;
    case 6: {
      const std::string quantity = Text() << Number(draw) << " " << AmbiguousWord(draw);
      // The target's group is drawn without regard to the ambiguous word, so many of these pairs
      // cannot convert.
      arguments = {quantity, UnitsOfGroup(draw, SomeGroup(draw))};
      break;
    }
    case 7: {
      const std::string quantity = Text() << Number(draw) << " " << Spelling(draw);
      arguments = {quantity, Spelling(draw)};
      break;
    }
    default: {
      const std::string quantity = Text() << Number(draw) << " " << PrefixedUnit(draw);
      arguments = {quantity, PrefixedUnit(draw)};
      break;
    }
  }
  return arguments;
}

// Options in their short, bundled and long forms, some with bad values.
Arguments SomeOptions(Draw& draw) {
  Arguments options;
  const int count = draw.Between(1, 3);
  for (int i = 0; i < count; ++i) {
    switch (draw.Below(10)) {
      case 0:
        options.push_back(std::string(draw.Pick({"-t", "--terse", "--ter", "--t"})));
        break;
      case 1:
        options.push_back(std::string(draw.Pick({"-v", "--verbose", "--verb"})));
        break;
      case 2:
        options.push_back(std::string(draw.Pick({"-d", "--digits", "--dig"})));
        // The accepted range is 1 to 17, so 0 and 18 fall just outside it and 1 and 17 on its
        // edges.
        options.push_back(std::string(draw.Pick({"1", "3", "6", "15", "17", "0", "18", "x", "", "-1", "5.5"})));
        break;
      case 3:
        options.push_back(std::string(draw.Pick({"-d3", "-d17", "--digits=4", "--digits=", "-td2", "-vd8"})));
        break;
      case 4:
        options.push_back(std::string(draw.Pick({"-r", "--rate", "--ra"})));
        options.push_back(std::string(draw.Pick({"1.25", "1.5", "0.75", "0", "-1", "abc", "1E400", "", "2"})));
        break;
      case 5:
        options.push_back(std::string(draw.Pick({"-r1.25", "--rate=1.1", "-tr2", "-vr0.5", "-tv"})));
        break;
      case 6:
        options.push_back(std::string(draw.Pick({"-x", "--frobnicate", "--", "-", "--terse=1", "-q", "--no",
                                                 "--no-history", "-l"})));
        break;
      default:
        options.push_back(std::string(draw.Pick({"-t", "-v", "-t", "-d", "-r"})));
        // Once a value has been pushed, back() is that value and no longer the option, so the next
        // test fails after -d. The values listed here must therefore never be -r.
        if (options.back() == "-d") options.push_back(std::string(draw.Pick({"2", "10", "16"})));
        if (options.back() == "-r") options.push_back(std::string(draw.Pick({"1.3", "1.6"})));
        break;
    }
  }
  return options;
}

// Options before the operands, after them, or on both sides.
Arguments WithOptions(Draw& draw, Arguments operands) {
  // The operands are already drawn when this runs, so the options use the part of the Draw that
  // follows them.
  Arguments options = SomeOptions(draw);
  switch (draw.Below(3)) {
    case 0:
      options.insert(options.end(), operands.begin(), operands.end());
      return options;
    case 1:
      operands.insert(operands.end(), options.begin(), options.end());
      return operands;
    default: {
      // The split goes by argument and not by option, so it can part an option from its value.
      // Options -d, 3 around the operands 10 km, miles give -d, 10 km, miles, 3, where -d is
      // followed by the quantity.
      Arguments arguments{options.front()};
      arguments.insert(arguments.end(), operands.begin(), operands.end());
      arguments.insert(arguments.end(), options.begin() + 1, options.end());
      return arguments;
    }
  }
}

// Requests the shell refuses or reads one way only.
Arguments BadRequest(Draw& draw) {
  switch (draw.Below(7)) {
    case 0:
      return {std::string(draw.Pick({"'", "=", "\"", "clear", "cls", "CL", "exit", "EXIT", "END", "/", "\\", "x",
                                     "ans", "?E", ""}))};
    case 1: {
      const std::string quantity = Text() << Number(draw) << " " << UnitsOfGroup(draw, 0);
      return {quantity, std::string(draw.Pick({"?2", "HELP", "end", "END", "'", "=", "", "/", "cls", "?E", "5 FEET",
                                               "-FEET", "to"}))};
    }
    case 2:
      // The parentheses matter, as braces would make a string of two characters. A hundred nines
      // are still only about 1E100, well within a double, so it is the length of the text that is
      // unusual here.
      return {std::string(static_cast<std::size_t>(draw.Between(70, 100)), '9') + " FEET", "INCHES"};
    case 3:
      return {"10", "km", "to", "to", "miles"};
    case 4: {
      Arguments arguments;
      // Garbage never returns an empty string or one with a blank, so this adds exactly two
      // arguments and the case has three in all.
      AppendWords(arguments, Text() << Garbage(draw) << " " << Garbage(draw));
      arguments.push_back(Garbage(draw));
      return arguments;
    }
    case 5:
      return {std::string(draw.Pick({"10", "10 km", "km", "to", "10 to", "-5", "- 5 F", "10 km miles feet"}))};
    default:
      return {"10", "km", std::string(draw.Pick({"to", "per", "TO"}))};
  }
}

// A script of request lines for --batch.
std::string BatchInput(Draw& draw) {
  Text input;
  // No lines at all is a possible draw, which leaves the input empty unless the unfinished last
  // line is added below.
  const int lines = draw.Between(0, 8);
  for (int i = 0; i < lines; ++i) {
    switch (draw.Below(8)) {
      case 0:
        input << draw.Pick({"# a comment", "", "   ", "#", "\t# indented"});
        break;
      case 1:
        input << Temperature(draw);
        break;
      case 2:
        input << draw.Pick({"'", "clear", "?3", "? watts", "10 km", "exit", "10 km to miles", "1.8 m feet;inches"});
        break;
      case 3:
        // Even 300 ones come to about 1.1E299, which a double can hold, so this tries long lines
        // and not overflow.
        input << std::string(static_cast<std::size_t>(draw.Between(60, 300)), '1') << " FEET INCHES";
        break;
      case 4:
        // A line feed among these bytes ends the line early, so the script can have more lines
        // than the loop has rounds.
        input << Garbage(draw) << Garbage(draw);
        break;
      default: {
        const int group = SomeGroup(draw);
        input << Quantity(draw, group) << " " << Target(draw, group);
        break;
      }
    }
    // One line in eight ends the way Windows text does, so a carriage return can stand right after
    // the last word.
    input << (draw.OneIn(8) ? "\r\n" : "\n");
  }
  if (draw.OneIn(4)) input << "10 km miles";  // a last line without its line feed
  return input;
}

// The dialogue's own lines for --plain.
std::string PlainInput(Draw& draw) {
  Text input;
  const int lines = draw.Between(0, 10);
  for (int i = 0; i < lines; ++i) {
    switch (draw.Below(6)) {
      case 0:
        input << draw.Pick({"'", "=", "", "x", "ans", "cls", "?E", "END", "EXIT", "\"", "?1", "/", "?3"});
        break;
      case 1:
        input << Temperature(draw);
        break;
      case 2:
        input << "? " << AnyUnitTerm(draw);
        break;
      case 3:
        // No target or answer is added, so whatever line is drawn next comes straight after the
        // ambiguous word.
        input << Number(draw) << " " << AmbiguousWord(draw);
        break;
      default: {
        const int group = SomeGroup(draw);
        // Here quantity and target stand on two lines, where BatchInput puts both on one. The line
        // feed between them is plain even when the pair ends in a carriage return and line feed.
        input << Quantity(draw, group) << "\n" << Target(draw, group);
        break;
      }
    }
    input << (draw.OneIn(8) ? "\r\n" : "\n");
  }
  return input;
}

// One run of the command: its arguments and the text it is given to read, which is empty for the
// kinds that send none.
struct ShellCase {
  Arguments arguments;
  std::string input;
};

ShellCase OneShot(Draw& draw) { return {draw.OneIn(3) ? OtherRequest(draw) : Operands(draw), ""}; }
ShellCase WithOptionsCase(Draw& draw) {
  // Drawn in its own statement so that the operands use the Draw before WithOptions draws the
  // options.
  Arguments operands = draw.OneIn(3) ? OtherRequest(draw) : Operands(draw);
  return {WithOptions(draw, std::move(operands)), ""};
}
ShellCase Bad(Draw& draw) {
  Arguments request = BadRequest(draw);
  if (draw.OneIn(3)) return {WithOptions(draw, std::move(request)), ""};
  return {request, ""};
}
ShellCase Batch(Draw& draw) {
  Arguments arguments{std::string(draw.Pick({"--batch", "-b", "--bat", "-bt", "-tb"}))};
  if (draw.OneIn(2)) {
    const Arguments options = SomeOptions(draw);
    arguments.insert(arguments.end(), options.begin(), options.end());
  }
  // Added last, after any options and their values.
  if (draw.OneIn(10)) arguments.push_back("10 km");  // operands with --batch
  return {arguments, BatchInput(draw)};
}
ShellCase Plain(Draw& draw) {
  // An entry listed twice is picked twice as often, which favours the two full spellings of the
  // option on its own.
  Arguments arguments{std::string(draw.Pick({"--plain", "-p", "--pl", "-pt", "-p", "--plain", "-tp"}))};
  if (draw.OneIn(5)) {
    const Arguments options = SomeOptions(draw);
    arguments.insert(arguments.end(), options.begin(), options.end());
  }
  return {arguments, PlainInput(draw)};
}
// The fixed texts, the completion words, and the dialogue on pipes asked for
// with options.
ShellCase Other(Draw& draw) {
  switch (draw.Below(5)) {
    case 0:
      return {{std::string(draw.Pick({"--help", "-h", "--version", "-V", "--he", "--vers", "-hV", "--help=x"}))}, ""};
    case 1:
      return {{"--complete", std::string(draw.Pick({"", "KILO_ME", "mil", "FEE", "us_g", "-", "--", "--d", "ca",
                                                    "Q", "zz", "mile", "10"}))},
              ""};
    case 2: {
      Arguments arguments{std::string(draw.Pick({"--line", "-l", "--no-history", "-l", "--line"}))};
      return {arguments, "\n10 km\nmiles\n/\n"};
    }
    case 3:
      // The request follows a "--", so these cases also cover operands placed after that marker.
      return {{std::string(draw.Pick({"--line", "--no-history"})), "--", "10", "km", "miles"}, ""};
    default:
      return {{"--complete"}, ""};
  }
}

using Maker = ShellCase (*)(Draw&);
// The name both seeds the kind's Draw and labels its cases, so renaming a kind redraws all its
// requests.
struct ShellKind {
  std::string_view name;
  Maker make;
};
// Moving a row changes only where its cases stand in the result, since no kind draws from
// another's sequence.
constexpr ShellKind kKinds[] = {
    {"one-shot", OneShot},   {"options", WithOptionsCase}, {"refused-and-bad", Bad},
    {"batch", Batch},        {"plain", Plain},             {"help-version-completion", Other},
};

}  // namespace

std::vector<GeneratedCase> ShellRequests() {
  std::vector<GeneratedCase> cases;
  for (const ShellKind& kind : kKinds) {
    // A fresh Draw for each kind keeps the kinds apart: a change to one maker leaves the requests
    // of the others as they were.
    Draw draw(SeedFor(kind.name, kShellSeed));
    // Within a kind, the requests share one Draw, so number 7 can be made again only by making the
    // six before it first. Numbers start at 1, and together with the kind's name they identify a
    // case.
    for (int i = 1; i <= kRequestsPerKind; ++i) {
      ShellCase made = kind.make(draw);
      cases.push_back({"shell", std::string(kind.name), std::move(made.arguments), std::move(made.input), i});
    }
  }
  return cases;
}

}  // namespace tambrell::end_to_end
