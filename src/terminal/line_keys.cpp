#include "terminal/line_keys.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "console/control_flow.hpp"
#include "terminal/key_parser.hpp"

namespace tambrell {
namespace {

// The characters of a typed line. Everything that is not a printable
// glyph goes: control keys, Esc and the sequences of keys without a
// character, and Unicode that code page 437 cannot show.
std::vector<Key> KeysOfLine(std::string_view bytes) {
  KeyParser parser;
  parser.Feed(bytes);
  parser.Finish();
  std::vector<Key> keys;
  while (auto key = parser.Take()) {
    if (key->character >= 0x20 && key->character != 0x7F) keys.push_back(*key);
  }
  return keys;
}

}  // namespace

std::optional<Key> LineKeySource::Next(bool wait) {
  if (LineInProgress()) return keys_[next_++];
  if (!wait) return std::nullopt;
  std::vector<Key> line = TakeLine();
  if (reading_ == Reading::Key) return line.empty() ? Key::Char(kEnterCharacter) : line.front();
  keys_ = std::move(line);
  keys_.push_back(Key::Char(kEnterCharacter));
  next_ = 0;
  return keys_[next_++];
}

std::vector<Key> LineKeySource::TakeLine() {
  keys_.clear();
  next_ = 0;
  while (!HaveWholeLine()) {
    if (inputEnded_) {
      // Text before the end of input is a line of its own.
      if (!bytes_.empty()) break;
      if (exitRequested_) RaiseEndOfInput();
      exitRequested_ = true;
      RequestExit();
    }
    std::array<pollfd, 2> watched{{{fd_, POLLIN, 0}, {signals_.ReadFd(), POLLIN, 0}}};
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      RaiseEndOfInput();
    }
    if (watched[1].revents & POLLIN) {
      while (auto signal = signals_.Take()) HandleSignal(*signal);
    }
    if (watched[0].revents & POLLNVAL) RaiseEndOfInput();
    if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
  }
  const std::size_t end = std::min(bytes_.find('\n'), bytes_.size());
  std::vector<Key> line = KeysOfLine(std::string_view(bytes_).substr(0, end));
  bytes_.erase(0, end + 1);
  inputEnded_ = false;  // a line ended by Ctrl-D: the next one is read afresh
  return line;
}

void LineKeySource::ReadInput() {
  std::array<char, 1024> buffer{};
  const auto n = read(fd_, buffer.data(), buffer.size());
  if (n > 0) {
    bytes_.append(buffer.data(), static_cast<std::size_t>(n));
  } else if (n == 0) {
    inputEnded_ = true;  // Ctrl-D
  } else if (errno != EINTR && errno != EAGAIN) {
    RaiseEndOfInput();  // the terminal hung up
  }
}

void LineKeySource::HandleSignal(int signal) {
  switch (signal) {
    case SIGINT:
      if (interrupted_) interrupted_();
      RequestExit();
    case SIGTERM:
    case SIGHUP: RaiseEndOfInput();
    case SIGTSTP: raise(SIGSTOP); break;
    default: break;  // a size change means nothing to lines
  }
}

}  // namespace tambrell
