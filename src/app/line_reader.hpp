// Lines of a stream as the keyboard would type them, in bounded memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

class TypedLineReader {
 public:
  // Lines hold at most `longest` typed characters.
  TypedLineReader(std::FILE* in, std::size_t longest) : in_(in), longest_(longest) {}

  struct Line {
    std::string typed;  // code page 437, as TypedFromUtf8 gives it
    bool cut = false;   // the line went on beyond `longest`; the rest was dropped
  };
  // The next line (a line feed, or carriage return and line feed, ends
  // it), or none at the end of the input. What goes beyond the longest line
  // is read and dropped, never held.
  std::optional<Line> Next();
  // The last line's bytes as read (UTF-8, without its line end), for the
  // readings that need what the typed line cannot hold.
  std::string_view utf8() const { return raw_; }
  // How many lines have been read.
  std::size_t count() const { return count_; }

 private:
  std::FILE* in_;
  std::size_t longest_;
  std::size_t count_ = 0;
  std::string raw_;  // the line's bytes, its room kept from line to line
};

}  // namespace tambrell
