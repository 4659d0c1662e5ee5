/*
 * Runs every generated case as a process of its own and collects its standard output, its error
 * output and a short text saying how it ended. RunCases builds one environment for all of them,
 * then lets worker threads claim cases by number from a shared atomic counter. Each result goes
 * into the slot with its case's number, so results keep the order of the cases and the threads
 * need no lock. A case that cannot be run gets an ending that says so, and the others go on.
 */
#include "case_runs.hpp"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "support/temporary_folder.hpp"

namespace tambrell::end_to_end {
namespace {

// No case needs more than a fraction of these; a run past them has gone
// wrong and is stopped (its ending then names the signal).
constexpr rlim_t kMostCpuSeconds = 120;
// This is 64 MiB for each file written, so standard output and error output are each allowed that
// much.
constexpr rlim_t kMostOutputBytes = 64 << 20;

// The names of sanitizer settings, passed on so that a sanitizer build runs
// its program as its tests do.
constexpr const char* kPassedOn[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

// A file in memory that a child can have as a standard stream.
class MemoryFile {
 public:
  // Close-on-exec keeps this descriptor out of children that other threads start meanwhile. The
  // copies made by dup2 do not carry the flag, so the child keeps its standard streams.
  MemoryFile() : fd_(memfd_create("tambrell-case", MFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("cannot make a file in memory");
  }
  ~MemoryFile() { close(fd_); }
  // A copy would close the same descriptor a second time.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  int fd() const { return fd_; }

  void Write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) throw std::runtime_error("cannot write a case's input");
      done += static_cast<std::size_t>(n);
    }
    // The child shares this file position; without the rewind it would start at the end and read
    // no input.
    lseek(fd_, 0, SEEK_SET);
  }
  // The child's writing has moved the shared position to the end, so reading goes by an offset of
  // its own, from 0.
  std::string Contents() const {
    std::string bytes;
    char buffer[65536];
    off_t offset = 0;
    ssize_t n;
    while ((n = pread(fd_, buffer, sizeof buffer, offset)) > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
      offset += n;
    }
    return bytes;
  }

 private:
  int fd_;
};

std::string Ending(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// The files are read only after waitpid reports the child's end, so the output is complete.
// Exceptions from MemoryFile pass through to the worker in RunCases.
CaseOutput RunCase(const std::string& program, char* const* environment, const GeneratedCase& one) {
  MemoryFile in;
  MemoryFile out;
  MemoryFile err;
  in.Write(one.input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : one.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns the error number itself, so errno is not consulted.
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return {"", "", "not started: error " + std::to_string(failed)};
  const rlimit cpu{kMostCpuSeconds, kMostCpuSeconds};
  const rlimit output{kMostOutputBytes, kMostOutputBytes};
  // The limits are set on the child by its process id, which leaves those of the test process
  // alone.
  prlimit(child, RLIMIT_CPU, &cpu, nullptr);
  prlimit(child, RLIMIT_FSIZE, &output, nullptr);
  int status = 0;
  // A signal that interrupts the wait does not end the child, so the wait is taken up again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {"", "", "lost"};
  }
  return {out.Contents(), err.Contents(), Ending(status)};
}

}  // namespace

std::vector<CaseOutput> RunCases(const std::string& program, const std::vector<GeneratedCase>& cases) {
  const testing::TemporaryFolder home;
  std::vector<std::string> entries = home.Environment();
  entries.push_back("TAMBRELL_HISTORY=off");
  for (const char* name : kPassedOn) {
    if (const char* value = std::getenv(name)) entries.push_back(std::string(name) + "=" + value);
  }
  // These pointers lead into the strings of entries, which must not grow or change from here until
  // the workers have finished.
  std::vector<char*> environment;
  for (std::string& entry : entries) environment.push_back(entry.data());
  environment.push_back(nullptr);

  std::vector<CaseOutput> outputs(cases.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // Each next++ hands out a number once. With three cases and two threads, 0, 1 and 2 are shared
    // out, and each thread stops when it draws 3 or more.
    for (std::size_t i = next++; i < cases.size(); i = next++) {
      try {
        outputs[i] = RunCase(program, environment.data(), cases[i]);
      } catch (const std::exception& error) {
        // An exception leaving a thread's function would end the whole test program, so it becomes
        // this case's ending.
        outputs[i] = {"", "", std::string("not run: ") + error.what()};
      }
    }
  };
  // The library may report 0 when it cannot tell, which becomes one thread; 64 becomes 32.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 32U);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  // The workers use this function's locals by reference, so all must be joined before it returns.
  for (std::thread& worker : workers) worker.join();
  return outputs;
}

}  // namespace tambrell::end_to_end
