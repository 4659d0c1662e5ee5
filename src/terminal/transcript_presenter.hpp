// The plain transcript written when the output is not a terminal: every row
// that leaves the text area, found from one presented screen to the next,
// then, at the end, the final screen. UTF-8 text without escape sequences,
// trailing blanks removed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/output_sink.hpp"
#include "console/presenter.hpp"
#include "console/screen.hpp"
#include "terminal/frame_follower.hpp"
#include "terminal/screen_text.hpp"

namespace tambrell {

class TranscriptPresenter final : public Presenter {
 public:
  // Writes to `out`, which keeps the first failure; or to `fd`, on its own.
  explicit TranscriptPresenter(OutputSink& out) : out_(out) {}
  explicit TranscriptPresenter(int fd) : ownSink_(std::make_unique<OutputSink>(fd)), out_(*ownSink_) {}
  // Should the program end by an unexpected error, the held rows that a
  // Present would otherwise have sent still go out.
  ~TranscriptPresenter() override;
  TranscriptPresenter(const TranscriptPresenter&) = delete;
  TranscriptPresenter& operator=(const TranscriptPresenter&) = delete;

  // Takes `screen` as it stands as the start: the rows that leave it from
  // now on go to the transcript.
  void Follow(const Screen& screen) { frames_.Start(screen); }

  // Shows nothing: the transcript grows only by the rows that left the
  // screen since the last Present and by the final screen. Those rows are
  // sent on, so a reader of the pipe sees them before the program waits.
  void Present(const Screen& screen) override;

  // `keyReady` tells whether the next key is already at hand. While it is,
  // the program will not wait, so Present keeps the rows (up to a bound)
  // and the transcript goes out in a few large writes instead of one per
  // key wait.
  void HoldRowsWhile(std::function<bool()> keyReady) { keyReady_ = std::move(keyReady); }

  // Writes the final screen (its trailing empty rows left out). A closing
  // screen keeps the empty rows above the cursor.
  void Finish(const Screen& screen, bool closing = false);

 private:
  // Adds the rows that left the screen since the last frame.
  void TakeRowsThatLeft(const Screen& screen);
  void Flush();
  // Makes room for `count` more bytes after the pending ones.
  char* Room(std::size_t count);

  std::unique_ptr<OutputSink> ownSink_;
  OutputSink& out_;
  // The text not yet written: the first pendingSize_ bytes of pending_,
  // which only grows.
  std::vector<char> pending_;
  std::size_t pendingSize_ = 0;
  std::size_t presented_ = 0;  // how much of it was held at a Present
  FrameFollower frames_;
  PlainRowWriter rows_;
  std::function<bool()> keyReady_;
};

}  // namespace tambrell
