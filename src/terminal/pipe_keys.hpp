// Keys read from a pipe or a file: the same decoding as at a terminal, but
// without the Esc timeout, because the bytes of a script may arrive at any
// pace. An Esc is settled by the byte after it, or by the end of the data.
#pragma once

#include <array>
#include <cstddef>

#include "console/keys.hpp"
#include "terminal/key_parser.hpp"

namespace tambrell {

class PipeKeySource final : public KeySource {
 public:
  explicit PipeKeySource(int fd) : fd_(fd) {}

  // Without `wait`, only bytes already in the pipe count. Throws
  // EndOfInputSignal once the data has ended and every key in it was taken.
  std::optional<Key> Next(bool wait) override;
  // Plain text among the bytes already read, up to the first other key.
  std::string_view TakeTypedRun() override;

  // True when the next key can be taken without reading: it decodes the
  // bytes already read as far as needed.
  bool KeyReady();

  // Why the input stopped when a read failed (an errno value), or 0 after
  // a true end of input.
  int readError() const { return readError_; }

 private:
  // The next key from the bytes already read, if they hold one.
  std::optional<Key> DecodeBuffered();
  bool InputWaiting() const;
  void ReadInput();

  int fd_;
  KeyParser parser_;
  bool ended_ = false;
  int readError_ = 0;
  // Bytes read but not yet decoded: they are decoded one key at a time, as
  // the keys are taken.
  std::array<char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::optional<Key> ahead_;  // decoded by KeyReady, not yet taken
};

}  // namespace tambrell
