// Where the history files live and how they are opened: a folder of this
// user that nobody else can write, and in it regular files of this user,
// never reached through a symbolic link. Whatever falls short is not used.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tambrell::history {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// True when `folder` is a folder of this user that only this user can
// write. A folder of this user open to others is first set to mode 0700.
bool TrustedFolder(const std::string& folder);

// Makes `folder` and any missing folders above it, each mode 0700 whatever
// the umask, and tells whether the folder can then be trusted.
bool MakeTrustedFolder(const std::string& folder);

// Opens the history file at `path` for reading and waits up to `patience`
// for a shared lock. The file is read even when the lock does not come: the
// name only ever holds a whole file, as a rewrite renames a finished one
// into place.
FileDescriptor OpenForReading(const std::string& path, std::chrono::milliseconds patience);

// How an attempt to open a file for appending ended.
enum class Opening { Locked, Busy, Refused };

// Opens the history file at `path` for appending, made with mode 0600 when
// missing, and takes its exclusive lock within `patience`. Busy: another
// run holds the lock. Refused: anything else at the name, or no access.
Opening OpenForAppending(const std::string& path, std::chrono::milliseconds patience, FileDescriptor& file);

// True when `path` names the open file itself, not a link or another file.
bool NamesTheFile(const std::string& path, int fd);

// Removes what interrupted rewrites left in `folder`: regular files of this
// user named a stem followed by the six letters or digits of mkstemp, last
// changed longer than `age` ago.
void RemoveStaleTemporaries(const std::string& folder, std::span<const std::string> stems, std::chrono::seconds age);

}  // namespace tambrell::history
