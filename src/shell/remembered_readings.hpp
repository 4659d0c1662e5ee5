// The readings of a script's request lines, remembered by the shape of the
// line: a script often converts many numbers in the same units, and a line
// that differs from one read before only in the digits of its leading
// number makes the same request with its own number in place.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "shell/request_forms.hpp"

namespace tambrell {

class RememberedReadings {
 public:
  // The request the line (UTF-8, as read) makes: ReadRequest({line}).
  Request Read(std::string_view line);

 private:
  struct Reading {
    std::string number;  // the leading number of the line it was read from
    Request request;
  };
  // At most this many shapes are kept; then the memo starts again, so that
  // a long script of ever new lines holds no more than a short one.
  static constexpr std::size_t kShapesKept = 256;
  std::unordered_map<std::string, Reading> readings_;  // by the line's shape
};

}  // namespace tambrell
