// Keys from a terminal left in its own (cooked) line mode: the terminal
// edits and echoes a line, and the source hands it to the program as its
// characters (UTF-8 mapped to code page 437, control characters and key
// sequences dropped) followed by Enter. A single key is the first character
// of the next line, Enter for an empty one; the rest of that line goes.
//
// Signals reach the wait (AwaitTerminal) through the SignalRelay's pipe:
// Ctrl-C asks the program to exit through its closing screen, as does the
// end of input (Ctrl-D on an empty line); SIGTERM and SIGHUP, and a terminal
// that hangs up, end it at once. Ctrl-Z stops the program; nothing needs
// giving back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "terminal/signal_relay.hpp"

namespace tambrell {

class CookedTerminalKeys final : public KeySource {
 public:
  // `interrupted` is called at Ctrl-C, before the program is asked to exit:
  // the terminal has echoed it after what was typed, on the same line.
  CookedTerminalKeys(int fd, SignalRelay& signals, std::function<void()> interrupted)
      : fd_(fd), signals_(signals), interrupted_(std::move(interrupted)) {}

  // Without `wait`, only the keys of a line already taken count.
  std::optional<Key> Next(bool wait) override;
  void Expect(Reading reading) override { reading_ = reading; }

  // True while keys of the line last read are still to be handed over.
  bool LineInProgress() const { return next_ < keys_.size(); }

 private:
  // The next line's keys, Enter left out; blocks until a whole line is there.
  std::vector<Key> TakeLine();
  bool HaveWholeLine() const { return bytes_.find('\n') != std::string::npos; }
  void ReadInput();
  void HandleSignal(int signal);

  int fd_;
  SignalRelay& signals_;
  std::function<void()> interrupted_;
  Reading reading_ = Reading::Line;
  std::vector<Key> keys_;  // the line being handed over, Enter included
  std::size_t next_ = 0;
  std::string bytes_;           // read, not yet taken as a line
  bool inputEnded_ = false;     // the user ended the input
  bool exitRequested_ = false;  // ... and the program was asked to exit
};

}  // namespace tambrell
