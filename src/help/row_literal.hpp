// Fixed texts of the help screens and the small vocabulary the screens are
// written in: a row of text, a line of a page, a coloured piece of a line.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/screen.hpp"

namespace tambrell {

// A fixed text of at most one screen row, written in UTF-8 and held in code
// page 437. Built at compile time only: a glyph without a code-page-437 code
// or a text wider than a row fails to compile.
class RowLiteral {
 public:
  constexpr RowLiteral() = default;
  template <std::size_t N>
  consteval RowLiteral(const char (&utf8)[N]) {  // NOLINT: implicit by design
    Append(Cp437Literal<N>(utf8).view());
  }

  consteval RowLiteral& Append(std::string_view cp437) {
    if (length_ + cp437.size() > bytes_.size()) throw "a fixed text is wider than a screen row";
    for (const char c : cp437) bytes_[length_++] = c;
    return *this;
  }
  consteval RowLiteral& AppendRepeated(std::string_view cp437, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) Append(cp437);
    return *this;
  }
  consteval RowLiteral& AppendBlanks(std::size_t count) { return AppendRepeated(" ", count); }

  constexpr std::string_view view() const { return {bytes_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr char operator[](std::size_t index) const { return bytes_[index]; }

 private:
  std::array<char, kScreenColumns> bytes_{};
  std::size_t length_ = 0;
};

// The text padded with blanks on the right to `width` columns.
consteval RowLiteral PaddedTo(RowLiteral text, std::size_t width) {
  if (text.size() > width) throw "the text is wider than its field";
  return text.AppendBlanks(width - text.size());
}

// The text centred in `width` columns; an odd blank goes to the right.
consteval RowLiteral CentredIn(RowLiteral text, std::size_t width) {
  if (text.size() > width) throw "the text is wider than its field";
  const std::size_t left = (width - text.size()) / 2;
  RowLiteral row;
  row.AppendBlanks(left).Append(text.view()).AppendBlanks(width - left - text.size());
  return row;
}

// One line of a fixed page.
enum class LineKind {
  Text,      // the text with a line end
  Rule,      // a rule row: 80 "─" with a line end
  BlankRow,  // an empty row: 80 blanks with a line end
  Open,      // the text, the cursor staying right after it
};
struct PageLine {
  RowLiteral text;
  LineKind kind = LineKind::Text;
};
inline constexpr PageLine kRuleLine{{}, LineKind::Rule};
inline constexpr PageLine kBlankRowLine{{}, LineKind::BlankRow};

void PrintPageLines(Console& console, std::span<const PageLine> lines);

// A piece of a line with its own look; every emphasised or blinking piece is
// followed by a switch back to the normal colour.
enum class Look { Normal, Emphasis, Blink };
struct Piece {
  RowLiteral text;
  Look look = Look::Normal;
  Ending ending = Ending::Stay;
};

void PrintPieces(Console& console, std::span<const Piece> pieces);

// Prints the text in bright white, then returns to the normal colour.
void PrintEmphasised(Console& console, std::string_view cp437, Ending ending = Ending::Stay);

// The page label from column 53 of the current row: the label, the subject
// digit in bright white and " of 6)", then the row ends.
void PrintPageLabel(Console& console, std::string_view pageLabel, char subjectDigit);

}  // namespace tambrell
