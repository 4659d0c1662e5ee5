// The whole program on a given console: start-up, the request loop, exit.
#pragma once

#include "console/console.hpp"

namespace tambrell {

// Runs start-up, then cycles until the user leaves. Returns normally after
// the closing screen has been drawn (exit status 0). Throws EndOfInputSignal
// when the keyboard goes away.
void RunProgram(Console& console);

}  // namespace tambrell
