#include "console/console.hpp"

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/line_editor.hpp"

namespace tambrell {
namespace {

// Splits a typed line into comma-separated items; an item that begins with
// a double quote runs to the closing quote. Returns false for more than one.
bool SingleItem(std::string_view line, std::string& item) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t pos = 0;
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == '"') {
    const std::size_t close = line.find('"', pos + 1);
    item.assign(line.substr(pos + 1, close == std::string_view::npos ? std::string_view::npos : close - pos - 1));
    if (close == std::string_view::npos) return true;
    pos = close + 1;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    return pos == line.size();  // anything after the quotes is a further item
  }
  const std::size_t comma = line.find(',', pos);
  if (comma != std::string_view::npos) return false;
  std::size_t end = line.size();
  while (end > pos && isBlank(line[end - 1])) --end;
  item.assign(line.substr(pos, end - pos));
  return true;
}

}  // namespace

Console::Console(KeySource& keys, Presenter& presenter)
    : keys_(keys), presenter_(presenter), editor_(std::make_unique<LineEditor>()) {}

Console::~Console() = default;

void Console::SetTextMode() {
  screen_.SetColour(kNormalColour);
  screen_.ClearScreen();
}

void Console::SetCompleter(const Completer* completer) { editor_->SetCompleter(completer); }

std::optional<Key> Console::PollKey() { return keys_.Next(false); }

Key Console::WaitKey() {
  keys_.Expect(Reading::Key);
  return PresentAndWait();
}

Key Console::PresentAndWait() {
  presenter_.Present(screen_);
  while (true) {
    if (auto key = keys_.Next(true)) return *key;
  }
}

const std::string& Console::ReadLine() {
  // A run of typed-ahead text skips the Present before each of its keys:
  // the program does not wait for them.
  keys_.Expect(Reading::Line);
  return editor_->Read(screen_, historyChannel_, kMaxLineLength, [this] { return PresentAndWait(); },
                       [this] { return keys_.TakeTypedRun(); });
}

const std::string& Console::ReadItem(std::string_view prompt) {
  while (true) {
    PrintText(prompt, Ending::Stay);
    const std::string& line = ReadLine();
    if (SingleItem(line, item_)) return item_;
    PrintText(Cp("Redo from start"), Ending::LineEnd);
  }
}

}  // namespace tambrell
