#include "terminal/history_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/cp437.hpp"
#include "terminal/history_file.hpp"
#include "terminal/history_folder.hpp"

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

// What the name of a rewrite's temporary file starts with; mkstemp adds six
// letters or digits.
std::string TemporaryStem(PromptKind kind) { return std::string(".") + FileName(kind) + "."; }

}  // namespace

std::optional<std::string> HistoryFolder(const char* stateHome, const char* home) {
  if (stateHome != nullptr && stateHome[0] == '/') return std::string(stateHome) + "/tambrell";
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/tambrell";
  return std::nullopt;
}

bool HistoryAllowed(const char* setting) { return setting == nullptr || std::string_view(setting) != "off"; }

HistoryStore::HistoryStore(std::string folder) : folder_(std::move(folder)) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &fileSizeAction_);
  try {
    const history::FileDescriptor opened = history::OpenTrustedFolder(folder_);
    if (!opened) return;
    for (std::size_t i = 0; i < kPromptKindCount; ++i) {
      const auto kind = static_cast<PromptKind>(i);
      if (FileName(kind) == nullptr) continue;
      const auto file = history::OpenForReading(opened.get(), FileName(kind), kPatienceAtPrompt);
      if (file) earlier_[i] = history::ReadNewestEntries(file.get(), kind, kRecalledLines);
    }
  } catch (...) {
    // Out of memory at start: the run goes on without earlier lines.
  }
}

HistoryStore::~HistoryStore() {
  try {
    WriteWaitingLines(kPatienceAtEnd);
  } catch (...) {
    // Out of memory at the end: the waiting lines are not kept.
  }
  sigaction(SIGXFSZ, &fileSizeAction_, nullptr);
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
  if (FileName(kind) == nullptr || !KeptAcrossRuns(kind, line)) return;
  try {
    auto& waiting = waiting_[IndexOf(kind)];
    waiting.emplace_back(line);
    if (waiting.size() > kMostWaitingLines) waiting.pop_front();
    WriteWaitingLines(kPatienceAtPrompt);
  } catch (...) {
    // Out of memory: this line is not kept.
  }
}

// Lines that cannot be written for any reason but another run's lock are
// dropped: they would fail the same way again.
void HistoryStore::WriteWaitingLines(std::chrono::milliseconds patience) {
  if (std::all_of(waiting_.begin(), waiting_.end(), [](const auto& lines) { return lines.empty(); })) return;
  // The folder is opened afresh for each write, so that one made again while
  // the run goes on is found; a link put at its name is never followed.
  const history::FileDescriptor folder = history::MakeTrustedFolder(folder_);
  for (std::size_t i = 0; i < kPromptKindCount; ++i) {
    auto& waiting = waiting_[i];
    if (waiting.empty()) continue;
    if (!folder || Append(folder.get(), static_cast<PromptKind>(i), waiting, patience)) waiting.clear();
  }
}

bool HistoryStore::Append(int folder, PromptKind kind, const std::deque<std::string>& lines,
                          std::chrono::milliseconds patience) {
  const std::string name = FileName(kind);
  history::FileDescriptor file;
  const auto opening = history::OpenForAppending(folder, name, patience, file);
  if (opening != history::Opening::Locked) return opening != history::Opening::Busy;
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return true;
  // A file that does not end in a line end gets one before the entries, so
  // that the first entry stands on a line of its own.
  std::string bytes;
  char last = '\n';
  if (status.st_size > 0 && pread(file.get(), &last, 1, status.st_size - 1) != 1) return true;
  if (last != '\n') bytes.push_back('\n');
  for (const std::string& line : lines) {
    bytes += Cp437ToUtf8(line);
    bytes.push_back('\n');
  }
  if (!history::WriteAll(file.get(), bytes)) {
    [[maybe_unused]] const int ignored = ftruncate(file.get(), status.st_size);  // no half entry left behind
    return true;
  }
  if (history::HoldsMoreLinesThan(file.get(), kRewriteAfterLines)) Rewrite(folder, kind, file.get(), name);
  return true;
}

// Writes the newest entries to a new file beside the old one and renames it
// into place, while the old one stays locked: a reader sees either file
// whole, and a run waiting to append finds the new one. The rename is made
// only over the locked file itself, never over a link put in its place.
void HistoryStore::Rewrite(int folder, PromptKind kind, int fd, const std::string& name) {
  const std::string stems[] = {TemporaryStem(PromptKind::Quantity), TemporaryStem(PromptKind::Target)};
  history::RemoveStaleTemporaries(folder, stems, kStaleTemporaryAge);
  std::string text;
  for (const std::string& entry : history::ReadNewestEntries(fd, kind, kRecalledLines)) {
    text += Cp437ToUtf8(entry);
    text.push_back('\n');
  }
  std::string temporary;
  const history::FileDescriptor file = history::MakeTemporary(folder, TemporaryStem(kind), temporary);
  if (!file) return;
  if (!history::WriteAll(file.get(), text) || fsync(file.get()) != 0 || !history::NamesTheFile(folder, name, fd) ||
      renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    unlinkat(folder, temporary.c_str(), 0);
    return;
  }
  fsync(folder);
}

}  // namespace tambrell
