#include "terminal/history_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "console/cp437.hpp"
#include "terminal/history_file.hpp"

namespace tambrell {
namespace {

// The file of each kind of prompt; the exchange-rate question has none.
const char* FileName(PromptKind kind) {
  switch (kind) {
    case PromptKind::Quantity: return "quantity-history";
    case PromptKind::Target: return "target-history";
    case PromptKind::ExchangeRate: return nullptr;
  }
  return nullptr;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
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

// Makes the folder and any missing folders above it, each mode 0700 whatever
// the umask. True when the folder is then a folder of this user.
bool MakeFolder(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    const std::string above = folder.substr(0, slash);
    if (mkdir(above.c_str(), 0700) == 0) chmod(above.c_str(), 0700);
  }
  if (mkdir(folder.c_str(), 0700) == 0) chmod(folder.c_str(), 0700);
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

// Opens a regular file: for reading only, or for appending, made with mode
// 0600 (whatever the umask) when missing. Never blocks, not even on a FIFO
// that someone has put in the file's place.
FileDescriptor OpenRegular(const std::string& path, bool forAppending) {
  constexpr int kCommon = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  FileDescriptor file;
  if (forAppending) {
    file = FileDescriptor(open(path.c_str(), kCommon | O_RDWR | O_APPEND | O_CREAT | O_EXCL, 0600));
    if (file) {
      fchmod(file.get(), 0600);
    } else if (errno == EEXIST) {
      file = FileDescriptor(open(path.c_str(), kCommon | O_RDWR | O_APPEND));
    }
  } else {
    file = FileDescriptor(open(path.c_str(), kCommon | O_RDONLY));
  }
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return FileDescriptor();
  return file;
}

// Takes the lock, waiting half a second at most: a run stopped while it
// holds the lock must not stop this one.
bool LockSoon(int fd, int operation) {
  using namespace std::chrono_literals;
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

// Opens and locks the file at `path`. A run that rewrote the file while this
// one waited for the lock has put a new file in its place; the lock is then
// taken again on that one.
FileDescriptor OpenLocked(const std::string& path, bool forAppending) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    FileDescriptor file = OpenRegular(path, forAppending);
    if (!file || !LockSoon(file.get(), forAppending ? LOCK_EX : LOCK_SH)) return FileDescriptor();
    struct stat opened {}, named {};
    if (fstat(file.get(), &opened) != 0) return FileDescriptor();
    if (stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      return file;
    }
  }
  return FileDescriptor();
}

}  // namespace

std::optional<std::string> HistoryFolder(const char* stateHome, const char* home) {
  if (stateHome != nullptr && stateHome[0] == '/') return std::string(stateHome) + "/tambrell";
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/tambrell";
  return std::nullopt;
}

bool HistoryAllowed(const char* setting) { return setting == nullptr || std::string_view(setting) != "off"; }

HistoryStore::HistoryStore(std::string folder) : folder_(std::move(folder)) {
  try {
    for (std::size_t i = 0; i < kPromptKindCount; ++i) {
      const auto kind = static_cast<PromptKind>(i);
      const char* name = FileName(kind);
      if (name == nullptr) continue;
      const FileDescriptor file = OpenLocked(folder_ + "/" + name, false);
      if (file) earlier_[i] = history::ReadNewestEntries(file.get(), kind, kRecalledLines);
    }
  } catch (...) {
    // Out of memory at start: the run goes on without earlier lines.
  }
}

std::unique_ptr<HistoryStore> HistoryStore::FromEnvironment() {
  if (!HistoryAllowed(std::getenv("TAMBRELL_HISTORY"))) return nullptr;
  const char* stateHome = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  const auto folder = HistoryFolder(stateHome, home);
  if (!folder) return nullptr;
  // Folders are made below a home folder, never the home folder itself.
  struct stat status {};
  const bool inHome = HistoryFolder(nullptr, home) == folder;
  if (inHome && (stat(home, &status) != 0 || !S_ISDIR(status.st_mode))) return nullptr;
  return std::make_unique<HistoryStore>(*folder);
}

const std::vector<std::string>& HistoryStore::EarlierLines(PromptKind kind) const { return earlier_[IndexOf(kind)]; }

void HistoryStore::Remember(PromptKind kind, std::string_view line) {
  const char* name = FileName(kind);
  if (name == nullptr || !KeptAcrossRuns(kind, line)) return;
  try {
    if (!MakeFolder(folder_)) return;
    Append(kind, folder_ + "/" + name, line);
  } catch (...) {
    // Out of memory: this line is not kept.
  }
}

void HistoryStore::Append(PromptKind kind, const std::string& path, std::string_view line) {
  const FileDescriptor file = OpenLocked(path, true);
  if (!file) return;
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return;
  // A file that does not end in a line end gets one before the entry, so
  // that the entry stands on a line of its own.
  std::string bytes;
  char last = '\n';
  if (status.st_size > 0 && pread(file.get(), &last, 1, status.st_size - 1) != 1) return;
  if (last != '\n') bytes.push_back('\n');
  bytes += Cp437ToUtf8(line);
  bytes.push_back('\n');
  if (!history::WriteAll(file.get(), bytes)) {
    [[maybe_unused]] const int ignored = ftruncate(file.get(), status.st_size);  // no half entry left behind
    return;
  }
  if (history::HoldsMoreLinesThan(file.get(), kRewriteAfterLines)) Rewrite(kind, file.get(), path, FileName(kind));
}

// Writes the newest entries to a new file beside the old one and renames it
// into place, while the old one stays locked: a reader sees either file
// whole, and a run waiting to append finds the new one.
void HistoryStore::Rewrite(PromptKind kind, int fd, const std::string& path, const char* name) {
  std::string text;
  for (const std::string& entry : history::ReadNewestEntries(fd, kind, kRecalledLines)) {
    text += Cp437ToUtf8(entry);
    text.push_back('\n');
  }
  std::string temporary = folder_ + "/." + name + ".XXXXXX";
  const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file) return;
  if (fchmod(file.get(), 0600) != 0 || !history::WriteAll(file.get(), text) || fsync(file.get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return;
  }
  const FileDescriptor folder(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.get());
}

}  // namespace tambrell
