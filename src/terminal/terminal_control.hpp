// What the key source asks of whoever draws on the terminal when a signal
// arrives during a key wait.
#pragma once

namespace tambrell {

class TerminalControl {
 public:
  virtual ~TerminalControl() = default;
  // The window changed size: read the new size and redraw.
  virtual void Resized() = 0;
  // The program is about to stop (Ctrl-Z): give the terminal back.
  virtual void Suspend() = 0;
  // The program runs again: take the terminal back and redraw everything.
  virtual void Resume() = 0;
};

}  // namespace tambrell
