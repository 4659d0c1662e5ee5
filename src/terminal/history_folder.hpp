// Where the history files live and how they are opened: a folder of this
// user that nobody else can write, opened as itself (a symbolic link at its
// name is not followed), and in it regular files of this user, opened
// relative to the open folder and never through a link. Whatever falls
// short is not used.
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

// Opens `folder` when it is a folder of this user, not a link, that only
// this user can write; a folder of this user open to others is first set to
// mode 0700, through the descriptor just opened. Empty otherwise.
FileDescriptor OpenTrustedFolder(const std::string& folder);

// Makes `folder` and any missing folders above it, each mode 0700 whatever
// the umask, and opens it as OpenTrustedFolder does.
FileDescriptor MakeTrustedFolder(const std::string& folder);

// Opens the history file `name` in the open `folder` for reading and waits
// up to `patience` for a shared lock. The file is read even when the lock
// does not come: the name only ever holds a whole file, as a rewrite renames
// a finished one into place.
FileDescriptor OpenForReading(int folder, const std::string& name, std::chrono::milliseconds patience);

// How an attempt to open a file for appending ended.
enum class Opening { Locked, Busy, Refused };

// Opens the history file `name` in `folder` for appending, made with mode
// 0600 when missing, and takes its exclusive lock within `patience`. Busy:
// another run holds the lock. Refused: anything else at the name, or no
// access.
Opening OpenForAppending(int folder, const std::string& name, std::chrono::milliseconds patience,
                         FileDescriptor& file);

// True when `name` in `folder` names the open file itself, not a link or
// another file.
bool NamesTheFile(int folder, const std::string& name, int fd);

// Makes a new file of mode 0600 in `folder`, named `stem` followed by six
// letters or digits, and puts its name in `name`.
FileDescriptor MakeTemporary(int folder, const std::string& stem, std::string& name);

// Removes what interrupted rewrites left in `folder`: regular files of this
// user named a stem followed by six letters or digits, last changed longer
// than `age` ago.
void RemoveStaleTemporaries(int folder, std::span<const std::string> stems, std::chrono::seconds age);

}  // namespace tambrell::history
