#include "terminal/curses_presenter.hpp"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/cp437.hpp"
#include "terminal/palette.hpp"

// Last, and without its function-like macros (erase, move, refresh...), which
// would otherwise rewrite ordinary C++ names.
#define NCURSES_NOMACROS
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace tambrell {

struct CursesPresenter::CellLook {
  attr_t attributes;
  short pair;
};

struct CursesPresenter::TerminalLook {
  int foreground;  // the terminal's colour numbers
  int background;
  attr_t attributes;
};

namespace {

// Box and symbol glyphs need a character set that has them. A locale that
// names none (plain C or POSIX) gets UTF-8, which every current terminal
// speaks; any other character set is respected. The character set is all
// the program takes from the locale: numbers keep their points whatever
// LC_NUMERIC says, and the other categories are never loaded.
void ChooseLocale() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

// A terminfo string without its padding marks ($<5> and the like), or empty.
std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      while (*p != '\0' && *p != '>') ++p;
      if (*p == '\0') break;
      continue;
    }
    text.push_back(*p);
  }
  return text;
}

// Keys reach the program as bytes: no flow control (Ctrl-S, Ctrl-Q), no
// literal-next or discard characters, and Ctrl-\ is a key, not a core dump.
// Ctrl-C and Ctrl-Z stay signals; the key source turns them into events.
void TuneInputModes(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &modes);
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines(1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(pos, end - pos);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    pos = end + 1;
  }
  return lines;
}

}  // namespace

CursesPresenter::CursesPresenter(int inFd, int outFd, TerminalRestorer& restorer,
                                 const char* terminalType)
    : outFd_(outFd), restorer_(restorer) {
  ChooseLocale();
  in_ = fdopen(dup(inFd), "r");
  out_ = fdopen(dup(outFd), "w");
  if (in_ != nullptr && out_ != nullptr) curses_ = newterm(terminalType, out_, in_);
  if (curses_ == nullptr) {
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    throw std::runtime_error("cannot use this terminal (is TERM right?)");
  }
  set_term(curses_);
  // The description newterm has just read answers this; nothing has been
  // drawn yet, and the modes newterm set go back as they were.
  if (TerminfoString("cup").empty()) {
    reset_shell_mode();
    return;
  }
  inCurses_ = true;
  restorer_.PushUndo([this] { LeaveCurses(); });

  cbreak();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  TuneInputModes(inFd);
  def_prog_mode();  // so that coming back after Ctrl-Z restores these modes

  for (auto& row : pairs_) row.fill(-1);
  if (has_colors()) {
    start_color();
    colours_ = true;
    sixteenColours_ = COLORS >= 16;
    UseNormalColourAsPairZero();
  }
  clearScreen_ = TerminfoString("clear");
  restorer_.SetCrashResetSequence(TerminfoString("sgr0") + TerminfoString("cnorm") +
                                  TerminfoString("rmcup"));
}

CursesPresenter::~CursesPresenter() {
  restorer_.Restore();
  if (curses_ != nullptr) delscreen(curses_);
  if (in_ != nullptr) std::fclose(in_);
  if (out_ != nullptr) std::fclose(out_);
}

void CursesPresenter::Present(const Screen& screen) {
  wanted_ = CellsOf(screen);
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = std::min(screen.CursorColumn(), kScreenColumns);  // past the end: on column 80
  cursorWanted_ = screen.Shape() != CursorShape::Hidden;
  havePresented_ = true;
  Draw();
}

void CursesPresenter::Resized() {
  if (!inCurses_ || suspended_) return;
  winsize size{};
  if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  shownValid_ = false;
  clearok(curscr, TRUE);
  Draw();
}

void CursesPresenter::Suspend() {
  if (!inCurses_ || suspended_) return;
  endwin();
  suspended_ = true;
}

