// Number parsing of the input fields in a "." and a "," locale, and the probe
// that tells the two apart.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "shell/number_parsing.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace shell {
namespace {

// The probe values ParseNumber takes: 0 is what ProbeDecimalSeparator returns in a "." locale, and
// -1 is what DecimalProbeOf gives for "1,1".
constexpr int16_t kPointLocale = 0;
constexpr int16_t kCommaLocale = -1;

// One parse example. The name serves as the generated test name and the trace, and the expected
// value is compared exactly as a float.
struct ParseCase {
  const char* name;
  const char* text;
  float expected;
};

// Googletest prints a failing parameter with this, so a failure shows the case's name rather than
// the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// ---------------------------------------------------------------- point locale

class PointLocaleParse : public ::testing::TestWithParam<ParseCase> {};

// The text is copied into a mutable string because ParseNumber writes its normalised text back
// into its argument.
TEST_P(PointLocaleParse, TakesTheLeadingNumber) {
  std::string text = GetParam().text;
  // Exact comparison: the result is the single-precision value itself.
  EXPECT_EQ(ParseNumber(text, kPointLocale), GetParam().expected) << '"' << GetParam().text << '"';
}

// In a point locale a comma is read as the separator, and blanks, tabs and line feeds inside the
// number are skipped. Reading stops at the first character that cannot continue the number, so
// "1,000.5" becomes "1.000.5" and reads 1. No number reads 0, and an exponent below the float
// range reads 0 rather than failing.
INSTANTIATE_TEST_SUITE_P(
    Examples, PointLocaleParse,
    ::testing::Values(
        ParseCase{"CommaAsSeparator", "1,5", 1.5f},
        ParseCase{"LeadingBlanks", "  12.5", 12.5f},
        ParseCase{"TrailingUnit", "12.5 mm", 12.5f},
        ParseCase{"Letters", "abc", 0.0f},
        ParseCase{"Empty", "", 0.0f},
        ParseCase{"TwoPoints", "1.2.3", static_cast<float>(1.2)},
        ParseCase{"BlankInside", "1 000", 1000.0f},
        ParseCase{"TabAndLineFeedInside", "1\t2\n3", 123.0f},
        ParseCase{"Exponent", "-3e2", -300.0f},
        ParseCase{"CommaThenPoint", "1,000.5", 1.0f},
        ParseCase{"NearestSingle", "0.03", static_cast<float>(0.03)},
        ParseCase{"DExponent", "2D3", 2000.0f},
        ParseCase{"NegativeExponent", "25e-1", 2.5f},
        ParseCase{"ExponentWithoutDigits", "7e", 7.0f},
        ParseCase{"FractionOnly", "-.5", -0.5f},
        ParseCase{"PlusSign", "+4", 4.0f},
        ParseCase{"SignOnly", "-", 0.0f},
        ParseCase{"Hexadecimal", "&H1F", 31.0f},
        ParseCase{"HexadecimalLowerCase", "&hff", 255.0f},
        ParseCase{"Octal", "&O17", 15.0f},
        ParseCase{"RadixWithoutDigits", "&H", 0.0f},
        ParseCase{"Underflow", "1e-400", 0.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// A batch cell reads alike in every locale, as a point locale reads a field;
// but a text that begins with no number is none (its row is refused for it),
// where a field reads 0. An empty cell, or one of blanks, is 0.
TEST_P(PointLocaleParse, ABatchCellReadsAsAFieldOfAPointLocale) {
  // The point-locale examples are reused, and the expected value is the same for every text that
  // begins with a number.
  const std::string_view text = GetParam().text;
  const std::optional<float> cell = ParseLeadingNumber(text);
  // These three have no digits at their head: letters, a lone sign, and a radix prefix with
  // nothing after it. The empty text still reads 0.
  if (text == "abc" || text == "-" || text == "&H") {
    EXPECT_FALSE(cell.has_value()) << '"' << text << '"';
  } else {
    ASSERT_TRUE(cell.has_value()) << '"' << text << '"';
    EXPECT_EQ(*cell, GetParam().expected) << '"' << text << '"';
  }
}

// " - 1 00,5 MPa" skips the blanks after the sign and inside the digits, takes the comma as the
// separator and stops at the unit, giving -100.5. "E5" is none because an exponent needs a
// mantissa. 1e39 lies above the largest float, so it is an Overflow rather than infinity.
TEST(ParseLeadingNumber, BlanksAreAnEmptyCellAndTextBeforeANumberIsNone) {
  EXPECT_EQ(ParseLeadingNumber(" \t "), 0.0f);
  EXPECT_EQ(ParseLeadingNumber(" - 1 00,5 MPa"), -100.5f);
  EXPECT_FALSE(ParseLeadingNumber("x1").has_value());
  EXPECT_FALSE(ParseLeadingNumber("E5").has_value());
  try {
    ParseLeadingNumber("1e39");
    ADD_FAILURE() << "no error for 1e39";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::Overflow);
  }
}

// --------------------------------------------------------------- comma locale

class CommaLocaleParse : public ::testing::TestWithParam<ParseCase> {};

// A comma locale takes a point or a comma as the separator and trims the blanks around the text,
// but the whole text must be one number.
TEST_P(CommaLocaleParse, ConvertsTheWholeText) {
  std::string text = GetParam().text;
  EXPECT_EQ(ParseNumber(text, kCommaLocale), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CommaLocaleParse,
    ::testing::Values(
        ParseCase{"PointAsSeparator", "1.5", 1.5f},
        ParseCase{"CommaAsSeparator", "1,5", 1.5f},
        ParseCase{"LeadingAndTrailingBlanks", "  2,5  ", 2.5f},
        ParseCase{"Exponent", "-3e2", -300.0f},
        ParseCase{"DExponent", "1,5D2", 150.0f},
        ParseCase{"NearestSingle", "0,03", static_cast<float>(0.03)},
        ParseCase{"Hexadecimal", "&H10", 16.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// Any text that is not wholly one number fails here: empty or blank text, a trailing unit, a
// second separator, a lone sign, an exponent without digits, or a bare radix prefix.
class CommaLocaleMismatch : public ::testing::TestWithParam<const char*> {};

TEST_P(CommaLocaleMismatch, RaisesTypeMismatch) {
  std::string text = GetParam();
  try {
    ParseNumber(text, kCommaLocale);
    FAIL() << "no error for \"" << GetParam() << '"';
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::TypeMismatch);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CommaLocaleMismatch,
                         ::testing::Values("abc", "", "   ", "12,5 mm", "1.2.3", "-", "7e",
                                           "&H"));

// ------------------------------------------------------------ both locales

TEST(ParseNumber, TheNearestSingleIsNotTheDouble) {
  // Printed to ten places the float shows 0.0299999993, so widening it to double never gives back
  // 0.03.
  std::string text = "0.03";
  const float value = ParseNumber(text, kPointLocale);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.10f", static_cast<double>(value));
  EXPECT_STREQ(digits, "0.0299999993");
  EXPECT_NE(static_cast<double>(value), 0.03);
}

// Leading blanks are dropped and the separator is swapped for the locale's own in the caller's
// string.
TEST(ParseNumber, RewritesTheCallersTextWithTheSeparatorOfTheLocale) {
  std::string point = "  1,5";
  ParseNumber(point, kPointLocale);
  EXPECT_EQ(point, "1.5");
  std::string comma = "  1.5";
  ParseNumber(comma, kCommaLocale);
  EXPECT_EQ(comma, "1,5");
}

// 1e39 and -1e39 lie just past the float range and 1e400 past the double range; both locales raise
// Overflow for each of them.
TEST(ParseNumber, ValueBeyondSinglePrecisionIsAnOverflowInBothLocales) {
  for (const int16_t probe : {kPointLocale, kCommaLocale}) {
    for (const char* t : {"1e39", "-1e39", "1e400"}) {
      std::string text = t;
      try {
        ParseNumber(text, probe);
        ADD_FAILURE() << "no error for " << t << " with probe " << probe;
      } catch (const platform::RunError& e) {
        EXPECT_EQ(e.code(), platform::ErrorCode::Overflow) << t;
      }
    }
  }
}

// ------------------------------------------------------------------- probe

TEST(ProbeDecimalSeparator, TellsThePointLocaleFromTheCommaLocale) {
  // The global separator is saved and restored so later tests parse under the separator they
  // expect.
  const char saved = platform::DecimalSeparator();
  platform::SetDecimalSeparator('.');
  EXPECT_EQ(ProbeDecimalSeparator(), 0);
  platform::SetDecimalSeparator(',');
  EXPECT_NE(ProbeDecimalSeparator(), 0);
  platform::SetDecimalSeparator(saved);
}

// Only the exact text "1.1" counts as a point locale, so a trailing zero or any other separator
// gives a nonzero probe.
TEST(ProbeDecimalSeparator, AnyTextOtherThanOnePointOneIsACommaLocale) {
  EXPECT_EQ(DecimalProbeOf("1.1"), 0);
  EXPECT_EQ(DecimalProbeOf("1,1"), -1);
  EXPECT_NE(DecimalProbeOf("1\xb7" "1"), 0);  // a middle dot
  EXPECT_NE(DecimalProbeOf("1.10"), 0);
}

}  // namespace
}  // namespace shell
