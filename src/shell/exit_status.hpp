// The exit statuses of a run, as the help text and the manual page give them.
#pragma once

namespace tambrell {

inline constexpr int kStatusAnswered = 0;    // every request was answered
inline constexpr int kStatusFailed = 1;      // a request failed, or its answer was not delivered
inline constexpr int kStatusUsageError = 2;  // the command line or a request was not written as one

}  // namespace tambrell
