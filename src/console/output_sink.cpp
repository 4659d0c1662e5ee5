#include "console/output_sink.hpp"

#include <unistd.h>

#include <cerrno>

namespace tambrell {

ssize_t OutputSink::WriteFromStream(void* sink, const char* data, std::size_t size) {
  // A failure shows in the stream's error indicator, which a long run checks
  // to stop early; the sink keeps the reason.
  return static_cast<OutputSink*>(sink)->WriteAll({data, size}) ? static_cast<ssize_t>(size) : -1;
}

// Closing the stream leaves the descriptor to Close.
int OutputSink::CloseStream(void*) { return 0; }

OutputSink::~OutputSink() {
  if (stream_ != nullptr) std::fclose(stream_);
}

std::FILE* OutputSink::Stream() {
  if (stream_ == nullptr) {
    stream_ = fopencookie(this, "w", {nullptr, WriteFromStream, nullptr, CloseStream});
    if (stream_ != nullptr) std::setvbuf(stream_, nullptr, isatty(fd_) ? _IOLBF : _IOFBF, BUFSIZ);
  }
  return stream_;
}

bool OutputSink::Write(std::string_view bytes) {
  if (stream_ != nullptr && std::fflush(stream_) != 0 && error_ == 0) error_ = EIO;
  return WriteAll(bytes);
}

bool OutputSink::WriteAll(std::string_view bytes) {
  while (error_ == 0 && !bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      break;
    }
    written_ = true;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return error_ == 0;
}

int OutputSink::Close() {
  if (stream_ != nullptr) {
    std::fflush(stream_);
    std::fclose(stream_);
    stream_ = nullptr;
  }
  // A descriptor that was closed before the run began holds nothing: only
  // a write to it is a failure.
  if (close(fd_) != 0 && error_ == 0 && errno != EINTR && (errno != EBADF || written_)) error_ = errno;
  return error_;
}

}  // namespace tambrell
