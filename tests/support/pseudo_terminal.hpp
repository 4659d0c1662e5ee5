// A pseudo-terminal for tests: the code under test gets the slave side as
// its terminal; the test types on the master side and collects what was
// written to the terminal (a reader thread keeps the pty from filling up).
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/temporary_folder.hpp"

namespace tambrell::testing {

// What the runs of the program wait for on its screens: the title of the
// first screen, with the project's version, and the exchange rate question.
inline constexpr const char* kTitle = "TAMBRELL (v " TAMBRELL_VERSION ")";
inline constexpr const char* kRatePrompt = "Input Exchange Rate";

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

  // Starts the program at `path` in a session of its own, with this terminal
  // as its controlling terminal (so Ctrl-C and Ctrl-Z reach it as signals)
  // and as its standard input and output; standard error stays the test's.
  // TERM names `terminalType`, and the locale is UTF-8. HOME and
  // XDG_STATE_HOME point into a temporary folder of this terminal's unless
  // `environment` (NAME=value entries, put in place of the inherited ones)
  // says otherwise.
  pid_t Launch(const char* path, const char* terminalType = "xterm-256color",
               const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& environment = {}) const {
    // Everything the child needs is prepared before the fork: between fork
    // and exec a threaded process may only make async-signal-safe calls.
    std::vector<std::string> inherited;
    for (char** variable = environ; *variable != nullptr; ++variable) inherited.emplace_back(*variable);
    inherited = WithEntries(std::move(inherited), home_.Environment());
    inherited = WithEntries(std::move(inherited), {std::string("TERM=") + terminalType, "LC_ALL=C.UTF-8"});
    inherited = WithEntries(std::move(inherited), environment);
    std::vector<char*> envp;
    for (auto& variable : inherited) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, STDIN_FILENO);
      dup2(slave_, STDOUT_FILENO);
      close(slave_);
      close(master_);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    return child;
  }

  // Runs `body` in a forked child that does not exec. The reader thread is
  // stopped over the fork: a child forked while another thread holds a lock
  // (of the allocator, say) would wait for it for ever.
  template <typename Body>
  pid_t ForkWithoutReader(Body body) {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    const pid_t child = fork();
    if (child == 0) {
      body();
      _exit(0);
    }
    stop_ = false;
    reader_ = std::thread([this] { Collect(); });
    return child;
  }

  // Polls the output collected since the last TakeOutput until it holds
  // `text`; false if it has not shown up within `timeout`.
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (output_.find(text) != std::string::npos) return true;
      }
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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

  TemporaryFolder home_;
  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string output_;
  std::thread reader_;
};

// Waits up to `timeout` for `child` to end and returns its wait status. A
// child still running then is killed, and the result is -1.
inline int WaitForChild(pid_t child, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

}  // namespace tambrell::testing
