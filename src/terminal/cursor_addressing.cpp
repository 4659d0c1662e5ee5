#include "terminal/cursor_addressing.hpp"

// terminfo's header defines a macro for every capability name; it stays in
// this file.
#include <curses.h>
#include <term.h>

namespace tambrell {

bool TerminalPlacesCursor(int fd) {
  int status = 0;
  if (setupterm(nullptr, fd, &status) != OK) return true;
  const char* const address = tigetstr("cup");
  const bool places = address != nullptr && address != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return places;
}

}  // namespace tambrell
