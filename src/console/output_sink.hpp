// Standard output as every mode writes it, through stdio or straight to the
// descriptor: each write is checked, the first failure is kept, and the end
// of the run flushes and closes it, so that a lost answer is never taken
// for a delivered one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string_view>

namespace tambrell {

class OutputSink {
 public:
  explicit OutputSink(int fd) : fd_(fd) {}
  // Lets go of the stream; the descriptor stays open unless Close was called.
  ~OutputSink();
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // A stream whose writes come here, for the code that writes with stdio:
  // line-buffered on a terminal, fully buffered elsewhere. Made on first use.
  std::FILE* Stream();
  // Writes all of `bytes`, after what the stream holds. Once a write has
  // failed nothing more is written, and this is false.
  bool Write(std::string_view bytes);
  // The reason (an errno value) the first failed write gave, or 0.
  int error() const { return error_; }
  // Flushes the stream and closes the descriptor, whose close may report a
  // failure of its own (a full disk over the network); returns error().
  int Close();

 private:
  // The stream's way out: its writes and its close.
  static ssize_t WriteFromStream(void* sink, const char* data, std::size_t size);
  static int CloseStream(void* sink);
  bool WriteAll(std::string_view bytes);

  int fd_;
  int error_ = 0;
  bool written_ = false;  // anything was handed to the descriptor
  std::FILE* stream_ = nullptr;
};

}  // namespace tambrell
