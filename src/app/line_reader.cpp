#include "app/line_reader.hpp"

#include "app/screenless_dialogue.hpp"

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
    if (raw_.size() < mostBytes) {
      raw_.push_back(static_cast<char>(c));
    } else {
      line.cut = true;
    }
  }
  if (!any) return std::nullopt;
  ++count_;
  if (!raw_.empty() && raw_.back() == '\r') raw_.pop_back();
  line.typed = TypedFromUtf8(raw_);
  if (line.typed.size() > longest_) {
    line.typed.resize(longest_);
    line.cut = true;
  }
  return line;
}

}  // namespace tambrell
