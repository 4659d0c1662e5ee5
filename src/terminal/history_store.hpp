// The lines of the two prompts kept from one run to the next, in
// $XDG_STATE_HOME/tambrell/ (or ~/.local/state/tambrell/): the files are
// read once at start, and each line worth keeping is appended as it is
// entered. Nothing here ever reports a failure: history that cannot be
// read or written is simply not there, and the dialogue runs as without it.
#pragma once

#include <array>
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
  // valid entries.
  static constexpr std::size_t kRewriteAfterLines = 2000;

  // Reads the files in `folder`, if there are any. The folder (mode 0700)
  // and the files (0600) are made when a first line is kept.
  explicit HistoryStore(std::string folder);

  // The store the environment asks for (TAMBRELL_HISTORY, XDG_STATE_HOME,
  // HOME), or null when history is off or has no place.
  static std::unique_ptr<HistoryStore> FromEnvironment();

  const std::vector<std::string>& EarlierLines(PromptKind kind) const override;
  // Appends the line to its prompt's file in one write under an exclusive
  // lock, and rewrites a file that has grown too long.
  void Remember(PromptKind kind, std::string_view line) override;

 private:
  void Append(PromptKind kind, const std::string& path, std::string_view line);
  void Rewrite(PromptKind kind, int fd, const std::string& path, const char* name);

  std::string folder_;
  std::array<std::vector<std::string>, kPromptKindCount> earlier_;
};

}  // namespace tambrell
