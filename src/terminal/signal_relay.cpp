#include "terminal/signal_relay.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace tambrell {
namespace {

// A signal handler can reach nothing but static storage, so the write end of
// the active relay's pipe is the one piece of state kept here.
std::atomic<int> relayWriteFd{-1};

extern "C" void RelaySignal(int signal) {
  const int savedErrno = errno;
  const int fd = relayWriteFd.load();
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds enough to wake the reader; losing this byte
    // only loses a repeat.
    [[maybe_unused]] const auto written = write(fd, &byte, 1);
  }
  errno = savedErrno;
}

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

SignalRelay::SignalRelay() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot create the signal pipe");
  readFd_ = fds[0];
  writeFd_ = fds[1];
  MakeNonBlocking(readFd_);
  MakeNonBlocking(writeFd_);
  relayWriteFd.store(writeFd_);

  struct sigaction action {};
  action.sa_handler = RelaySignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

SignalRelay::~SignalRelay() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  relayWriteFd.store(-1);
  close(readFd_);
  close(writeFd_);
}

std::optional<int> SignalRelay::Take() {
  unsigned char byte = 0;
  while (true) {
    const auto n = read(readFd_, &byte, 1);
    if (n == 1) return static_cast<int>(byte);
    if (n < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
}

}  // namespace tambrell
