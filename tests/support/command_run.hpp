// Runs the built program as a command, in a state folder of its own, and
// collects what it wrote, its status and its peak memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/test_files.hpp"

namespace tambrell::testing {

struct CommandRun {
  std::string out;
  std::string err;
  int status = -1;     // the exit status; -1 if the program did not exit normally
  long peakKiB = 0;    // the most memory it held at once
};

// Runs the program with `arguments`; standard input is the file that
// `writeInput` writes (given an open stream), or `input`.
inline CommandRun RunCommandWith(const std::vector<std::string>& arguments,
                                 const std::function<void(std::ofstream&)>& writeInput) {
  char folder[] = "/tmp/tambrell-cli-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  const std::string base = folder;
  {
    std::ofstream in(base + "/in", std::ios::binary);
    writeInput(in);
  }
  const pid_t child = fork();
  if (child == 0) {
    const int in = open((base + "/in").c_str(), O_RDONLY);
    const int out = open((base + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((base + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    setenv("HOME", folder, 1);
    setenv("XDG_STATE_HOME", folder, 1);
    std::vector<char*> argv{const_cast<char*>(TAMBRELL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(TAMBRELL_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  CommandRun run{ReadFile(base + "/out"), ReadFile(base + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                 usage.ru_maxrss};
  for (const char* name : {"/in", "/out", "/err"}) unlink((base + name).c_str());
  rmdir(folder);
  return run;
}

inline CommandRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "") {
  return RunCommandWith(arguments, [&input](std::ofstream& in) { in << input; });
}

}  // namespace tambrell::testing
