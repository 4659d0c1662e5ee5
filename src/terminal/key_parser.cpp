#include "terminal/key_parser.hpp"

#include "console/cp437.hpp"
#include "terminal/key_tables.hpp"

namespace tambrell {

using namespace terminal_keys;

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
