#include "terminal/transcript_presenter.hpp"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "terminal/screen_text.hpp"

namespace tambrell {
namespace {

// Rows held back while keys are at hand are written once they fill this much.
constexpr std::size_t kHeldBytes = 64 * 1024;

}  // namespace

void TranscriptPresenter::Follow(Screen& screen) {
  screen.SetScrollListener([this](const ScreenRow& row) {
    rows_.Append(pending_, row);
    pending_ += '\n';
  });
}

TranscriptPresenter::~TranscriptPresenter() {
  pending_.resize(presented_);
  Flush();
}

void TranscriptPresenter::Present(const Screen&) {
  if (pending_.empty()) return;
  if (keyReady_ && pending_.size() < kHeldBytes && keyReady_()) {
    presented_ = pending_.size();
    return;
  }
  Flush();
}

void TranscriptPresenter::Finish(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowAsPlainText(screen.Row(row)));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  for (const auto& row : rows) {
    pending_ += row;
    pending_ += '\n';
  }
  Flush();
}

void TranscriptPresenter::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const auto n = write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // nothing more can be written
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  presented_ = 0;
}

}  // namespace tambrell
