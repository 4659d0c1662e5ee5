// Turns the bytes a terminal sends into Keys.
//
// A pure state machine: bytes go in through Feed, the passing of time through
// Idle (so that a lone Esc can be told from the start of a sequence without a
// real clock), and finished keys come out of Take. Its state is a few fixed
// fields plus the queue of keys not yet taken, which holds at most one key per
// byte fed.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "console/keys.hpp"

namespace tambrell {

class KeyParser {
 public:
  // How long an Esc waits for the rest of a sequence. Terminals send a whole
  // sequence at once, while a person cannot press two keys this quickly.
  static constexpr std::chrono::milliseconds kEscapeTimeout{25};

  void Feed(std::string_view bytes);
  void Feed(std::uint8_t byte);

  // `sinceLastByte` has passed since the last byte fed. Once it reaches the
  // timeout, an unfinished escape sequence is settled: a lone Esc becomes the
  // Esc key and anything longer is dropped. (Half a UTF-8 character simply
  // waits for the rest.)
  void Idle(std::chrono::milliseconds sinceLastByte);
  // The input has ended: settle whatever is unfinished at once.
  void Finish();

  // True while an escape sequence is unfinished; only then does time matter.
  bool AwaitingSequence() const { return state_ != State::Ground; }

  bool HasKey() const { return !keys_.empty(); }
  std::optional<Key> Take();

  // Feed and Take in one, for a reader that hands over one byte at a time.
  // Plain text and line feeds outside any sequence, by far the commonest
  // bytes, become their key here without passing through the queue.
  std::optional<Key> FeedAndTake(std::uint8_t byte) {
    if (keys_.empty() && state_ == State::Ground && utf8Remaining_ == 0) {
      if (byte >= 0x20 && byte < 0x7F) {
        afterCarriageReturn_ = false;
        return Key::Char(byte);
      }
      if (byte == '\n') {
        const bool afterCr = afterCarriageReturn_;
        afterCarriageReturn_ = false;
        if (!afterCr) return Key::Char(kEnterCharacter);
        return std::nullopt;  // the LF of CR LF
      }
    }
    Feed(byte);
    return Take();
  }

  // How many bytes at the start of `bytes` are printable ASCII that Feed
  // would turn into one key each (none while keys wait or a sequence or a
  // character is unfinished). The caller takes those bytes as their keys
  // itself; the parser counts them as fed and taken.
  std::size_t TakePlainRun(std::string_view bytes) {
    if (!keys_.empty() || state_ != State::Ground || utf8Remaining_ != 0) return 0;
    std::size_t n = 0;
    while (n < bytes.size() && static_cast<unsigned char>(bytes[n]) - 0x20u < 0x5Fu) ++n;  // 0x20 to 0x7E
    if (n > 0) afterCarriageReturn_ = false;
    return n;
  }

 private:
  enum class State {
    Ground,        // plain text
    Escape,        // after Esc
    EscapeEscape,  // after Esc Esc (an Alt-modified sequence, or two Escs)
    Csi,           // after Esc [
    LinuxFunction, // after Esc [ [ (the Linux console's F1 to F5)
    Ss3,           // after Esc O
    String,        // inside Esc ] / Esc P / Esc _ / Esc ^ / Esc X, up to BEL or Esc '\'
    StringEscape,  // an Esc inside such a string
  };

  void Ground(std::uint8_t byte);
  void AfterEscape(std::uint8_t byte);
  void AfterEscapeEscape(std::uint8_t byte);
  void InSequence(std::uint8_t byte);
  void InString(std::uint8_t byte);
  void Utf8Byte(std::uint8_t byte);
  void StartSequence(State state);
  void SettleSequence();
  void FinishCsi(std::uint8_t final);
  void FinishSs3(std::uint8_t final);
  std::optional<int> FirstParameter() const;
  bool ParametersAllowPlainKey() const;
  void Emit(Key key) { keys_.push_back(key); }

  std::deque<Key> keys_;
  State state_ = State::Ground;

  // Parameter bytes of the current sequence; a longer run is noted, not kept.
  static constexpr std::size_t kMaxParameters = 16;
  std::array<char, kMaxParameters> parameters_{};
  std::size_t parameterLength_ = 0;
  bool parametersOverflowed_ = false;
  bool hasIntermediate_ = false;

  // A UTF-8 character in progress.
  char32_t utf8Value_ = 0;
  int utf8Remaining_ = 0;
  char32_t utf8Minimum_ = 0;  // the smallest value its length may encode

  bool afterCarriageReturn_ = false;  // CR LF is one Enter
};

}  // namespace tambrell
