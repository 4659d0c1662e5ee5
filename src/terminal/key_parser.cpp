#include "terminal/key_parser.hpp"

#include "console/cp437.hpp"

namespace tambrell {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kDeleteByte = 0x7F;
constexpr std::uint8_t kF11 = 133;
constexpr std::uint8_t kF12 = 134;
constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(scan::kF1 + n - 1); }

// Keys that end in a letter, after Esc [ or Esc O (modifiers are ignored).
struct LetterKey {
  std::uint8_t final;
  std::uint8_t scanCode;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', scan::kUp},   {'B', scan::kDown},  {'C', scan::kRight}, {'D', scan::kLeft},
    {'a', scan::kUp},   {'b', scan::kDown},  {'c', scan::kRight}, {'d', scan::kLeft},  // rxvt, modified
    {'H', scan::kHome}, {'F', scan::kEnd},   {'P', FunctionKey(1)}, {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)}, {'S', FunctionKey(4)},
};

// Keys of the form Esc [ number ~ (rxvt ends modified ones in ^, $ or @).
struct NumberedKey {
  int number;
  std::uint8_t scanCode;
};
constexpr NumberedKey kNumberedKeys[] = {
    {1, scan::kHome},       {2, scan::kInsert},     {3, scan::kDelete},     {4, scan::kEnd},
    {5, scan::kPageUp},     {6, scan::kPageDown},   {7, scan::kHome},       {8, scan::kEnd},
    {11, FunctionKey(1)},   {12, FunctionKey(2)},   {13, FunctionKey(3)},   {14, FunctionKey(4)},
    {15, FunctionKey(5)},   {17, FunctionKey(6)},   {18, FunctionKey(7)},   {19, FunctionKey(8)},
    {20, FunctionKey(9)},   {21, FunctionKey(10)},  {23, kF11},             {24, kF12},
};
constexpr std::string_view kNumberedFinals = "~^$@";

