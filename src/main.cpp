// TAMBRELL: full screen on a terminal, or a plain transcript through pipes.
// Command-line arguments are not read.
#include <cstdio>
#include <exception>

#include "app/program.hpp"
#include "terminal/run_modes.hpp"

int main() {
  try {
    return tambrell::StandardStreamsAreTerminal() ? tambrell::RunOnTerminal(tambrell::RunProgram)
                                                  : tambrell::RunOnPipes(tambrell::RunProgram);
  } catch (const std::exception& error) {
    // The terminal has been given back by the time the error gets here.
    std::fprintf(stderr, "tambrell: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tambrell: unexpected internal error\n");
  }
  return 1;
}
