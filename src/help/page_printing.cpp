/*
 * Turns the fixed help texts into console output, whole lines by their kind and pieces of a line
 * by their look. The colour is console state: each emphasised or blinking print sets the normal
 * colour again afterwards, and a normal piece relies on that because it sets none itself.
 * PrintPageHeader writes the title first, then PrintPageLabel jumps to its column and ends the
 * row.
 */
#include "console/colour.hpp"
#include "console/rows.hpp"
#include "help/help.hpp"
#include "help/row_literal.hpp"

namespace tambrell {
namespace {

// Column of the page label on row 1 of every help screen: the label and
// " of 6)" fill columns 53 to 80.
constexpr int kPageLabelColumn = 53;

}  // namespace

void PrintPageLines(Console& console, std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    switch (line.kind) {
      case LineKind::Text:
        console.PrintLine(line.text);
        break;
      case LineKind::Rule:
        PrintRuleRow(console);
        break;
      case LineKind::BlankRow:
        PrintBlankRow(console);
        break;
      case LineKind::Open:
        console.Print(line.text);
        break;
    }
  }
}

void PrintPieces(Console& console, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    switch (piece.look) {
      case Look::Normal:
        console.PrintText(piece.text, piece.ending);
        break;
      case Look::Emphasis:
        PrintEmphasised(console, piece.text, piece.ending);
        break;
      case Look::Blink:
        console.SetColour(kBlinkWhiteColour);
        console.PrintText(piece.text, piece.ending);
        console.SetColour(kNormalColour);
        break;
    }
  }
}

void PrintEmphasised(Console& console, std::string_view cp437, Ending ending) {
  console.SetColour(kEmphasisColour);
  console.PrintText(cp437, ending);
  console.SetColour(kNormalColour);
}

void PrintPageLabel(Console& console, std::string_view pageLabel, char subjectDigit) {
  static constexpr Cp437Literal kOfSix{" of 6)"};
  console.MoveCursor(std::nullopt, kPageLabelColumn);
  console.Print(pageLabel);
  // The view covers the parameter's single byte, which has no terminating zero, so the length of 1
  // must be given.
  PrintEmphasised(console, std::string_view(&subjectDigit, 1));
  console.PrintLine(kOfSix);
}

void PrintPageHeader(Console& console, std::string_view title, std::string_view pageLabel,
                     char subjectDigit) {
  // No length check is made: a title past column 52 would be overwritten by the label.
  console.Print(title);
  PrintPageLabel(console, pageLabel, subjectDigit);
}

}  // namespace tambrell
