#include "terminal/run_modes.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "console/control_flow.hpp"
#include "terminal/cooked_terminal_keys.hpp"
#include "terminal/curses_presenter.hpp"
#include "terminal/history_store.hpp"
#include "terminal/line_presenter.hpp"
#include "terminal/pipe_keys.hpp"
#include "terminal/signal_relay.hpp"
#include "terminal/terminal_keys.hpp"
#include "terminal/terminal_restorer.hpp"
#include "terminal/transcript_presenter.hpp"

namespace tambrell {
namespace {

// Runs the program to its end. True when it ended by its own exit (the
// closing screen is up), false when the input went away.
bool RunToEnd(ProgramBody program, Console& console) {
  try {
    program(console);
    return true;
  } catch (const ExitSignal&) {
    return true;  // Ctrl-C where the program itself could not take it
  } catch (const EndOfInputSignal&) {
    return false;
  }
}

// The dialogue as lines on a terminal left in its own line mode, which it
// edits and echoes itself: nothing is changed, so nothing needs restoring.
int RunInLines(ProgramBody program) {
  SignalRelay signals;
  LinePresenter presenter(STDOUT_FILENO);
  CookedTerminalKeys keys(STDIN_FILENO, signals, [&presenter] { presenter.EndUsersLine(); });
  Console console(keys, presenter);
  presenter.Follow(console.screen());
  presenter.TypingWhile([&keys] { return keys.LineInProgress(); });
  if (RunToEnd(program, console)) presenter.Present(console.screen());
  return 0;
}

}  // namespace

bool StandardStreamsAreTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

int RunOnTerminal(ProgramBody program, const DialogueSettings& settings) {
  if (settings.lineForm) return RunInLines(program);
  {
    TerminalRestorer restorer(STDIN_FILENO);
    SignalRelay signals;  // before curses, which then leaves these signals alone
    CursesPresenter presenter(STDIN_FILENO, STDOUT_FILENO, restorer);
    if (presenter.PlacesCursor()) {
      // Only the full-screen dialogue keeps lines from one run to the next:
      // in the line form the terminal edits the lines and has no recall.
      const std::unique_ptr<HistoryStore> history =
          settings.keepHistory ? HistoryStore::FromEnvironment() : nullptr;
      TerminalKeySource keys(STDIN_FILENO, signals, presenter);
      Console console(keys, presenter);
      if (history) console.KeepHistory(*history);
      const bool ended = RunToEnd(program, console);
      presenter.Close(ended ? &console.screen() : nullptr);
      return 0;
    }
  }
  return RunInLines(program);
}

int RunOnPipes(ProgramBody program, OutputSink& out) {
  TranscriptPresenter presenter(out);
  PipeKeySource keys(STDIN_FILENO);
  Console console(keys, presenter);
  presenter.Follow(console.screen());
  presenter.HoldRowsWhile([&keys] { return keys.KeyReady(); });
  const bool ended = RunToEnd(program, console);
  presenter.Finish(console.screen(), ended);
  if (keys.readError() != 0) {
    std::fprintf(stderr, "tambrell: read error: %s\n", std::strerror(keys.readError()));
    return 1;
  }
  return 0;
}

}  // namespace tambrell
