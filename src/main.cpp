// TAMBRELL: with no operand the dialogue (full screen on a terminal, lines on
// a terminal that cannot place the cursor, a plain transcript through pipes);
// with operands or --plain, requests answered as plain lines.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "app/requests.hpp"
#include "app/shell_completion.hpp"
#include "terminal/run_modes.hpp"

namespace {

int RunDialogue(const tambrell::CommandLine& line) {
  tambrell::DialogueSettings settings;
  settings.lineForm = line.lineDialogue;
  settings.keepHistory = !line.noHistory;
  return tambrell::StandardStreamsAreTerminal() ? tambrell::RunOnTerminal(tambrell::RunProgram, settings)
                                                : tambrell::RunOnPipes(tambrell::RunProgram);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const tambrell::CommandLine line =
        tambrell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.mode) {
      case tambrell::CommandLine::Mode::Dialogue:
        return RunDialogue(line);
      case tambrell::CommandLine::Mode::Help:
        std::fputs(tambrell::kUsageText, stdout);
        return 0;
      case tambrell::CommandLine::Mode::Version:
        std::puts("tambrell " TAMBRELL_VERSION);
        return 0;
      case tambrell::CommandLine::Mode::Usage:
        std::fprintf(stderr, "tambrell: %s\n%s", line.error.c_str(), tambrell::kShortUsage);
        return 2;
      case tambrell::CommandLine::Mode::Complete:
        return tambrell::PrintCompletions(line.operands.front(), stdout);
      case tambrell::CommandLine::Mode::OneShot:
        return tambrell::RunOneShot(line, stdout, stderr);
      case tambrell::CommandLine::Mode::Plain:
        return tambrell::RunPlainScript(line, stdin, stdout, stderr);
      case tambrell::CommandLine::Mode::Batch:
        return tambrell::RunBatch(line, stdin, stdout, stderr);
    }
  } catch (const std::exception& error) {
    // The terminal has been given back by the time the error gets here.
    std::fprintf(stderr, "tambrell: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "tambrell: unexpected internal error\n");
  }
  return 1;
}
