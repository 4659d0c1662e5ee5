// Lines of a stream as the keyboard would type them, in bounded memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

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
