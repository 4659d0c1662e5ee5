// The three non-local exits of a request. Each is raised through one
// [[noreturn]] function and caught only by the main loop (app/).
#pragma once

#include <exception>
#include <string>

namespace tambrell {

// A request that cannot be answered: its message, one row as the dialogue
// prints it at the cursor, ends the request and a new cycle starts.
enum class FailureKind { PowerError, UndefinedUnit };
struct RequestFailure {
  FailureKind kind;
  std::string message;  // code page 437
  std::string term;       // for an undefined unit: what is left of the term
  std::string typedTerm;  // and the whole term as typed, prefixes included
};
[[noreturn]] inline void FailRequest(FailureKind kind, std::string message, std::string term = {},
                                     std::string typedTerm = {}) {
  throw RequestFailure{kind, std::move(message), std::move(term), std::move(typedTerm)};
}

// What a built-in operation failed at. Every kind ends in the same notice.
enum class FaultKind {
  Overflow,        // a result beyond the double range
  DivisionByZero,  // a division, or an integer division, by zero
  Domain,          // a power that is not defined, and similar
  IntegerRange,    // a value out of range for a rounding to an integer
  ScreenBounds,    // a cursor move off the screen
};
struct FaultSignal {
  FaultKind kind;
};
[[noreturn]] inline void RaiseFault(FaultKind kind) { throw FaultSignal{kind}; }

// The user asked to leave: show the closing screen and end the program.
struct ExitSignal {};
[[noreturn]] inline void RequestExit() { throw ExitSignal{}; }

// The keyboard has gone away (standard input closed, the terminal hung up, or
// a test script ran out of keys). The program ends at once.
struct EndOfInputSignal {};

}  // namespace tambrell
