// Keys read from a pipe or a file: the same decoding as at a terminal, but
// without the Esc timeout, because the bytes of a script may arrive at any
// pace. An Esc is settled by the byte after it, or by the end of the data.
#pragma once

#include "console/keys.hpp"
#include "terminal/key_parser.hpp"

namespace tambrell {

class PipeKeySource final : public KeySource {
 public:
  explicit PipeKeySource(int fd) : fd_(fd) {}

  // Without `wait`, only bytes already in the pipe count. Throws
  // EndOfInputSignal once the data has ended and every key in it was taken.
  std::optional<Key> Next(bool wait) override;

 private:
  bool InputWaiting() const;
  void ReadInput();

  int fd_;
  KeyParser parser_;
  bool ended_ = false;
};

}  // namespace tambrell
