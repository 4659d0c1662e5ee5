// A tmux server of its own (one socket per pane) running a command in an
// 80 x 25 window, for tests of the real binary on a real terminal emulator.
// Expected text is polled for with a timeout; the server is killed at the end.
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "support/temporary_folder.hpp"

namespace tambrell::testing {

// Runs a shell command and returns what it printed.
inline std::string Shell(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// Single-quotes a text for the shell.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline bool HaveTmux() { return Shell("command -v tmux").find("tmux") != std::string::npos; }

class TmuxPane {
 public:
  // `command` runs under sh in the pane, with HOME and XDG_STATE_HOME in a
  // temporary folder of the pane's.
  explicit TmuxPane(const std::string& command, int columns = 80, int rows = 25) {
    static std::atomic<int> counter{0};
    socket_ = "tambrell-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         Quoted("env LC_ALL=C.UTF-8 HOME=" + Quoted(home_.Path()) + " XDG_STATE_HOME=" +
                Quoted(home_.StateHome()) + " sh -c " + Quoted(command)));
  }
  ~TmuxPane() { Tmux("kill-server"); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  std::string Tmux(const std::string& arguments) const {
    return Shell("LC_ALL=C.UTF-8 tmux -u -f /dev/null -L " + socket_ + " " + arguments + " 2>/dev/null");
  }

  // The visible pane; with `history`, the lines scrolled above it as well;
  // with `colours`, the SGR escapes of the cells.
  std::string Capture(bool history = false, bool colours = false) const {
    return Tmux(std::string("capture-pane -p") + (colours ? " -e" : "") + (history ? " -S -200" : "") + " -t 0");
  }

  // Polls until `text` shows (in the pane or its history) or time runs out.
  bool WaitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10),
               bool history = false) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
      if (Capture(history).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }
  bool WaitUntilGone(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
      if (Capture().find(text) == std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }

  // Keys by tmux name (Enter, C-c, ...).
  void SendKeys(const std::string& keys) const { Tmux("send-keys -t 0 " + keys); }
  // Text typed literally.
  void Type(const std::string& text) const { Tmux("send-keys -t 0 -l " + Quoted(text)); }
  void Resize(int columns, int rows) const {
    Tmux("resize-window -t 0 -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }

  // The process the pane started (the shell), and its first child.
  int PanePid() const { return std::stoi("0" + Tmux("display-message -p -t 0 '#{pane_pid}'")); }
  int ChildOfPane() const {
    const int pane = PanePid();
    std::ifstream children("/proc/" + std::to_string(pane) + "/task/" + std::to_string(pane) + "/children");
    int child = 0;
    children >> child;
    return child;
  }

 private:
  TemporaryFolder home_;
  std::string socket_;
};

}  // namespace tambrell::testing
