// Every message of the real program that quotes what the user gave, fed
// bytes that a terminal could obey or that would reorder its line: what
// reaches standard error is well-formed UTF-8 of inert characters only.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell::testing {
namespace {

// The well-formed byte sequences of UTF-8, as ranges for each byte after the
// first, by the range of the first.
struct SequenceForm {
  unsigned char leadLow, leadHigh;
  std::vector<std::pair<unsigned char, unsigned char>> following;
};
// The narrowed second bytes carry the rules a plain bit pattern misses: A0 after E0 and 90 after
// F0 shut out overlong forms, 9F after ED shuts out surrogates, and 8F after F4 stops at U+10FFFF.
// Leads 80 to C1 and F5 to FF are in no row, so they match nothing.
const SequenceForm kForms[] = {
    {0x00, 0x7F, {}},
    {0xC2, 0xDF, {{0x80, 0xBF}}},
    {0xE0, 0xE0, {{0xA0, 0xBF}, {0x80, 0xBF}}},
    {0xE1, 0xEC, {{0x80, 0xBF}, {0x80, 0xBF}}},
    {0xED, 0xED, {{0x80, 0x9F}, {0x80, 0xBF}}},
    {0xEE, 0xEF, {{0x80, 0xBF}, {0x80, 0xBF}}},
    {0xF0, 0xF0, {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {0xF1, 0xF3, {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {0xF4, 0xF4, {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
};

// The code points of `text`, or nullopt when it is not well-formed.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const SequenceForm* form = nullptr;
    for (const SequenceForm& candidate : kForms) {
      // The lead ranges do not overlap, so at most one row matches and the loop needs no break.
      if (lead >= candidate.leadLow && lead <= candidate.leadHigh) form = &candidate;
    }
    // The null test must come first, as the length test reads the form. A sequence cut off by the
    // end of the text is refused here, before its bytes are indexed.
    if (form == nullptr || pos + 1 + form->following.size() > text.size()) return std::nullopt;
    // The shift leaves the lead's payload bits: five, four or three for one, two or three
    // following bytes. For E2 80 AE the lead gives 2, the next byte makes it 0x80 and the last
    // 0x202E.
    char32_t c = form->following.empty() ? lead : lead & (0x3Fu >> form->following.size());
    for (std::size_t k = 0; k < form->following.size(); ++k) {
      const auto byte = static_cast<unsigned char>(text[pos + 1 + k]);
      if (byte < form->following[k].first || byte > form->following[k].second) return std::nullopt;
      c = (c << 6) | (byte & 0x3Fu);
    }
    points.push_back(c);
    pos += 1 + form->following.size();
  }
  return points;
}

// A failed ASSERT leaves this helper only, so the caller goes on with its next stream or case.
void ExpectInert(const std::string& message) {
  const auto points = CodePoints(message);
  ASSERT_TRUE(points) << "not well-formed UTF-8: " << message;
  for (const char32_t c : *points) {
    // Line feeds end the messages themselves; a tab or carriage return still counts as a control
    // character.
    if (c == '\n') continue;
    EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0x9F)) << "a control character in: " << message;
    EXPECT_FALSE((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) << "a bidirectional control in: "
                                                                                 << message;
    EXPECT_FALSE(c == 0x2028 || c == 0x2029) << "a line or paragraph separator in: " << message;
  }
}

// Passed through unchanged, the ill-formed entries (lone 9B, C0 9B, the surrogate, F4 90) fail in
// CodePoints, and the well-formed ones in the range checks of ExpectInert.
const std::pair<const char*, std::string> kHostile[] = {
    {"escape", "\x1b[2J"},
    {"C1 control", "\xc2\x9b"},
    {"lone CSI byte", "\x9b"},
    {"overlong escape", "\xc0\x9b"},
    {"surrogate", "\xed\xa0\x80"},
    {"past U+10FFFF", "\xf4\x90\x80\x80"},
    {"right-to-left override", "\xe2\x80\xae"},
    {"isolate", "\xe2\x81\xa6"},
    {"line separator", "\xe2\x80\xa8"},
};

struct MessageCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" stands for the hostile bytes
  std::string input;
};

const MessageCase kMessages[] = {
    {"a bad --digits value", {"-d", "@", "1 m", "ft"}, ""},
    {"an unknown option", {"--x@", "1 m", "ft"}, ""},
    {"an option that takes no value", {"--terse=@", "1 m", "ft"}, ""},
    {"a rate that is no number", {"-r", "x@", "1 m", "ft"}, ""},
    {"a temperature's target", {"100 C", "@"}, ""},
    {"an empty unit of a mixed target", {"1.8 m", "feet;@;"}, ""},
    {"an unknown unit", {"10 x@y", "m"}, ""},
    {"an unknown target", {"10 m", "x@y"}, ""},
    {"an input error", {"10 (m@", "ft"}, ""},
    {"a batch line", {"--batch"}, "10 x@y m\n1 m @\n@\n"},
    {"a plain script", {"--plain"}, "@\n10 m\nx@\n"},
};

std::string WithHostile(std::string text, const std::string& hostile) {
  // The search resumes behind the inserted bytes, so a replacement is not searched again; text
  // without '@' comes back unchanged.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + hostile.size())) {
    text.replace(at, 1, hostile);
  }
  return text;
}

TEST(HostileMessages, EveryMessageThatQuotesTheUserIsInertUtf8) {
  for (const MessageCase& message : kMessages) {
    for (const auto& [name, hostile] : kHostile) {
      SCOPED_TRACE(std::string(message.name) + ", " + name);
      std::vector<std::string> arguments;
      for (const std::string& argument : message.arguments) arguments.push_back(WithHostile(argument, hostile));
      const CommandRun run = RunCommand(arguments, WithHostile(message.input, hostile));
      // Without a message the inertness check would pass on empty text and prove nothing.
      EXPECT_NE(run.err, "");
      ExpectInert(run.err);
      ExpectInert(run.out);
    }
  }
}

}  // namespace
}  // namespace tambrell::testing
