/*
 * Collects rows that left the screen into one byte buffer and passes them to the sink in as few
 * writes as possible. Present and Finish both gather those rows first. Present may then hold them
 * and mark how far they reach, while Finish adds the remaining screen rows and flushes.
 */
#include "terminal/transcript_presenter.hpp"

#include <algorithm>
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
  // Resizing can move the buffer, so a pointer from an earlier call must not be used after this
  // one.
  if (pending_.size() < pendingSize_ + count) pending_.resize(std::max(2 * pending_.size(), pendingSize_ + count));
  return pending_.data() + pendingSize_;
}

TranscriptPresenter::~TranscriptPresenter() {
  // Rows beyond the mark were gathered without Present completing, so they are cut off; after a
  // flush the mark is 0.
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
  // Trimming comes before the erase, which is why that erase is clamped: with 3 rows left and 5
  // already given, it removes 3.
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
  // A failure stays with the sink, which then writes nothing more.
  out_.Write({pending_.data(), pendingSize_});
  pendingSize_ = 0;
  presented_ = 0;
}

}  // namespace tambrell
