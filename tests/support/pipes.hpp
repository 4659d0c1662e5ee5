// Pipes for tests: capturing what a presenter writes, and running the real
// program between pipes.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/pseudo_terminal.hpp"
#include "support/temporary_folder.hpp"

namespace tambrell::testing {

// A pipe whose write end is handed to the code under test; Written()
// drains what has arrived so far without blocking.
class PipeCapture {
 public:
  PipeCapture() {
    int fds[2];
    if (pipe(fds) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    fcntl(readFd_, F_SETFL, O_NONBLOCK);
    fcntl(writeFd_, F_SETPIPE_SZ, 1 << 20);  // room for a large transcript
  }
  ~PipeCapture() {
    if (readFd_ >= 0) close(readFd_);
    if (writeFd_ >= 0) close(writeFd_);
  }
  PipeCapture(const PipeCapture&) = delete;
  PipeCapture& operator=(const PipeCapture&) = delete;

  bool ok() const { return readFd_ >= 0; }
  int writeFd() const { return writeFd_; }
  std::string Written() const {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(readFd_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

// A test whose standard output is a pipe it reads back.
class PipeOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pipe_.ok()); }
  std::string Written() const { return pipe_.Written(); }
  PipeCapture pipe_;
  const int writeFd_ = pipe_.writeFd();
};

// Runs the program with `input` on its standard input (which then ends) and
// returns what it wrote to its standard output. HOME and XDG_STATE_HOME
// point into a temporary folder unless `overrides` (NAME=value entries)
// say otherwise. `status` is its wait status,
// or -1 when it did not end within `within` of the input's end.
inline std::string RunOnPipes(const std::string& input, std::chrono::milliseconds within, int& status,
                              const std::vector<std::string>& overrides = {}) {
  using Clock = std::chrono::steady_clock;
  const TemporaryFolder home;
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  environment = WithEntries(std::move(environment), home.Environment());
  environment = WithEntries(std::move(environment), overrides);
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = TAMBRELL_BINARY;
  char* argv[] = {program.data(), nullptr};
  int toChild[2];
  int fromChild[2];
  status = -1;
  if (pipe(toChild) != 0) return {};
  if (pipe(fromChild) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    close(toChild[0]);
    close(toChild[1]);
    close(fromChild[0]);
    close(fromChild[1]);
    execve(argv[0], argv, envp.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  [[maybe_unused]] const auto written = write(toChild[1], input.data(), input.size());
  close(toChild[1]);
  const auto end = Clock::now() + within;
  std::string output;
  while (Clock::now() < end) {
    pollfd readable{fromChild[0], POLLIN, 0};
    if (poll(&readable, 1, 10) <= 0) continue;
    char buffer[4096];
    const auto n = read(fromChild[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the program has closed its output: it is ending
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fromChild[0]);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
  status = WaitForChild(child, std::max(left, std::chrono::milliseconds(0)));
  return output;
}

}  // namespace tambrell::testing
