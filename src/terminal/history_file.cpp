#include "terminal/history_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "console/cp437.hpp"
#include "console/utf8.hpp"

namespace tambrell::history {
namespace {

// The glyphs above 127, sorted by the character they show, to find a
// character's glyph by halving rather than by a walk through the code page.
struct GlyphOf {
  char32_t character;
  std::uint8_t glyph;
};
constexpr std::array<GlyphOf, 128> kUpperGlyphs = [] {
  std::array<GlyphOf, 128> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = {kCp437ToUnicode[i + 128], static_cast<std::uint8_t>(i + 128)};
  }
  std::sort(table.begin(), table.end(), [](const GlyphOf& a, const GlyphOf& b) { return a.character < b.character; });
  return table;
}();

// The glyph a typed character gives: printable ASCII and the glyphs from
// 128 up. The glyphs of the control range are never typed.
std::optional<std::uint8_t> TypedGlyph(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
  const auto found = std::lower_bound(kUpperGlyphs.begin(), kUpperGlyphs.end(), c,
                                      [](const GlyphOf& entry, char32_t value) { return entry.character < value; });
  if (found == kUpperGlyphs.end() || found->character != c) return std::nullopt;
  return found->glyph;
}

// Reads up to `size` bytes at `offset`; a shorter text when the file ends
// earlier or cannot be read.
std::string ReadAt(int fd, off_t offset, std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, bytes.data() + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::size_t FileSize(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || status.st_size < 0) return 0;
  return static_cast<std::size_t>(status.st_size);
}

}  // namespace

std::optional<std::string> EntryOfFileLine(std::string_view utf8, PromptKind kind) {
  if (utf8.size() > kMaxEntryBytes) return std::nullopt;
  std::string entry;
  entry.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = DecodeStrictUtf8(utf8, pos);
    if (!c) return std::nullopt;
    const auto glyph = TypedGlyph(*c);
    if (!glyph) return std::nullopt;
    entry.push_back(static_cast<char>(*glyph));
  }
  if (!CouldBeTyped(entry, Console::kMaxLineLength) || !KeptAcrossRuns(kind, entry)) return std::nullopt;
  return entry;
}

std::vector<std::string> ReadNewestEntries(int fd, PromptKind kind, std::size_t count) {
  const std::size_t size = FileSize(fd);
  const std::size_t window = std::min(size, count * (kMaxEntryBytes + 1));
  // One byte before the window tells whether its first line is whole.
  const std::size_t start = size - window;
  const std::size_t before = start > 0 ? 1 : 0;
  const std::string bytes = ReadAt(fd, static_cast<off_t>(start - before), window + before);
  const std::string_view text(bytes);
  std::size_t first = 0;
  if (before == 1) {
    const std::size_t lineEnd = text.find('\n');
    first = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
  }

  std::vector<std::string> newestFirst;
  std::size_t end = text.size();
  if (end > first && text[end - 1] == '\n') --end;  // the last line end closes the last line
  while (end > first && newestFirst.size() < count) {
    const std::size_t lineEnd = text.rfind('\n', end - 1);
    const std::size_t lineStart = lineEnd == std::string_view::npos || lineEnd < first ? first : lineEnd + 1;
    if (auto entry = EntryOfFileLine(text.substr(lineStart, end - lineStart), kind)) {
      newestFirst.push_back(std::move(*entry));
    }
    if (lineStart == first) break;
    end = lineStart - 1;
  }
  return {std::make_move_iterator(newestFirst.rbegin()), std::make_move_iterator(newestFirst.rend())};
}

bool HoldsMoreLinesThan(int fd, std::size_t limit) {
  const std::size_t size = FileSize(fd);
  if (size > limit * (kMaxEntryBytes + 1)) return true;
  constexpr std::size_t kBlock = 1 << 16;
  std::size_t lineEnds = 0;
  for (std::size_t offset = 0; offset < size; offset += kBlock) {
    const std::string block = ReadAt(fd, static_cast<off_t>(offset), kBlock);
    lineEnds += static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
    if (lineEnds > limit) return true;
    if (block.size() < kBlock) break;
  }
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace tambrell::history
