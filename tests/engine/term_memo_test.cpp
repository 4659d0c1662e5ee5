// Terms resolved again from the memo must leave exactly what a first
// resolution leaves: texts, value, balance and flags, on both sides.
#include <tuple>

#include "engine/engine_fixture.hpp"

namespace tambrell::testing {
namespace {

Key Char(char c) { return Key::Char(static_cast<std::uint8_t>(c)); }

class TermMemoTest : public EngineTest {
 protected:
  // Everything a parse writes, in one comparable value.
  auto Outcome() const {
    return std::make_tuple(state.LastQuantityText, state.sourceNumeratorText, state.sourceText,
                           state.LastTargetText, state.targetNumeratorText, state.runningValue,
                           state.dimensionBalance, state.spelling.PluralEnding, state.spelling.FixedFormFlag,
                           state.spelling.CurrencyFlag, state.pluralSuffix);
  }

  // Converts the quantity to the target as the dialogue does, without result rows.
  auto Parsed(std::string_view number, std::string_view source, std::string_view target) {
    Fresh();
    ParseSource(number, source);
    ParseTarget(target);
    return Outcome();
  }

  TermMemo memo;
};

TEST_F(TermMemoTest, RememberedTermsGiveTheSameTextsValueAndFlags) {
  struct Case {
    std::string_view number, source, target;
  };
  const Case cases[] = {
      {"62", "MILES PER HOUR", "KILO_METRES PER HOUR"},
      {"1", "MILES PER HOUR", "KILOMETRES PER HOUR"},  // same terms, singular number
      {"3", "FEET", "INCHES"},
      {"1", "FOOT", "INCHES"},
      {"5", "CENTURIES", "YEARS"},
      {"2", "SQUAREFEET", "SQUAREMETRES"},
      {"2", "US$", "CAN$"},             // money sets the currency flag
      {"2", "HERTZ", "PER SECOND"},     // a fixed name
      {"4", "kkMETRE^2", "MILE^2"},     // several prefixes and a power
      {"5", "GAUSSES", "TESLAS"},
      {"7", "LBF PER SQUAREINCH", "PSI"},
      {"3", "FOOT^2 PER FOOT", "FOOT PER FOOT^-1 PER FOOT"},  // one term, several exponents
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + std::string(c.target));
    context.terms = nullptr;
    const auto unremembered = Parsed(c.number, c.source, c.target);
    context.terms = &memo;
    EXPECT_EQ(Parsed(c.number, c.source, c.target), unremembered);  // the first time, into the memo
    EXPECT_EQ(Parsed(c.number, c.source, c.target), unremembered);  // then from it
  }
  EXPECT_GT(memo.size(), 0u);
}

TEST_F(TermMemoTest, FlagsOfEarlierTermsAreKeptWhenALaterTermComesFromTheMemo) {
  context.terms = &memo;
  Parsed("2", "METRE", "METRE");  // METRE is now remembered as setting no flag
  Fresh();
  ParseSource("2", "US$ METRE");
  EXPECT_TRUE(state.spelling.CurrencyFlag);
}

TEST_F(TermMemoTest, TermsThatAskAQuestionAreAskedEveryTime) {
  context.terms = &memo;
  io.keys.Press(Char('k')).Press(Char('d'));
  Fresh();
  ParseSource("1", "BARREL");
  EXPECT_EQ(state.LastQuantityText, "1 UkBarrel");
  Fresh();
  ParseSource("1", "BARREL");
  EXPECT_EQ(state.LastQuantityText, "1 UsDryBarrel");
  EXPECT_EQ(io.keys.Remaining(), 0u);
}

}  // namespace
}  // namespace tambrell::testing

namespace tambrell::testing {
namespace {

TEST(TermMemo, StartsAfreshWhenFullAndFindsEveryEntryKept) {
  TermMemo memo;
  for (std::size_t i = 0; i < TermMemo::kMostEntries; ++i) {
    TermResolution resolution;
    resolution.unit = static_cast<int>(i);
    memo.Remember("TERM" + std::to_string(i), i % 2 == 0, "", resolution);
  }
  ASSERT_EQ(memo.size(), TermMemo::kMostEntries);
  for (std::size_t i = 0; i < TermMemo::kMostEntries; ++i) {
    const TermResolution* found = memo.Find("TERM" + std::to_string(i), i % 2 == 0, "");
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->unit, static_cast<int>(i));
    EXPECT_EQ(memo.Find("TERM" + std::to_string(i), i % 2 != 0, ""), nullptr);  // the other number
    EXPECT_EQ(memo.Find("TERM" + std::to_string(i), i % 2 == 0, "s"), nullptr);  // another ending
  }
  memo.Remember("ONE MORE", false, "", TermResolution{});
  EXPECT_EQ(memo.size(), 1u);
  EXPECT_EQ(memo.Find("TERM0", true, ""), nullptr);
  EXPECT_NE(memo.Find("ONE MORE", false, ""), nullptr);
}

}  // namespace
}  // namespace tambrell::testing
