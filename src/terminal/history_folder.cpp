#include "terminal/history_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <random>
#include <thread>

namespace tambrell::history {
namespace {

using Clock = std::chrono::steady_clock;

constexpr mode_t kOpenToOthers = S_IWGRP | S_IWOTH;

// Opens a regular file of this user in `folder`: for reading only, or for
// appending, made with mode 0600 (whatever the umask) when missing. A
// symbolic link at the name is not followed. Never blocks, not even on a
// FIFO that someone has put in the file's place.
FileDescriptor OpenRegular(int folder, const std::string& name, bool forAppending) {
  constexpr int kCommon = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  FileDescriptor file;
  if (forAppending) {
    file = FileDescriptor(openat(folder, name.c_str(), kCommon | O_RDWR | O_APPEND | O_CREAT | O_EXCL, 0600));
    if (file) {
      fchmod(file.get(), 0600);
    } else if (errno == EEXIST) {
      file = FileDescriptor(openat(folder, name.c_str(), kCommon | O_RDWR | O_APPEND));
    }
  } else {
    file = FileDescriptor(openat(folder, name.c_str(), kCommon | O_RDONLY));
  }
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
    return FileDescriptor();
  }
  return file;
}

// Opens the folder at `path` itself: a link at its name is not followed.
FileDescriptor OpenFolderItself(const std::string& path) {
  return FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Takes the lock if it comes before `deadline`, trying every 2 ms: a run
// stopped while it holds the lock must not hold up this one.
Opening LockBy(int fd, int operation, Clock::time_point deadline) {
  using namespace std::chrono_literals;
  while (true) {
    if (flock(fd, operation | LOCK_NB) == 0) return Opening::Locked;
    if (errno != EWOULDBLOCK && errno != EINTR) return Opening::Refused;
    if (Clock::now() >= deadline) return Opening::Busy;
    std::this_thread::sleep_for(2ms);
  }
}

// How many letters or digits follow the stem of a temporary file's name.
constexpr std::size_t kRandomPart = 6;

// True for a name that MakeTemporary made from `stem`.
bool MadeFromStem(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + kRandomPart || name.substr(0, stem.size()) != stem) return false;
  for (const char c : name.substr(stem.size())) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

FileDescriptor OpenTrustedFolder(const std::string& folder) {
  FileDescriptor opened = OpenFolderItself(folder);
  struct stat status {};
  if (!opened || fstat(opened.get(), &status) != 0 || status.st_uid != geteuid()) return FileDescriptor();
  if ((status.st_mode & kOpenToOthers) != 0 && fchmod(opened.get(), 0700) != 0) return FileDescriptor();
  return opened;
}

FileDescriptor MakeTrustedFolder(const std::string& folder) {
  // A folder made here gets its mode set at once, before anything can be
  // put in it, through a descriptor of the folder itself; folders that were
  // already there above it are left alone.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string level = folder.substr(0, slash);
    if (mkdir(level.c_str(), 0700) == 0) {
      const FileDescriptor made = OpenFolderItself(level);
      if (!made || fchmod(made.get(), 0700) != 0) return FileDescriptor();
    }
    if (slash == std::string::npos) break;
  }
  return OpenTrustedFolder(folder);
}

FileDescriptor OpenForReading(int folder, const std::string& name, std::chrono::milliseconds patience) {
  FileDescriptor file = OpenRegular(folder, name, false);
  if (file) LockBy(file.get(), LOCK_SH, Clock::now() + patience);
  return file;
}

Opening OpenForAppending(int folder, const std::string& name, std::chrono::milliseconds patience,
                         FileDescriptor& file) {
  // A run that rewrote the file while this one waited for the lock has put a
  // new file in its place; the lock is then taken again on that one.
  const auto deadline = Clock::now() + patience;
  for (int attempt = 0; attempt < 8; ++attempt) {
    file = OpenRegular(folder, name, true);
    if (!file) return Opening::Refused;
    const Opening locking = LockBy(file.get(), LOCK_EX, deadline);
    if (locking != Opening::Locked) {
      file = FileDescriptor();
      return locking;
    }
    if (NamesTheFile(folder, name, file.get())) return Opening::Locked;
  }
  file = FileDescriptor();
  return Opening::Refused;
}

bool NamesTheFile(int folder, const std::string& name, int fd) {
  struct stat opened {}, named {};
  return fstat(fd, &opened) == 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(named.st_mode) && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

FileDescriptor MakeTemporary(int folder, const std::string& stem, std::string& name) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem;
    for (std::size_t i = 0; i < kRandomPart; ++i) name += kLetters[pick(source)];
    FileDescriptor file(
        openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
    if (file) return fchmod(file.get(), 0600) == 0 ? std::move(file) : FileDescriptor();
    if (errno != EEXIST) break;
  }
  return FileDescriptor();
}

void RemoveStaleTemporaries(int folder, std::span<const std::string> stems, std::chrono::seconds age) {
  // A descriptor of its own for the listing, which reads through it.
  const int folderFd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* listing = fdopendir(folderFd);  // owns folderFd from here on
  if (listing == nullptr) {
    close(folderFd);
    return;
  }
  const std::time_t before = std::time(nullptr) - static_cast<std::time_t>(age.count());
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    bool ours = false;
    for (const std::string& stem : stems) ours = ours || MadeFromStem(name, stem);
    struct stat status {};
    if (!ours || fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_mtime < before) {
      unlinkat(folderFd, entry->d_name, 0);
    }
  }
  closedir(listing);
}

}  // namespace tambrell::history
