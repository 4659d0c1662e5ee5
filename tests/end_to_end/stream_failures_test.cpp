// The real program when its standard streams fail it: a full device or a
// closed pipe at standard output, a folder at standard input. Status 0 must
// mean that the answer was delivered.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/temporary_folder.hpp"
#include "support/test_files.hpp"

namespace tambrell::testing {
namespace {

struct StreamRun {
  std::string err;
  int waitStatus = -1;
};

// Runs the program with standard input opened from `inputPath` and standard
// output on `outFd`, SIGPIPE ignored or at its default.
StreamRun RunWith(const std::vector<std::string>& arguments, const std::string& inputPath, int outFd,
                  bool ignorePipeSignal = false) {
  const TemporaryFolder home;
  const std::string errPath = home.Path() + "/err";
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(inputPath.c_str(), O_RDONLY);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    signal(SIGPIPE, ignorePipeSignal ? SIG_IGN : SIG_DFL);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", home.StateHome().c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(TAMBRELL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(TAMBRELL_BINARY, argv.data());
    _exit(127);
  }
  StreamRun run;
  waitpid(child, &run.waitStatus, 0);
  run.err = ReadFile(errPath);
  return run;
}

// A file holding `text`, for standard input.
class InputFile {
 public:
  explicit InputFile(const std::string& text) { WriteFile(path_, text); }
  const std::string& Path() const { return path_; }

 private:
  TemporaryFolder folder_;
  std::string path_ = folder_.Path() + "/in";
};

struct ModeCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
};

// Every mode that writes to standard output; the pipe transcript is the
// dialogue run without a terminal.
const ModeCase kModes[] = {
    {"one-shot request", {"10 km", "miles"}, ""},
    {"terse request", {"-t", "10 km", "miles"}, ""},
    {"batch", {"--batch"}, "10 km miles\n"},
    {"plain script", {"--plain"}, "10 km\nmiles\n"},
    {"help", {"--help"}, ""},
    {"version", {"--version"}, ""},
    {"help subject", {"?3"}, ""},
    {"pipe transcript", {}, "10 km\nmiles\n/\n"},
    {"shell completion", {"--complete", "kilom"}, ""},
};

TEST(StreamFailures, AFullDeviceAtStandardOutputIsAWriteErrorInEveryMode) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const std::string expected = std::string("tambrell: write error: ") + std::strerror(ENOSPC) + "\n";
  for (const ModeCase& mode : kModes) {
    SCOPED_TRACE(mode.name);
    const InputFile input(mode.input);
    const StreamRun run = RunWith(mode.arguments, input.Path(), full);
    ASSERT_TRUE(WIFEXITED(run.waitStatus));
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
    EXPECT_EQ(run.err, expected);
  }
  close(full);
}

TEST(StreamFailures, AReaderThatLeftEndsTheRunQuietlyAndNeverAsSuccess) {
  // Enough requests that the answers cannot all wait in a buffer.
  std::string requests;
  for (int i = 0; i < 20000; ++i) requests += "10 km miles\n";
  const ModeCase cases[] = {
      {"one-shot request", {"10 km", "miles"}, ""},
      {"long batch", {"--batch"}, requests},
      {"pipe transcript", {}, "10 km\nmiles\n/\n"},
  };
  for (const ModeCase& c : cases) {
    for (const bool ignored : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ignored ? ", SIGPIPE ignored" : ", SIGPIPE at its default"));
      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      close(fds[0]);  // the reader is gone before the first answer
      const InputFile input(c.input);
      const StreamRun run = RunWith(c.arguments, input.Path(), fds[1], ignored);
      close(fds[1]);
      EXPECT_EQ(run.err, "");
      if (ignored) {
        ASSERT_TRUE(WIFEXITED(run.waitStatus));
        EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
      } else {
        ASSERT_TRUE(WIFSIGNALED(run.waitStatus));
        EXPECT_EQ(WTERMSIG(run.waitStatus), SIGPIPE);
      }
    }
  }
}

TEST(StreamFailures, AFolderAtStandardInputIsAReadErrorNotAnEndOfInput) {
  const TemporaryFolder folder;
  const int null = open("/dev/null", O_WRONLY);
  ASSERT_GE(null, 0);
  const std::string expected = std::string("tambrell: read error: ") + std::strerror(EISDIR) + "\n";
  const ModeCase cases[] = {
      {"batch", {"--batch"}, ""},
      {"plain script", {"--plain"}, ""},
      {"pipe dialogue", {}, ""},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StreamRun run = RunWith(c.arguments, folder.Path(), null);
    ASSERT_TRUE(WIFEXITED(run.waitStatus));
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
    EXPECT_EQ(run.err, expected);
  }
  close(null);
}

}  // namespace
}  // namespace tambrell::testing
