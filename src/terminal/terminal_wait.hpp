// The one wait of the key sources that read a terminal: a single poll() over
// the terminal and the SignalRelay's pipe, so that a signal wakes the wait
// and is handled in program order, before the bytes that came with it.
#pragma once

#include <functional>

#include "terminal/signal_relay.hpp"

namespace tambrell {

enum class TerminalWake {
  Input,        // bytes to read, or a hang-up or error that the read reports
  Closed,       // the descriptor is not open
  Interrupted,  // a signal and nothing from the terminal
  TimedOut,
};

// Waits on `fd` for up to `timeoutMs` milliseconds (-1: without limit). Each
// signal relayed is first handed to `handle`, which may throw to leave the
// wait. A poll that fails other than by a signal ends the input
// (EndOfInputSignal).
TerminalWake AwaitTerminal(int fd, SignalRelay& signals, int timeoutMs,
                           const std::function<void(int signal)>& handle);

}  // namespace tambrell
