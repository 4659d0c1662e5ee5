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
  // The next line (a line feed, a carriage return, or the two together end
  // it), or none at the end of the input. What goes beyond the longest line
  // is read and dropped, never held.
  std::optional<Line> Next();
  // The bytes of the line last read, as they came (up to the most a line
  // of `longest` characters may take); valid until the next line is read.
  std::string_view bytes() const { return raw_; }
  // How many lines have been read.
  std::size_t count() const { return count_; }
  // Why the lines stopped when a read failed (an errno value), or 0 after a
  // true end of the input.
  int readError() const { return readError_; }

 private:
  std::FILE* in_;
  std::size_t longest_;
  std::size_t count_ = 0;
  int readError_ = 0;
  std::string raw_;  // the line's bytes, its room kept from line to line
};

}  // namespace tambrell
