/*
 * Joins the rows not yet shown into one text and writes it out, unless a typed line is still being
 * handed over.
 */
#include "terminal/line_presenter.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace tambrell {

void LinePresenter::Present(const Screen& screen) {
  if (typing_ && typing_()) {
    rows_.TakeTypedAsShown(screen);
    return;
  }
  std::string text;
  for (const std::string& line : rows_.TakeUnshown(screen)) {
    text += line;
    text += '\n';
  }
  Write(text);
}

void LinePresenter::Write(std::string_view text) const {
  // A write may take only part: after 10 of 25 bytes, the next round offers the other 15.
  std::size_t done = 0;
  while (done < text.size()) {
    const auto n = write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // nothing more can be written
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace tambrell
