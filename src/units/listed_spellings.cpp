/*
 * Looks up a whole typed term among the rows of the help pages. On first use the rows are expanded
 * into their typed forms, folded to capitals in code page 437 and sorted; later lookups are binary
 * searches over that index. The results are pointers into the static tables, so they stay valid
 * and nobody owns them.
 */
#include "units/listed_spellings.hpp"

#include <algorithm>
#include <utility>

#include "console/cp437.hpp"
#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

constexpr char kCentSign = '\x9B';  // the code-page-437 glyph the pages show
constexpr char kTypedCentSign = '|';  // what the spelling table writes for it

// One character as it is compared: capitals, and the cent sign one way.
constexpr char Folded(char c) {
  return c == kCentSign ? kTypedCentSign : casefold::AsciiUpper(c);
}

// The spelling part of an entry: what stands before an explanation in
// parentheses and before the end mark, without blanks at its end.
std::string_view SpellingPart(std::string_view shown) {
  // A missing parenthesis gives npos, which keeps the whole text. "YrTrop ■" loses the mark, then
  // the blank, and becomes "YrTrop".
  shown = shown.substr(0, shown.find('('));
  if (const std::size_t mark = shown.find("■"); mark != std::string_view::npos) shown = shown.substr(0, mark);
  return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

std::string FoldedCp437(std::string_view utf8) {
  std::string folded;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = DecodeUtf8(utf8, pos);
    const auto byte = UnicodeToCp437(c);
    // A character outside code page 437 becomes "?" instead of being dropped, so the form keeps
    // its length.
    folded.push_back(Folded(static_cast<char>(byte.value_or('?'))));
  }
  return folded;
}

// <0, 0 or >0 as the folded term sorts before, with or after `key`.
int CompareFolded(std::string_view term, std::string_view key) {
  const std::size_t n = std::min(term.size(), key.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes compare as unsigned so that those above 0x7F sort the same way whether char is signed
    // or not.
    const auto a = static_cast<unsigned char>(Folded(term[i]));
    const auto b = static_cast<unsigned char>(key[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return term.size() == key.size() ? 0 : term.size() < key.size() ? -1 : 1;
}

struct Index {
  std::vector<const ListedSpelling*> all;
  std::vector<std::pair<std::string, const ListedSpelling*>> byForm;  // sorted by folded form
};

Index MakeIndex() {
  Index index;
  for (const auto page : {std::span<const ListedSpelling>(kListedSpellingsPage1),
                          std::span<const ListedSpelling>(kListedSpellingsPage2),
                          std::span<const ListedSpelling>(kListedSpellingsPage3)}) {
    for (const ListedSpelling& entry : page) {
      index.all.push_back(&entry);
      for (const std::string& form : TypedForms(entry)) index.byForm.emplace_back(FoldedCp437(form), &entry);
    }
  }
  // Stability makes the earlier page row win when two forms fold alike, since the search stops at
  // the first match.
  std::stable_sort(index.byForm.begin(), index.byForm.end(),
                   [](const auto& a, const auto& b) { return CompareFolded(a.first, b.first) < 0; });
  return index;
}

const Index& TheIndex() {
  static const Index index = MakeIndex();
  return index;
}

}  // namespace

std::vector<std::string> TypedForms(const ListedSpelling& entry) {
  // Without forms the row never enters the search index, yet it stays in the list of all entries.
  if (entry.marks & kQualifierMark) return {};
  const std::string_view spelling = SpellingPart(entry.shown);
  const std::size_t open = spelling.find('[');
  const std::size_t close = spelling.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return {std::string(spelling)};
  }
  const std::string_view before = spelling.substr(0, open);
  const std::string_view optional = spelling.substr(open + 1, close - open - 1);
  const std::string_view after = spelling.substr(close + 1);
  // "Engineer['s]Chain" gives "Engineer'sChain" and "EngineerChain", both leading to the same row.
  return {std::string(before).append(optional).append(after), std::string(before).append(after)};
}

const ListedSpelling* FindListedSpelling(std::string_view term) {
  const auto& byForm = TheIndex().byForm;
  const auto at = std::lower_bound(byForm.begin(), byForm.end(), term, [](const auto& row, std::string_view t) {
    // The row sorts before the term exactly when the term compares greater, hence the swapped
    // arguments and the > 0.
    return CompareFolded(t, row.first) > 0;
  });
  // The lower bound is only the first row not before the term, so equality still has to be
  // checked.
  return at != byForm.end() && CompareFolded(term, at->first) == 0 ? at->second : nullptr;
}

const ListedSpelling* FindSpellingReadAsListed(std::string_view term) {
  const ListedSpelling* entry = FindListedSpelling(term);
  return entry != nullptr && (entry->marks & kAsListedMark) ? entry : nullptr;
}

std::span<const ListedSpelling* const> AllListedSpellings() {
  return TheIndex().all;
}

}  // namespace tambrell
