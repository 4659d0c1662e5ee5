// Shows the screen model on a terminal that stays in its own line mode: at
// each wait, the rows written since the last one that the user has not seen,
// one row a line, as plain UTF-8. Nothing but printable text and line ends
// is written: no cursor movement, no colour, no bell.
#pragma once

#include <functional>
#include <string_view>

#include "console/presenter.hpp"
#include "console/screen.hpp"
#include "terminal/shown_rows.hpp"

namespace tambrell {

class LinePresenter final : public Presenter {
 public:
  // Writes to `fd`.
  explicit LinePresenter(int fd) : fd_(fd) {}

  // Takes `screen` as it stands as the start: the rows written on it from
  // now on are shown.
  void Follow(const Screen& screen) { rows_.Follow(screen); }

  // `typing` tells whether the keys of a line the user typed are still being
  // handed over. The program does not wait for those, and what it echoes of
  // them is already on the terminal: Present then writes nothing and takes
  // the echoed rows as shown.
  void TypingWhile(std::function<bool()> typing) { typing_ = std::move(typing); }

  void Present(const Screen& screen) override;

  // The terminal's cursor may stand after text of the user's (a Ctrl-C
  // echoed after a half-typed line): what follows starts on a line of its own.
  void EndUsersLine() const { Write("\n"); }

 private:
  void Write(std::string_view text) const;

  int fd_;
  ShownRows rows_;
  std::function<bool()> typing_;
};

}  // namespace tambrell
