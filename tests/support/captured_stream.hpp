// An in-memory output stream and what was written to it, for runs of the
// shell's requests inside a test or a fuzz target (header only, so that
// the fuzz targets can take it without the test support library).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tambrell::testing {

class CapturedStream {
 public:
  CapturedStream() : file_(open_memstream(&data_, &size_)) {}
  ~CapturedStream() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  std::FILE* file() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return {data_, size_};
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace tambrell::testing
