#include "terminal/transcript_presenter.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "terminal/screen_text.hpp"

namespace tambrell {
namespace {

// Rows held back while keys are at hand are written once they fill this much.
constexpr std::size_t kHeldBytes = 64 * 1024;

}  // namespace

void TranscriptPresenter::TakeRowsThatLeft(const Screen& screen) {
  frames_.Next(screen, [this](int, const ScreenRow& row) {
    char* const start = Room(kMostRowBytes + kRowWriteSlack + 1);
    char* end = rows_.Write(start, row);
    *end++ = '\n';
    pendingSize_ += static_cast<std::size_t>(end - start);
  });
}

char* TranscriptPresenter::Room(std::size_t count) {
  if (pending_.size() < pendingSize_ + count) pending_.resize(std::max(2 * pending_.size(), pendingSize_ + count));
  return pending_.data() + pendingSize_;
}

TranscriptPresenter::~TranscriptPresenter() {
  pendingSize_ = presented_;
  Flush();
}

void TranscriptPresenter::Present(const Screen& screen) {
  TakeRowsThatLeft(screen);
  if (pendingSize_ == 0) return;
  if (keyReady_ && pendingSize_ < kHeldBytes && keyReady_()) {
    presented_ = pendingSize_;
    return;
  }
  Flush();
}

void TranscriptPresenter::Finish(const Screen& screen, bool closing) {
  TakeRowsThatLeft(screen);
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowAsPlainText(screen.Row(row)));
  const std::size_t kept = closing ? static_cast<std::size_t>(ClosingRowCount(screen)) : 0;
  while (rows.size() > kept && rows.back().empty()) rows.pop_back();
  // The rows at the top that the transcript has already.
  rows.erase(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(frames_.GivenRows(),
                                                                   static_cast<std::ptrdiff_t>(rows.size())));
  for (const auto& row : rows) {
    std::memcpy(Room(row.size() + 1), row.data(), row.size());
    pendingSize_ += row.size();
    pending_[pendingSize_++] = '\n';
  }
  Flush();
}

void TranscriptPresenter::Flush() {
  std::size_t done = 0;
  while (done < pendingSize_) {
    const auto n = write(fd_, pending_.data() + done, pendingSize_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // nothing more can be written
    done += static_cast<std::size_t>(n);
  }
  pendingSize_ = 0;
  presented_ = 0;
}

}  // namespace tambrell
