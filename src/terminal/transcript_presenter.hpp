// The plain transcript written when the output is not a terminal: every row
// as it scrolls off the top of the text area, then, at the end, the final
// screen. UTF-8 text without escape sequences, trailing blanks removed.
#pragma once

#include <string>

#include "console/presenter.hpp"
#include "console/screen.hpp"

namespace tambrell {

class TranscriptPresenter final : public Presenter {
 public:
  // Writes to `fd`.
  explicit TranscriptPresenter(int fd) : fd_(fd) {}
  TranscriptPresenter(const TranscriptPresenter&) = delete;
  TranscriptPresenter& operator=(const TranscriptPresenter&) = delete;

  // Records the rows that scroll off `screen` from now on. The screen must
  // not outlive this presenter (build the presenter first).
  void Follow(Screen& screen);

  // Shows nothing: the transcript grows only by scrolled rows and the final
  // screen. Rows that scrolled so far are sent on, so a reader of the pipe
  // sees them before the program waits.
  void Present(const Screen& screen) override;

  // Writes the final screen (its trailing empty rows left out).
  void Finish(const Screen& screen);

 private:
  void Flush();

  int fd_;
  std::string pending_;
};

}  // namespace tambrell
