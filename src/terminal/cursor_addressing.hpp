// Whether a terminal can place the cursor, from its terminfo description.
#pragma once

namespace tambrell {

// False when the description of the terminal on `fd` (the one TERM names)
// has no cursor addressing, as TERM=dumb has not. A terminal without a
// description counts as able: the full screen then reports it.
bool TerminalPlacesCursor(int fd);

}  // namespace tambrell
