// A pseudo-terminal for tests: the code under test gets the slave side as
// its terminal; the test types on the master side and collects what was
// written to the terminal (a reader thread keeps the pty from filling up).
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace tambrell::testing {

class PseudoTerminal {
 public:
  explicit PseudoTerminal(int rows = 25, int columns = 80) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
    reader_ = std::thread([this] { Collect(); });
  }
  ~PseudoTerminal() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    CloseSlave();
    CloseMaster();
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int Slave() const { return slave_; }

  void Type(std::string_view bytes) const {
    [[maybe_unused]] const auto n = write(master_, bytes.data(), bytes.size());
  }
  void Resize(int rows, int columns) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // Hangs the terminal up, as closing a terminal window does.
  void CloseMaster() {
    if (master_ < 0) return;
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    close(master_);
    master_ = -1;
  }
  void CloseSlave() {
    if (slave_ >= 0) close(slave_);
    slave_ = -1;
  }

  // Everything written to the terminal since the last call, once output has
  // been quiet for a moment.
  std::string TakeOutput() {
    using namespace std::chrono_literals;
    std::size_t seen = Size();
    for (int quiet = 0; quiet < 3;) {
      std::this_thread::sleep_for(20ms);
      const std::size_t now = Size();
      quiet = now == seen ? quiet + 1 : 0;
      seen = now;
    }
    std::lock_guard lock(mutex_);
    std::string taken;
    taken.swap(output_);
    return taken;
  }

 private:
  std::size_t Size() {
    std::lock_guard lock(mutex_);
    return output_.size();
  }
  void Collect() {
    char buffer[4096];
    while (!stop_) {
      pollfd watched{master_, POLLIN, 0};
      if (poll(&watched, 1, 10) <= 0) continue;
      const auto n = read(master_, buffer, sizeof buffer);
      if (n <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string output_;
  std::thread reader_;
};

}  // namespace tambrell::testing
