// The usual symbols of units ("ms", "kPa", "mph", "Å") with the program's
// own spelling of each unit, or the reason a symbol cannot be read. The SI
// symbols are written with every SI prefix, the prefixed forms built from a
// table of prefix symbols and a table of unit symbols; where a prefixed form
// is also the usual symbol of another unit, the usual symbol wins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

struct UsualSymbol {
  std::string symbol;    // as usually written, UTF-8 ("µF")
  std::string spelling;  // as the program reads it ("MicroFarad"); empty when refused
  std::string refusal;   // why the symbol is not read, naming the right spelling(s)
  std::vector<std::string> spellings;  // the spellings to offer: the one read, or those a refusal names
  bool siCase = false;                 // an SI symbol, whose case carries meaning ("ms", "Ms")
  std::string unit;                    // for a prefixed SI symbol that is read: the unit's record name
  double prefixValue = 1;              // and the prefix's value
};

class UsualSymbolTable {
 public:
  UsualSymbolTable();
  ~UsualSymbolTable();
  UsualSymbolTable(const UsualSymbolTable&) = delete;
  UsualSymbolTable& operator=(const UsualSymbolTable&) = delete;

  // The row of `symbol` as typed, else the row of a customary symbol typed
  // in another case ("MPH", "Psi"): a refusal always ("KT"), a reading when
  // no SI symbol has that spelling in any case; none otherwise.
  const UsualSymbol* Find(std::string_view symbol) const;
  // The rows of `symbol` ignoring case, for suggestions only: its own row
  // first, then those that differ from it in the fewest letters' case ("mw"
  // offers MegaWatt before MilliWatt), equals in table order.
  std::vector<const UsualSymbol*> FindAnyCase(std::string_view symbol) const;

  const std::vector<UsualSymbol>& rows() const { return rows_; }

 private:
  struct Index;
  std::vector<UsualSymbol> rows_;
  std::unique_ptr<Index> index_;
};

// The one table, built on first use and never changed afterwards.
const UsualSymbolTable& UsualSymbols();

// A term written with symbols, as the program's spellings: the symbol with
// a power after it ("km²", "km2", "m^3", "s⁻¹") becomes the spelling and
// "^power"; a slash between symbols is PER ("km/h", "W/m²"). Terms whose
// pieces are no usual symbols come back unchanged.
struct SymbolTermReading {
  std::string text;     // the term in the program's spellings
  std::string refusal;  // set when a piece is a refused symbol
  bool rewritten = false;
  bool hasSlash = false;     // the term divides ("m/s")
  bool isQuotient = false;   // the term's spelling holds a PER of its own ("mph")
};
SymbolTermReading ReadSymbolTerm(const UsualSymbolTable& table, std::string_view term);

// The spellings to offer for a term that names no unit, when it is a usual
// symbol (in any case) or written with them ("km/h"); empty otherwise.
std::vector<std::string> SpellingsForSymbol(std::string_view term);

}  // namespace tambrell
