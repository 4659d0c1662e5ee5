#include "terminal/cooked_terminal_keys.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "console/control_flow.hpp"
#include "terminal/key_parser.hpp"
#include "terminal/terminal_wait.hpp"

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

std::optional<Key> CookedTerminalKeys::Next(bool wait) {
  if (LineInProgress()) return keys_[next_++];
  if (!wait) return std::nullopt;
  std::vector<Key> line = TakeLine();
  if (reading_ == Reading::Key) return line.empty() ? Key::Char(kEnterCharacter) : line.front();
  keys_ = std::move(line);
  keys_.push_back(Key::Char(kEnterCharacter));
  next_ = 0;
  return keys_[next_++];
}

std::vector<Key> CookedTerminalKeys::TakeLine() {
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
    switch (AwaitTerminal(fd_, signals_, -1, [this](int signal) { HandleSignal(signal); })) {
      case TerminalWake::Input: ReadInput(); break;
      case TerminalWake::Closed: RaiseEndOfInput();
      case TerminalWake::Interrupted:
      case TerminalWake::TimedOut: break;
    }
  }
  const std::size_t end = std::min(bytes_.find('\n'), bytes_.size());
  std::vector<Key> line = KeysOfLine(std::string_view(bytes_).substr(0, end));
  bytes_.erase(0, end + 1);
  inputEnded_ = false;  // a line ended by Ctrl-D: the next one is read afresh
  return line;
}

void CookedTerminalKeys::ReadInput() {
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

void CookedTerminalKeys::HandleSignal(int signal) {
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
