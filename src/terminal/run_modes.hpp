// The two ways the program meets the outside world: a terminal, or pipes.
#pragma once

#include "console/console.hpp"
#include "console/output_sink.hpp"

namespace tambrell {

using ProgramBody = void (*)(Console&);

// True when both standard input and standard output are terminals.
bool StandardStreamsAreTerminal();

// How the dialogue meets a terminal.
struct DialogueSettings {
  bool lineForm = false;     // asked for the line form (--line)
  bool keepHistory = true;   // false: --no-history
};

// Runs `program` full screen on the terminal of standard input and output,
// and gives the terminal back on every way out. After a normal end the last
// screen stays visible. With `settings.lineForm`, or on a terminal that
// cannot place the cursor, runs it as lines instead, in the terminal's own
// line mode. Returns the exit status.
int RunOnTerminal(ProgramBody program, const DialogueSettings& settings);

// Runs `program` on keys read from standard input, writing a plain transcript
// to `out` (standard output). Returns the exit status: 1, with the reason on
// standard error, when reading the input failed.
int RunOnPipes(ProgramBody program, OutputSink& out);

}  // namespace tambrell
