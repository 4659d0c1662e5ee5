// The four exceptions that leave the dialogue's normal course, each raised
// through its one [[noreturn]] function, with the places that catch them.
// Nothing else leaves the dialogue: the std::exception errors of setting up
// (a terminal that cannot be used, a signal pipe that cannot be made, unit
// records out of shape) reach main.cpp; the history file's errors stay in
// terminal/history_store.cpp; the checks on fixed texts fail the compile.
// The unit parser (engine/unit_parser.cpp) puts back its spelling flags and
// passes any of the four on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tambrell {

// A request that cannot be answered. Every refusal of a request, the unit
// parser's and the dialogue's own, is raised as this and caught where the
// dialogue's questions are asked (app/session.cpp, app/target_question.cpp),
// which hand it to Session::Refuse: the one place that shows a refusal,
// reports it and says whether the question is asked again.
enum class FailureKind {
  PowerError,         // a term's power that cannot be read
  UndefinedUnit,      // a term that names no unit
  InputError,         // a quantity line with no blank and units: the input-error screen
  NegativeQuantity,   // a quantity with a sign, asked again
  ZeroQuantity,       // a quantity whose number comes to zero, or whose brackets do not pair
  PrefixAtTarget,     // a number or a sign before the target, asked again
  DimensionMismatch,  // a target of other dimensions than the quantity
  Fault,              // a built-in operation failed (FaultSignal, below)
};
struct RequestFailure {
  FailureKind kind;
  std::vector<std::string> message;  // its rows, code page 437
  std::string term;       // for an undefined unit: what is left of the term
  std::string typedTerm;  // and the whole term as typed, prefixes included
  // The exponents (DISTANCE to CURRENCY) a unit in its place would need for
  // the request to balance, where the rest of the request tells them.
  std::optional<std::array<std::int16_t, 7>> wantedDimensions;
};
[[noreturn]] inline void FailRequest(FailureKind kind, std::vector<std::string> message, std::string term = {},
                                     std::string typedTerm = {},
                                     std::optional<std::array<std::int16_t, 7>> wantedDimensions = {}) {
  throw RequestFailure{kind, std::move(message), std::move(term), std::move(typedTerm), wantedDimensions};
}

// What a built-in operation failed at. Every kind ends in the same notice.
// Caught by Session::RunCycles (app/session.cpp), which refuses the request
// with the notice (FailureKind::Fault) and starts a new cycle; two readings of a number take their fallback instead:
// the exchange rate (app/startup.cpp) and the raw answer read back
// (engine/result.cpp).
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

// The user asked to leave (an exit command, or Ctrl-C): show the closing
// screen and end the program. Caught by RunProgram (app/program.cpp), which
// shows it; by the screenless dialogue (app/screenless_dialogue.hpp), which
// then reads no more; and by RunToEnd (terminal/run_modes.cpp) for a Ctrl-C
// raised where the program itself could not take it.
struct ExitSignal {};
[[noreturn]] inline void RequestExit() { throw ExitSignal{}; }

// The keyboard has gone away (standard input closed, the terminal hung up, a
// SIGTERM, or a test script ran out of keys). The program ends at once.
// Raised by the key sources; caught by RunToEnd (terminal/run_modes.cpp) and
// by the screenless dialogue (app/screenless_dialogue.hpp), whose reading of
// the given lines it ends.
struct EndOfInputSignal {};
[[noreturn]] inline void RaiseEndOfInput() { throw EndOfInputSignal{}; }

}  // namespace tambrell
