// The lines of the two prompts kept from one run to the next, in
// $XDG_STATE_HOME/tambrell/ (or ~/.local/state/tambrell/): the files are
// read once at start, and each line worth keeping is appended as it is
// entered. Nothing here ever reports a failure: history that cannot be
// read or written is simply not there, and the dialogue runs as without it.
#pragma once

#include <signal.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/history_keeper.hpp"

namespace tambrell {

// The folder for the files: $XDG_STATE_HOME/tambrell when that is an
// absolute path, else $HOME/.local/state/tambrell; nullopt when neither
// gives one.
std::optional<std::string> HistoryFolder(const char* stateHome, const char* home);

// False when the TAMBRELL_HISTORY setting turns history off ("off").
bool HistoryAllowed(const char* setting);

class HistoryStore final : public HistoryKeeper {
 public:
  // A file past this many lines is rewritten to its newest kRecalledLines
  // valid entries: a file grows to twice what Up reaches between rewrites.
  static constexpr std::size_t kRewriteAfterLines = 2 * kRecalledLines;
  // Lines that wait for a lock another run holds: the newest this many of
  // each file are kept until the lock comes, as many as Up could reach.
  static constexpr std::size_t kMostWaitingLines = kRecalledLines;
  // How long a prompt may wait for a lock, and the end of the run.
  static constexpr std::chrono::milliseconds kPatienceAtPrompt{20};
  static constexpr std::chrono::milliseconds kPatienceAtEnd{500};
  // Temporary files older than this are left by a rewrite that was cut off.
  static constexpr std::chrono::seconds kStaleTemporaryAge{600};

  // Reads the files in `folder`, if there are any. The folder (mode 0700)
  // and the files (0600) are made when a first line is kept. While the store
  // lives, a write past the file-size limit fails instead of raising
  // SIGXFSZ, which would end the program.
  explicit HistoryStore(std::string folder);
  // Writes the lines still waiting for a lock.
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // The store the environment asks for (TAMBRELL_HISTORY, XDG_STATE_HOME,
  // HOME), or null when history is off or has no place.
  static std::unique_ptr<HistoryStore> FromEnvironment();

  const std::vector<std::string>& EarlierLines(PromptKind kind) const override;
  // Appends the line to its prompt's file in one write under an exclusive
  // lock, and rewrites a file that has grown too long. When another run
  // holds the lock, the line waits and goes with the next one, or at the end.
  void Remember(PromptKind kind, std::string_view line) override;

 private:
  void WriteWaitingLines(std::chrono::milliseconds patience);
  // False when the lock did not come in time and the lines must wait.
  // `folder` is the open folder of the files.
  bool Append(int folder, PromptKind kind, const std::deque<std::string>& lines, std::chrono::milliseconds patience);
  void Rewrite(int folder, PromptKind kind, int fd, const std::string& name);

  struct sigaction fileSizeAction_ {};  // what SIGXFSZ did before the store
  std::string folder_;
  std::array<std::vector<std::string>, kPromptKindCount> earlier_;
  std::array<std::deque<std::string>, kPromptKindCount> waiting_;
};

}  // namespace tambrell
