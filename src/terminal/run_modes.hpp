// The two ways the program meets the outside world: a terminal, or pipes.
#pragma once

#include "console/console.hpp"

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
// to standard output. Returns the exit status.
int RunOnPipes(ProgramBody program);

}  // namespace tambrell