// The application keypad sends Esc O and a letter for keys that type text.
struct KeypadKey {
  std::uint8_t final;
  std::uint8_t character;
};
constexpr KeypadKey kKeypadKeys[] = {
    {'M', kEnterCharacter}, {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'},
    {'n', '.'}, {'o', '/'}, {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'},
    {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'},
};

// Esc and one of these opens a string that runs to BEL or Esc '\'.
constexpr std::string_view kStringOpeners = "]P_^X";

// Characters typed as Unicode whose code-page-437 byte lies in the control
// range (☺ ♦ § ◘ ... and ⌂) would read as keys with a meaning of their own
// (editing keys, Enter, Esc): no typed glyph may act as a key, so they go.
constexpr bool IsControlRangeGlyph(std::uint8_t glyph) { return glyph < 0x20 || glyph == 0x7F; }

// The bytes that start a UTF-8 character of two, three or four bytes.
struct Utf8Lead {
  std::uint8_t low, high, valueMask;
  int continuationBytes;
  char32_t minimum;  // anything smaller is an overlong form
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 0x1F, 1, 0x80}, {0xE0, 0xEF, 0x0F, 2, 0x800}, {0xF0, 0xF4, 0x07, 3, 0x10000}};

bool IsParameterByte(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediateByte(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinalByte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

}  // namespace

void KeyParser::Feed(std::string_view bytes) {
  for (char c : bytes) Feed(static_cast<std::uint8_t>(c));
}

void KeyParser::Feed(std::uint8_t byte) {
  switch (state_) {
    case State::Ground: Ground(byte); break;
    case State::Escape: AfterEscape(byte); break;
    case State::EscapeEscape: AfterEscapeEscape(byte); break;
    case State::Csi:
    case State::LinuxFunction:
    case State::Ss3: InSequence(byte); break;
    case State::String:
    case State::StringEscape: InString(byte); break;
  }
}

void KeyParser::Idle(std::chrono::milliseconds sinceLastByte) {
  if (sinceLastByte >= kEscapeTimeout) SettleSequence();
}

void KeyParser::Finish() {
  SettleSequence();
  utf8Remaining_ = 0;
  afterCarriageReturn_ = false;
}

void KeyParser::SettleSequence() {
  if (state_ == State::Escape) Emit(Key::Char(kEscapeCharacter));
  if (state_ == State::EscapeEscape) {
    Emit(Key::Char(kEscapeCharacter));
    Emit(Key::Char(kEscapeCharacter));
  }
  state_ = State::Ground;
}

std::optional<Key> KeyParser::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyParser::Ground(std::uint8_t byte) {
  const bool afterCr = afterCarriageReturn_;
  afterCarriageReturn_ = byte == '\r';
  if (utf8Remaining_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      Utf8Byte(byte);
      return;
    }
    utf8Remaining_ = 0;  // a broken character is dropped; this byte starts afresh
  }
  if (byte >= 0x80) {
    Utf8Byte(byte);
  } else if (byte == '\r' || byte == '\n') {
    if (!(byte == '\n' && afterCr)) Emit(Key::Char(kEnterCharacter));
  } else if (byte == kBackspaceCharacter || byte == kDeleteByte) {
    Emit(Key::Char(kBackspaceCharacter));
  } else if (byte == kEscape) {
    state_ = State::Escape;
  } else if (byte != 0) {
    Emit(Key::Char(byte));  // text, Tab and the other control keys alike
  }
}

void KeyParser::Utf8Byte(std::uint8_t byte) {
  if (utf8Remaining_ == 0) {
    for (const auto& lead : kUtf8Leads) {
      if (byte >= lead.low && byte <= lead.high) {
        utf8Value_ = byte & lead.valueMask;
        utf8Remaining_ = lead.continuationBytes;
        utf8Minimum_ = lead.minimum;
      }
    }
    return;  // any other byte cannot start a character and is dropped
  }
  utf8Value_ = (utf8Value_ << 6) | (byte & 0x3Fu);
  if (--utf8Remaining_ > 0) return;
  const char32_t c = utf8Value_;
  if (c < utf8Minimum_ || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return;
  const auto glyph = UnicodeToCp437(c);
  if (!glyph || IsControlRangeGlyph(*glyph)) return;
  Emit(Key::Char(*glyph));
}

void KeyParser::StartSequence(State state) {
  state_ = state;
  parameterLength_ = 0;
  parametersOverflowed_ = false;
  hasIntermediate_ = false;
}

void KeyParser::AfterEscape(std::uint8_t byte) {
  if (byte == '[') {
    StartSequence(State::Csi);
  } else if (byte == 'O') {
    StartSequence(State::Ss3);
  } else if (kStringOpeners.find(static_cast<char>(byte)) != std::string_view::npos) {
    state_ = State::String;
  } else if (byte == kEscape) {
    state_ = State::EscapeEscape;
  } else if (byte >= 0x20 && byte < kDeleteByte) {
    state_ = State::Ground;  // Alt and a key, or a two-byte sequence: nothing we use
  } else {
    // Esc, then a key that cannot continue a sequence: both keys count.
    state_ = State::Ground;
    Emit(Key::Char(kEscapeCharacter));
    Ground(byte);
  }
}

void KeyParser::AfterEscapeEscape(std::uint8_t byte) {
  if (byte == '[' || byte == 'O') {
    StartSequence(byte == '[' ? State::Csi : State::Ss3);  // Alt and a cursor key
    return;
  }
  Emit(Key::Char(kEscapeCharacter));
  state_ = State::Escape;
  AfterEscape(byte);
}

void KeyParser::InSequence(std::uint8_t byte) {
  if (state_ == State::LinuxFunction) {
    state_ = State::Ground;
    if (byte >= 'A' && byte <= 'E') Emit(Key::Special(FunctionKey(byte - 'A' + 1)));
    return;  // anything else there is malformed and goes with the sequence
  }
  if (IsParameterByte(byte) && !hasIntermediate_) {
    if (parameterLength_ < kMaxParameters) {
      parameters_[parameterLength_++] = static_cast<char>(byte);
    } else {
      parametersOverflowed_ = true;
    }
  } else if (IsIntermediateByte(byte)) {
    hasIntermediate_ = true;
  } else if (IsFinalByte(byte)) {
    const State state = state_;
    state_ = State::Ground;
    if (state == State::Csi && byte == '[' && parameterLength_ == 0 && !hasIntermediate_) {
      state_ = State::LinuxFunction;
    } else if (state == State::Csi) {
      FinishCsi(byte);
    } else {
      FinishSs3(byte);
    }
  } else if (byte == kEscape) {
    state_ = State::Escape;  // the broken sequence is dropped; a new one starts
  } else {
    // A byte that no sequence contains: drop what came so far, keep the byte.
    state_ = State::Ground;
    Ground(byte);
  }
}

void KeyParser::InString(std::uint8_t byte) {
  if (state_ == State::StringEscape) {
    state_ = State::Ground;
    if (byte != '\\') AfterEscape(byte);  // not a terminator: a new sequence
    return;
  }
  if (byte == kBell) state_ = State::Ground;
  if (byte == kEscape) state_ = State::StringEscape;
}

std::optional<int> KeyParser::FirstParameter() const {
  int value = 0;
  std::size_t digits = 0;
  for (std::size_t i = 0; i < parameterLength_; ++i) {
    const char c = parameters_[i];
    if (c == ';' || c == ':') break;
    if (c < '0' || c > '9' || ++digits > 4) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (digits == 0) return std::nullopt;
  return value;
}

// Letter keys come bare or as "1;modifier"; any other parameters belong to a
// report or a key we do not use.
bool KeyParser::ParametersAllowPlainKey() const {
  if (parameterLength_ == 0) return true;
  const auto first = FirstParameter();
  return first && *first == 1;
}

void KeyParser::FinishCsi(std::uint8_t final) {
  if (parametersOverflowed_ || hasIntermediate_) return;
  if (kNumberedFinals.find(static_cast<char>(final)) != std::string_view::npos) {
    const auto number = FirstParameter();
    if (!number) return;
    for (const auto& key : kNumberedKeys) {
      if (key.number == *number) {
        Emit(Key::Special(key.scanCode));
        return;
      }
    }
    return;  // an unknown key, or a paste marker (200~ and 201~)
  }
  if (!ParametersAllowPlainKey()) return;
  for (const auto& key : kLetterKeys) {
    if (key.final == final) {
      Emit(Key::Special(key.scanCode));
      return;
    }
  }
}

void KeyParser::FinishSs3(std::uint8_t final) {
  if (parametersOverflowed_ || hasIntermediate_) return;
  for (const auto& key : kKeypadKeys) {
    if (key.final == final) {
      Emit(Key::Char(key.character));
      return;
    }
  }
  for (const auto& key : kLetterKeys) {
    if (key.final == final) {
      Emit(Key::Special(key.scanCode));
      return;
    }
  }
}

}  // namespace tambrell
