// The fixed texts of the title banner, the instructions, the description,
// the illustrations, the disclaimer and the input messages.
#pragma once

#include <algorithm>
#include <array>

#include "help/row_literal.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// ---- Title banner: a double-line box from column 2 to column 79 ----------

inline constexpr std::size_t kBannerWidth = 79;
// The banner's 79 columns less the leading blank and the two side borders: 79 - 1 - 2 = 76.
inline constexpr std::size_t kBannerInnerWidth = 76;

// The title centred in the banner's 79 columns, with a blank either side of it
// inside the top border.
consteval RowLiteral BannerTopBorder(RowLiteral title) {
  // The number of columns left of the title, including the leading blank, the corner and the blank
  // before the title. A title of 20 gives (79 - 20) / 2 = 29, so it stands in columns 30 to 49
  // with 30 columns after it. At most 73 columns fit: at 74 this is 2, the unsigned subtraction
  // below wraps round, and the row overflows, which stops the compilation.
  const std::size_t before = (kBannerWidth - title.size()) / 2;
  RowLiteral row{" ╔"};
  // Append takes bytes that are already in code page 437, so a box glyph must pass through
  // RowLiteral first; the bare literal would add its three UTF-8 bytes. A blank is the same in
  // both and can be given directly. For the title of 20 the fill is 29 - 2 - 1 = 26 glyphs.
  row.AppendRepeated(RowLiteral{"═"}, before - row.size() - 1).Append(" ").Append(title).Append(" ");
  // The size now includes the title, so this fill takes up any odd column: 79 - 50 - 1 = 28 glyphs
  // for the title of 20, then the corner in column 79.
  row.AppendRepeated(RowLiteral{"═"}, kBannerWidth - row.size() - 1).Append(RowLiteral{"╗"});
  return row;
}

// The text may have up to 76 columns; a wider one fails to compile in CentredIn. The warranty line
// has 72, which leaves two blanks on each side.
consteval RowLiteral BannerInnerLine(RowLiteral text) {
  RowLiteral row{" ║"};
  row.Append(CentredIn(text, kBannerInnerWidth)).Append(RowLiteral{"║"});
  return row;
}

// The fill is exactly the inner width, so the corners stand under the side borders.
consteval RowLiteral BannerBottomBorder() {
  RowLiteral row{" ╚"};
  row.AppendRepeated(RowLiteral{"═"}, kBannerInnerWidth).Append(RowLiteral{"╝"});
  return row;
}

// Joined by the compiler from adjacent literals, so the version macro has to expand to a string
// literal. Its length moves the title but not the border's ends, as BannerTopBorder works out both
// fills from it.
inline constexpr RowLiteral kProgramTitle{"TAMBRELL (v " TAMBRELL_VERSION ")"};

// The whole box is composed at compile time, 79 columns to each row, so a text that is too long is
// a build error and not a broken frame.
inline constexpr auto kTitleBanner = std::to_array<RowLiteral>({
    BannerTopBorder(kProgramTitle),
    BannerInnerLine("TAMBRELL  (c) 2026  the TAMBRELL project and its developers"),
    BannerInnerLine("Developed in the open: no postal address, no telephone line"),
    BannerInnerLine("Questions and reports: the TAMBRELL project's issue tracker"),
    BannerInnerLine("Supplied as is, without warranty (see DISCLAIMER).  All rights reserved."),
    BannerBottomBorder(),
});

// ---- Instructions below the banner at start-up ---------------------------

inline constexpr auto kInstructions = std::to_array<Piece>({
    {" AT `┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below", Look::Normal,
     Ending::LineEnd},
    {"   A) Type  "},
    {" ? 1", Look::Emphasis},
    {" for the program description screen...", Look::Normal, Ending::LineEnd},
    {"           "},
    {"?", Look::Blink},
    {"│"},
    {"? 2", Look::Emphasis},
    {" for a full listing of over 300 spell coded, distinct units...", Look::Normal, Ending::LineEnd},
    {"             "},
    {"? 3", Look::Emphasis},
    {" for a complete catalog of spell coded metric prefixes...", Look::Normal, Ending::LineEnd},
    {"             "},
    {"? 4", Look::Emphasis},
    {" for some illustrative examples...", Look::Normal, Ending::LineEnd},
    {"             "},
    {"? 5", Look::Emphasis},
    {" for definitions... ▐"},
    {" ? 6", Look::Emphasis},
    {" for disclaimer.", Look::Normal, Ending::LineEnd},
    {"   B) EXIT= "},
    {"\\", Look::Emphasis},
    {"│"},
    {"/", Look::Emphasis},
    {" ║ Discretionary "},
    {"_", Look::Blink},
    {" UNDERLINE unit spec divider ║ Clear Screen "},
    {"CS", Look::Emphasis, Ending::LineEnd},
    // The last line fills all 80 columns, so its line end moves down one row.
    {"   C) Type "},
    {"|", Look::Emphasis},
    {" for ¢"},
    {" (100_US| =1US↨$ =" TAMBRELL_DEFAULT_RATE " Canadian│OtherCurrency, default rate).", Look::Normal, Ending::LineEnd},
    {"", Look::Normal, Ending::LineEnd},
});