void CursesPresenter::Resume() {
  if (!inCurses_ || !suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  Resized();  // the window may have changed meanwhile; this redraws everything
}

void CursesPresenter::Close(const Screen* lastScreen) {
  const bool wasOpen = inCurses_;
  restorer_.Restore();
  if (!wasOpen || lastScreen == nullptr) return;
  // The closing screen stays on a cleared normal screen, from its top row,
  // and the shell's prompt follows right below it.
  const auto rows = static_cast<std::size_t>(ClosingRowCount(*lastScreen));
  WriteOut(clearScreen_ + CellsAsColouredText(CellsOf(*lastScreen), rows));
}

void CursesPresenter::LeaveCurses() {
  if (!inCurses_) return;
  if (!suspended_) endwin();
  inCurses_ = false;
}

void CursesPresenter::Draw() {
  if (!inCurses_ || suspended_) return;
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    DrawTooSmall();
    return;
  }
  if (showingTooSmall_) {
    showingTooSmall_ = false;
    shownValid_ = false;
    werase(stdscr);
  }
  if (!havePresented_) return;
  DrawCells();
  wmove(stdscr, cursorRow_ - 1, cursorColumn_ - 1);
  ShowCursor(cursorWanted_);
  wrefresh(stdscr);
}

void CursesPresenter::DrawTooSmall() {
  werase(stdscr);
  const auto lines = WrapWords(kTooSmallMessage, static_cast<std::size_t>(COLS));
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = static_cast<int>(lines[i].size());
    mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (COLS - length) / 2), lines[i].c_str(), COLS);
  }
  ShowCursor(false);
  showingTooSmall_ = true;
  shownValid_ = false;
  wrefresh(stdscr);
}

void CursesPresenter::DrawCells() {
  for (std::size_t r = 0; r < wanted_.size(); ++r) {
    for (std::size_t c = 0; c < wanted_[r].size(); ++c) {
      const Cell cell = wanted_[r][c];
      if (shownValid_ && shown_[r][c] == cell) continue;
      const CellLook look = LookOf(cell.attribute);
      const wchar_t text[2] = {static_cast<wchar_t>(kCp437ToUnicode[cell.glyph]), L'\0'};
      cchar_t styled{};
      setcchar(&styled, text, look.attributes, look.pair, nullptr);
      // The bottom right cell reports an error (the cursor cannot move on)
      // but is drawn all the same.
      mvwadd_wch(stdscr, static_cast<int>(r), static_cast<int>(c), &styled);
    }
  }
  shown_ = wanted_;
  shownValid_ = true;
}

void CursesPresenter::ShowCursor(bool visible) {
  const int wanted = visible ? 2 : 0;  // 2: the most visible, a block where possible
  if (cursorVisibility_ == wanted) return;
  if (cursorVisibility_ < 0) {
    restorer_.PushUndo([this] {
      if (inCurses_ && !suspended_) curs_set(1);
    });
  }
  if (curs_set(wanted) == ERR && visible) curs_set(1);
  cursorVisibility_ = wanted;
}

CursesPresenter::TerminalLook CursesPresenter::TerminalLookOf(std::uint8_t attribute) const {
  TerminalLook look{AnsiColour(ForegroundOf(attribute)), AnsiColour(BackgroundOf(attribute)),
                    BlinksIn(attribute) ? A_BLINK : A_NORMAL};
  if (!sixteenColours_ && look.foreground >= 8) {
    look.attributes |= A_BOLD;  // eight-colour terminals show bright text as bold
    look.foreground -= 8;
  }
  return look;
}

CursesPresenter::CellLook CursesPresenter::LookOf(std::uint8_t attribute) {
  const TerminalLook look = TerminalLookOf(attribute);
  return {look.attributes, colours_ ? PairFor(look.foreground, look.background) : short{0}};
}

// Curses puts the terminal back into pair 0 after every update. With pair 0
// as the normal text colour, echoing a typed character needs no colour change
// at all. (The rest of a window larger than 80 x 25 then shows the normal
// background too, which suits a full-screen program.)
void CursesPresenter::UseNormalColourAsPairZero() {
  const TerminalLook normal = TerminalLookOf(AttributeOf(kNormalColour));
  if (assume_default_colors(normal.foreground, normal.background) != OK) return;
  pairs_[static_cast<std::size_t>(normal.foreground)][static_cast<std::size_t>(normal.background)] = 0;
}

short CursesPresenter::PairFor(int foreground, int background) {
  short& pair = pairs_[static_cast<std::size_t>(foreground)][static_cast<std::size_t>(background)];
  if (pair < 0) {
    if (nextPair_ >= COLOR_PAIRS) return 0;
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pair = nextPair_++;
  }
  return pair;
}

void CursesPresenter::WriteOut(const std::string& bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto n = write(outFd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace tambrell
