#include "terminal/pipe_keys.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "console/control_flow.hpp"

namespace tambrell {

std::optional<Key> PipeKeySource::Next(bool wait) {
  if (ahead_) return std::exchange(ahead_, std::nullopt);
  while (true) {
    if (auto key = DecodeBuffered()) return key;
    if (ended_) RaiseEndOfInput();
    if (!wait && !InputWaiting()) return std::nullopt;
    ReadInput();
  }
}

std::string_view PipeKeySource::TakeTypedRun() {
  if (ahead_) return {};  // that key comes first
  const std::string_view rest(buffer_.data() + next_, filled_ - next_);
  const std::size_t n = parser_.TakePlainRun(rest);
  next_ += n;
  // The view points into buffer_ and lasts only until ReadInput overwrites it.
  return rest.substr(0, n);
}

bool PipeKeySource::KeyReady() {
  if (!ahead_) ahead_ = DecodeBuffered();
  return ahead_.has_value();
}

std::optional<Key> PipeKeySource::DecodeBuffered() {
  if (parser_.HasKey()) return parser_.Take();
  while (next_ < filled_) {
    if (auto key = parser_.FeedAndTake(static_cast<std::uint8_t>(buffer_[next_++]))) return key;
  }
  return std::nullopt;
}

bool PipeKeySource::InputWaiting() const {
  pollfd watched{fd_, POLLIN, 0};
  return poll(&watched, 1, 0) > 0;  // data, or the end of it
}

void PipeKeySource::ReadInput() {
  const auto n = read(fd_, buffer_.data(), buffer_.size());
  if (n > 0) {
    next_ = 0;
    filled_ = static_cast<std::size_t>(n);
  } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    // Input left non-blocking by whoever opened it: wait for it.
    pollfd watched{fd_, POLLIN, 0};
    poll(&watched, 1, -1);
  } else if (n == 0 || errno != EINTR) {
    if (n < 0) readError_ = errno;  // no more keys, but no end of input either
    parser_.Finish();  // a lone Esc at the very end is the Esc key
    ended_ = true;
  }
}

}  // namespace tambrell