// ---- Program description --------------------------------------------------

inline constexpr std::size_t kDescriptionWidth = 79;

// Pads each line to the same 79 columns, so a shorter text still writes blanks up to column 79. A
// text of 80 columns is refused here, although a RowLiteral could hold it.
consteval PageLine Prose(RowLiteral text) {
  return PageLine{PaddedTo(text, kDescriptionWidth)};
}

inline constexpr RowLiteral kDescriptionTitle{"DESCRIPTION OF PROGRAM"};
// The HELP numbers in the prose are the values of HelpSubject and must follow them. The last entry
// is left unpadded: it only ends a line, whereas kBlankRowLine would write 80 blanks.
inline constexpr auto kDescription = std::to_array<PageLine>({
    Prose(" TAMBRELL converts numbers (integers, decimals, fractions or arithmetic"),
    Prose(" expressions) between systems of units:"),
    Prose(" English (US ◄═► CAN ◄═► UK) ◄═► Metric ◄═► French."),
    Prose(" It converts one temperature in degrees Fahrenheit, Centigrade, Kelvin or"),
    Prose(" Rankine to the other three, and shows the dimensionality of a unit or of a"),
    Prose(" combination of units in terms of"),
    Prose(" Distance  ■  Mass  ■  Time  ■  Angle  ■  SolidAngle  ■  Quantity  ■  Currency."),
    Prose(" Well over 300 units can be converted, each with or without metric prefixes."),
    Prose(" All inputs are case-insensitive; outputs are displayed as coded in HELP 2 and"),
    Prose(" HELP 3, where the metric prefixes are listed. HELP 4 holds illustrative"),
    Prose(" examples and HELP 5 the definitions of the base, supplementary and derived"),
    Prose(" units with special names of the SI. The last screen holds the disclaimer"),
    Prose(" and the name of the TAMBRELL project with the place to reach it."),
    Prose(" A question mark, a blank and units give the dimensionality of the units."),
    Prose(" A number, a blank and units are followed by the question CONVERT TO?; type"),
    Prose(" the units wanted, and the result is shown. Conversions between US_$ and"),
    Prose(" Can_$ can be part of a computation. A unit input is an optional sequence of"),
    Prose(" unit specifiers, an optional PER, and more unit specifiers. Spaces separate"),
    Prose(" unit specs but may not appear inside them; underlines \"_\" are allowed inside"),
    Prose(" them as a visual aid. A unit specifier is an optional set of metric prefixes,"),
    Prose(" a unit and an optional power term, as in Kilo_Metres^2."),
    {""},
});

// ---- Illustrations --------------------------------------------------------

inline constexpr RowLiteral kIllustrationsTitle{"ILLUSTRATIONS"};
// The ≡ marks stand under KILO (columns 29 to 32) and DECA (45 to 48) of the line above them, so
// rewording that line means moving the marks. The last entry is Open because DrawScreen ends that
// row itself before the prompt; as a Text line it would bring in one line end too many.
inline constexpr auto kIllustrations = std::to_array<PageLine>({
    {""},
    {" A typical unit specification is `CENTI_METRES^2'."},
    {" Note that more than one metric prefixⁿ is permitted in a unit spec."},
    {" Typical <units> sequences: `62 MILES PER HOUR'; `3.8 KILO_GRAMS PER FOOT^2';"},
    {" `98.5 US_| PER US_GAL'; `.306 CAN_$ PER LITRE'; `2162 POUNDFORCE PER FOOT^2';"},
    {" `20 MILES PER US_GAL'; `85 KILO_METRES PER DECA_LITRE';`1 EON';`2*3.5 FEET^3'."},
    {"ⁿ=                          ≡≡≡≡            ≡≡≡≡"},
    {"SAMPLES: To clarify user inputs hereunder, these are indicated in lowercase."},
    {"════════════════════════════════════════════════════════════════════════════════"},
    {"Minimum number of characters upheld = 1│?  <UNITS>│#, (for dimensionality│help.)"},
    {"Maximum digit count allowed in number is│◄─────16─────►│ excl. [±]│[.], if any!"},
    {" ┌CONVERT WHAT? ┬─►                   ║ ├CONVERT WHAT? ┼─►"},
    {" ? miles per day                      ║ ? watts"},
    {"   DISTANCE PER TIME                  ║  DISTANCE^2 MASS PER TIME^3"},
    kRuleLine,
    {" ┌CONVERT WHAT? ┬─►                   ║ ┌CONVERT WHAT? ┬─►"},
    {" 8000 btu per hour                    ║ 10 atmospheres"},
    {"   CONVERT TO?                        ║   CONVERT TO? "},
    {" watts                                ║ poundforce per foot^2"},
    {"   RESULT:  2,344.577 777 777 78 ...  ║   RESULT:  21,162.164 406 362 8 ...  ", LineKind::Open},
});

