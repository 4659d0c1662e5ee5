// Shows the Screen on a real terminal through ncursesw.
//
// The 80 x 25 screen is drawn at the top left, only when Present is called
// and only the cells that changed since the last time. A window smaller than
// 80 x 25 shows a short request to enlarge it instead; the screen comes back
// whole once the window is large enough. Input never goes through curses:
// the key source reads the bytes itself.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "console/presenter.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/terminal_control.hpp"
#include "terminal/terminal_restorer.hpp"

struct screen;  // curses' SCREEN

namespace tambrell {

class CursesPresenter final : public Presenter, public TerminalControl {
 public:
  // Takes over the terminal on `inFd` and `outFd`. `terminalType` names the
  // terminfo entry to use; null means the one TERM names. Every change is
  // recorded in `restorer`. A terminal whose description has no cursor
  // addressing (TERM=dumb) is left as it was, nothing written to it, and
  // PlacesCursor is false: the dialogue then runs as lines instead.
  CursesPresenter(int inFd, int outFd, TerminalRestorer& restorer,
                  const char* terminalType = nullptr);
  ~CursesPresenter() override;
  CursesPresenter(const CursesPresenter&) = delete;
  CursesPresenter& operator=(const CursesPresenter&) = delete;

  bool PlacesCursor() const { return inCurses_; }

  void Present(const Screen& screen) override;

  void Resized() override;
  void Suspend() override;
  void Resume() override;

  // Gives the terminal back. With `lastScreen` (the closing screen), its
  // rows above the cursor are written again, in colour, on the cleared
  // normal screen, and stay visible afterwards.
  void Close(const Screen* lastScreen);

  static constexpr const char* kTooSmallMessage = "Please enlarge the window to at least 80 x 25";

 private:
  struct CellLook;
  struct TerminalLook;
  TerminalLook TerminalLookOf(std::uint8_t attribute) const;
  CellLook LookOf(std::uint8_t attribute);
  short PairFor(int foreground, int background);
  void UseNormalColourAsPairZero();

  void Draw();
  void DrawTooSmall();
  void DrawCells();
  void ShowCursor(bool visible);
  void LeaveCurses();
  void WriteOut(const std::string& bytes) const;

  int outFd_;
  TerminalRestorer& restorer_;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  struct screen* curses_ = nullptr;
  bool inCurses_ = false;   // curses started and not yet left for good
  bool suspended_ = false;  // left for a while (Ctrl-Z)
  std::string clearScreen_;  // the terminal's sequence to clear and home
  bool sixteenColours_ = false;
  bool colours_ = false;

  // What the program last presented, and what the terminal shows of it.
  ScreenCells wanted_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorWanted_ = true;
  bool havePresented_ = false;
  ScreenCells shown_{};
  bool shownValid_ = false;  // false: the next draw repaints every cell
  bool showingTooSmall_ = false;
  int cursorVisibility_ = -1;  // as last set with curs_set; -1 unknown

  // Colour pairs, allocated on first use (-1: not yet): [foreground][background].
  std::array<std::array<short, 8>, 16> pairs_{};
  short nextPair_ = 1;
};

}  // namespace tambrell
