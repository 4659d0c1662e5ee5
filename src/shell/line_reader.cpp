#include "shell/line_reader.hpp"

#include <cerrno>

#include "console/cp437.hpp"

namespace tambrell {

std::optional<TypedLineReader::Line> TypedLineReader::Next() {
  // A character takes at most four bytes of UTF-8: more bytes than that
  // make a line too long whatever they hold.
  const std::size_t mostBytes = 4 * longest_ + 1;
  raw_.clear();
  Line line;
  int c = 0;
  bool any = false;
  while ((c = getc_unlocked(in_)) != EOF) {  // a stream with one reader: no lock for each byte
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      // A carriage return ends the line, and a line feed after it is part
      // of the same line end.
      if (const int next = std::getc(in_); next != '\n' && next != EOF) std::ungetc(next, in_);
      break;
    }
    if (raw_.size() < mostBytes) {
      raw_.push_back(static_cast<char>(c));
    } else {
      line.cut = true;
    }
  }
  // A line cut short by a failed read is not a line: the reading stops.
  if (c == EOF && std::ferror(in_)) readError_ = errno;
  if (!any || readError_ != 0) return std::nullopt;
  ++count_;
  line.typed = TypedFromUtf8(raw_);
  if (line.typed.size() > longest_) {
    line.typed.resize(longest_);
    line.cut = true;
  }
  return line;
}

}  // namespace tambrell