// ---- Disclaimer -----------------------------------------------------------

inline constexpr RowLiteral kDisclaimerTitle{"DISCLAIMER"};
// The heading is centred by blanks typed into the text and not by CentredIn, so a new heading
// needs its own count.
inline constexpr auto kDisclaimerText = std::to_array<PageLine>({
    {"                                   DISCLAIMER"},
    {""},
    {"  `Use of this program acknowledges acceptance of this disclaimer of warranty."},
    {"  The program is supplied as is. The TAMBRELL project and its developers"},
    {"  disclaim all warranties, expressed or implied, including but not limited to"},
    {"  the warranties of merchantability and of fitness for any purpose. They"},
    {"  assume no liability for any damages, direct or consequential, arising from"},
    {"  the use of this program or of its results.  All rights reserved.'"},
    {""},
});

// ---- Messages after a malformed CONVERT WHAT? line ------------------------

inline constexpr RowLiteral kInputErrorBanner{"◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════ "};
// The help below the banner: a pointer to the blanks of the syntax row, the
// syntax of a quantity line, and the usual slips.
inline constexpr auto kInputErrorPointer = std::to_array<PageLine>({
    kBlankRowLine,
    {"How about the INPUT SPACES···↓·····················↓····↓ ?"},
});
// The first line must stay directly below the pointer row: the arrows in columns 30, 52 and 57
// point at its blanks after "?", after the first UNIT and after PER. InputErrorSyntaxRows returns
// this part alone and keeps only the Text lines, so of the 13 entries it gives 12, without the
// blank row.
inline constexpr auto kInputErrorSyntax = std::to_array<PageLine>({
    {"to:- CONVERT WHAT? ════►  n│? [MetricPrefix[_]]UNIT [PER [MetricPrefix[_]]UNIT]"},
    {" n = Type 1 or any other positive NUMBER or an arithmetic expression,"},
    {"         then press the mandatory SPACE bar,  <was it previously left out?>,"},
    {"         then [metric prefix_(if needed)] with any valid non-temperatue UNIT."},
    {"     OR, type 0 or any other + or - numbers, plus a SPACE and 1 of 4 valid"},
    {"         temperature units C│F│K[elvin]│R[ankine] to convert to the remainig 3."},
    kBlankRowLine,
    {" ?= Type a ? plus a SPACE plus a non-temperature unit for its dimensionality."},
    {"    Type ? 1 for a program description..."},
    {"         ? 2│? for a list of over 300 valid units, <spell as displayed!>..."},
    {"         ? 3 for valid metric prefixes, <spell as displayed!>..."},
    {"         ? 4 for illustrative examples..."},
    {"         ? 5 for the definitions of the base, supplementary and derived UNITS."},
});
// Kept apart from the syntax so that InputErrorSyntaxRows does not return these lines; they are
// shown only through kInputErrorHelp.
inline constexpr auto kInputErrorSlips = std::to_array<PageLine>({
    kBlankRowLine,
    {"Was it a typo?  An I (uppercase i) or l (lower case L) for a`1'?  Instead of 0"},
    {"an `O' (an upper case o) or `o' (a lower case O)?  Metric│Unit misspelling(s)?"},
});
// The three, one after the other, as the screen shows them.
inline constexpr auto kInputErrorHelp = [] {
  // Sized from the three parts, here 2 + 13 + 3 = 18, so a line added to one of them needs no
  // change here. One array lets ShowInputErrorHelp print the whole help with a single call.
  std::array<PageLine, kInputErrorPointer.size() + kInputErrorSyntax.size() + kInputErrorSlips.size()> all{};
  // std::copy returns the position after the last entry written, which is where the next part
  // starts: index 2 here, then 15 after the syntax.
  auto next = std::copy(kInputErrorPointer.begin(), kInputErrorPointer.end(), all.begin());
  next = std::copy(kInputErrorSyntax.begin(), kInputErrorSyntax.end(), next);
  std::copy(kInputErrorSlips.begin(), kInputErrorSlips.end(), next);
  return all;
}();

// Used in two ways: PrintPageLines prints it by kind, while NumericInputMessage copies each line's
// text without looking at the kind. A rule or blank row added here would therefore come out as an
// empty string in the text form.
inline constexpr auto kNumericInputMessage = std::to_array<PageLine>({
    {"A numeric input, NOT 0, is required; {integer &/or decimal number OR fraction,"},
    {"or a proper arithmetic expression with correctly paired () parentheses}."},
    {"Then the SPACE separator."},
    {"Finally, the unit specification."},
});

}  // namespace tambrell
