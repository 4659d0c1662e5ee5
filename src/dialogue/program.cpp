#include "dialogue/program.hpp"

#include "dialogue/session.hpp"
#include "console/control_flow.hpp"

namespace tambrell {

void RunProgram(Console& console) {
  Session session(console);
  try {
    if (session.StartUp()) session.RunCycles();
  } catch (const ExitSignal&) {
    // An exit command: the closing screen follows.
  }
  session.ExitProgram();
}

}  // namespace tambrell
