#include "terminal/pipe_keys.hpp"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "console/control_flow.hpp"

namespace tambrell {

std::optional<Key> PipeKeySource::Next(bool wait) {
  while (true) {
    if (auto key = parser_.Take()) return key;
    if (ended_) throw EndOfInputSignal{};
    if (!wait && !InputWaiting()) return std::nullopt;
    ReadInput();
  }
}

bool PipeKeySource::InputWaiting() const {
  pollfd watched{fd_, POLLIN, 0};
  return poll(&watched, 1, 0) > 0;  // data, or the end of it
}

void PipeKeySource::ReadInput() {
  std::array<char, 4096> buffer{};
  const auto n = read(fd_, buffer.data(), buffer.size());
  if (n > 0) {
    parser_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  } else if (n == 0 || errno != EINTR) {
    parser_.Finish();  // a lone Esc at the very end is the Esc key
    ended_ = true;
  }
}

}  // namespace tambrell
