#include "terminal/terminal_restorer.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>

namespace tambrell {
namespace {

constexpr std::string_view kDefaultReset = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr std::array<int, 4> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// What the crash handler needs, prepared in advance: a signal handler can
// reach nothing but static storage. `armed` is cleared while the rest is
// being changed.
struct CrashState {
  std::atomic<bool> armed{false};
  int fd = -1;
  bool haveModes = false;
  termios modes{};
  std::array<char, 128> reset{};
  std::size_t resetLength = 0;
  std::array<struct sigaction, kCrashSignals.size()> previous{};
};
CrashState crash;

// A stack overflow must still find room to run the handler.
alignas(16) std::array<char, 64 * 1024> crashStack;

extern "C" void RestoreAndDie(int signal) {
  if (crash.armed.exchange(false)) {
    if (crash.haveModes) tcsetattr(crash.fd, TCSANOW, &crash.modes);
    [[maybe_unused]] const auto written = write(crash.fd, crash.reset.data(), crash.resetLength);
  }
  // SA_RESETHAND has put the default action back; it takes effect as soon as
  // this handler returns.
  raise(signal);
}

void StoreReset(std::string_view sequence) {
  crash.resetLength = std::min(sequence.size(), crash.reset.size());
  std::copy_n(sequence.begin(), crash.resetLength, crash.reset.begin());
}

}  // namespace

TerminalRestorer::TerminalRestorer(int ttyFd) : fd_(ttyFd) {
  haveSaved_ = tcgetattr(fd_, &saved_) == 0;

  crash.armed.store(false);
  crash.fd = fd_;
  crash.haveModes = haveSaved_;
  crash.modes = saved_;
  StoreReset(kDefaultReset);

  stack_t stack{};
  stack.ss_sp = crashStack.data();
  stack.ss_size = crashStack.size();
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = RestoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    sigaction(kCrashSignals[i], &action, &crash.previous[i]);
  }
  crash.armed.store(true);
}

TerminalRestorer::~TerminalRestorer() {
  Restore();
  crash.armed.store(false);
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    sigaction(kCrashSignals[i], &crash.previous[i], nullptr);
  }
}

void TerminalRestorer::SetCrashResetSequence(std::string_view sequence) {
  const bool wasArmed = crash.armed.exchange(false);
  StoreReset(sequence);
  crash.armed.store(wasArmed);
}

void TerminalRestorer::Restore() {
  while (!undo_.empty()) {
    auto undo = std::move(undo_.back());
    undo_.pop_back();
    undo();
  }
  if (haveSaved_) tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace tambrell
