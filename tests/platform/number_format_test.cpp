#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/run_error.h"

namespace {

using platform::ErrorCode;
using platform::RunError;

// Restores the "." separator after each test, so that the order of tests does not matter.
class NumberFormat : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetDecimalSeparator('.'); }
};

// Expected texts are written with '.'; the comma locale expects ',' in its place.
std::string InLocale(std::string text, char separator) {
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

template <typename Error>
ErrorCode CodeOf(Error&& call) {
  try {
    call();
  } catch (const RunError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no run-time error";
  return ErrorCode::InvalidCall;
}

struct PatternCase {
  double value;
  const char* pattern;
  const char* expected;
};

// The display examples of the program, and the runtime's corner cases.
constexpr PatternCase kPatternCases[] = {
    // "#000": at least three digits, no decimals
    {355, "#000", "355"},
    {50, "#000", "050"},
    {1000, "#000", "1000"},
    {355.4, "#000", "355"},
    // "#00", "00", "#0", "0", "#"
    {5, "#00", "05"},
    {3000, "#00", "3000"},
    {9, "00", "09"},
    {2, "#", "2"},
    {0, "#", ""},
    {0, "#0", "0"},
    {0.4, "#0", "0"},
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {12345678, "0", "12345678"},
    // decimals
    {5.26, "00.0", "05.3"},
    {-100, "#0.0", "-100.0"},
    {-100, "##0.0", "-100.0"},
    {0.03, "##0.000", "0.030"},
    {0.25, "#0.00", "0.25"},
    {99.96, "0.0", "100.0"},
    {0.125, "0.00", "0.13"},
    {1.005, "0.00", "1.01"},  // rounds the printed digits, not the binary value
    {0.0049, "0.00", "0.00"},
    {0.005, "0.00", "0.01"},
    {0.0004, "0.00", "0.00"},
    // a negative value that rounds to zero shows no sign
    {-0.001, "0.00", "0.00"},
    {-0.004999, "0.00", "0.00"},
    {-0.005, "0.00", "-0.01"},
    {-0.04, "0.0", "0.0"},
    {-0.04, "##0.0", "0.0"},
    {-0.0004, "0.000", "0.000"},
    {-0.4, "#", ""},
    {-0.4, "0", "0"},
    {-0.6, "0", "-1"},
    {-0.0, "0.00", "0.00"},
    // "0.##": the separator stays when no decimal follows
    {355, "0.##", "355."},
    {0, "0.##", "0."},
    {0.9, "0.##", "0.9"},
    {1.234, "0.##", "1.23"},
    {1.5, "0.0#", "1.5"},
    // exponent forms
    {210000, "0.00E+0", "2.10E+5"},
    {999.7, "0.00E+0", "1.00E+3"},
    {0, "0.00E+0", "0.00E+0"},
    {-0.5, "0.00E+0", "-5.00E-1"},
    {0.00012345, "0.000E+0", "1.235E-4"},
    {123456789, "0.000E+0", "1.235E+8"},
    {1.0e-12, "0.000E+0", "1.000E-12"},
    {210000, "00.0E+0", "21.0E+4"},
    {12.5, "0.0E+00", "1.3E+01"},
    {0.02, "0.0E-0", "2.0E-2"},
    {200, "0.0E-0", "2.0E2"},
};

TEST_F(NumberFormat, PatternsInBothLocales) {
  for (char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    EXPECT_EQ(platform::DecimalSeparator(), separator);
    for (const PatternCase& c : kPatternCases) {
      SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value) + " with '" + separator + "'");
      EXPECT_EQ(platform::FormatNumber(c.value, c.pattern), InLocale(c.expected, separator));
    }
  }
}

// A float is formatted from its own 7 digits: the float nearest 1.155 lies
// just below it, yet shows 1.16 as the typed number suggests.
TEST_F(NumberFormat, FloatRoundsFromItsSevenDigits) {
  EXPECT_EQ(platform::FormatNumber(1.155f, "0.00"), "1.16");
  EXPECT_EQ(platform::FormatNumber(static_cast<double>(1.155f), "0.00"), "1.15");
  EXPECT_EQ(platform::FormatNumber(0.285f, "0.00"), "0.29");
  EXPECT_EQ(platform::FormatNumber(355.4f, "#000"), "355");
  EXPECT_EQ(platform::FormatNumber(210000.0f, "0.00E+0"), "2.10E+5");
  EXPECT_EQ(platform::FormatNumber(-0.001f, "0.00"), "0.00");
  EXPECT_EQ(platform::FormatNumber(-1.0e-30f, "0.00E+0"), "-1.00E-30");
  // Whole numbers of other types take the 64-bit path.
  EXPECT_EQ(platform::FormatNumber(7, "#00"), "07");
  EXPECT_EQ(platform::FormatNumber(static_cast<int16_t>(3), "#"), "3");
}

TEST_F(NumberFormat, BadInputRaises) {
  EXPECT_EQ(CodeOf([] { platform::FormatNumber(1.0, "0.0 mm"); }), ErrorCode::InvalidCall);
  EXPECT_EQ(CodeOf([] { platform::FormatNumber(1.0, ""); }), ErrorCode::InvalidCall);
  EXPECT_EQ(CodeOf([] { platform::FormatNumber(std::nan(""), "0.00"); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { platform::FormatNumber(HUGE_VAL, "0.00E+0"); }), ErrorCode::Overflow);
  EXPECT_EQ(CodeOf([] { platform::FormatSingle(std::numeric_limits<float>::infinity()); }),
            ErrorCode::Overflow);
}

// The fuzz targets count a NaN or an infinity that reaches any formatter as
// a finding: the refusal alone looked like a handled failure to them.
TEST_F(NumberFormat, EveryFormatterShowsItsNonFiniteValueToTheWatch) {
  static int seen = 0;
  platform::SetNonFiniteFormatHook([](double) { ++seen; });
  CodeOf([] { platform::FormatNumber(std::nan(""), "0.00"); });
  CodeOf([] { platform::FormatNumber(std::numeric_limits<float>::infinity(), "0.0"); });
  CodeOf([] { platform::FormatSingle(std::numeric_limits<float>::infinity()); });
  CodeOf([] { platform::FormatDouble(-HUGE_VAL); });
  CodeOf([] { platform::FormatSingleDigits(HUGE_VAL); });
  platform::FormatNumber(1.5, "0.0");
  platform::SetNonFiniteFormatHook(nullptr);
  EXPECT_EQ(seen, 5);
}

TEST_F(NumberFormat, TextFormOfSingleAndDouble) {
  struct SingleCase {
    float value;
    const char* expected;
  };
  const SingleCase singles[] = {
      {0.1f, "0.1"},        {3750.0f, "3750"},      {1.0f / 3.0f, "0.3333333"},
      {-12.5f, "-12.5"},    {0.0f, "0"},            {-0.0f, "0"},            {1.15f, "1.15"},
      {210000.0f, "210000"}, {0.0001f, "0.0001"},    {1.0e-5f, "1E-05"},
      {1.5e-5f, "1.5E-05"}, {1.0e15f, "1E+15"},     {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"}, {0.03f, "0.03"},
  };
  struct DoubleCase {
    double value;
    const char* expected;
  };
  const DoubleCase doubles[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {static_cast<double>(0.03f), "0.0299999993294477"},
      {123456789012345.0, "123456789012345"},
      {1.0e15, "1E+15"},
      {-2.5e-7, "-2.5E-07"},
  };
  // A 64-bit number written as a float: the float's digits, or its own where
  // no float holds it (the sum of two spans of 3.4E38 was written "inf").
  const DoubleCase singleDigits[] = {
      {static_cast<double>(0.03f), "0.03"},
      {3000.0 + 2250.0, "5250"},
      {static_cast<double>(std::numeric_limits<float>::max()), "3.402823E+38"},
      {6.8e38, "6.8E+38"},
      {-2.0 * std::numeric_limits<float>::max(), "-6.805647E+38"},
  };
  for (char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    for (const SingleCase& c : singles) {
      SCOPED_TRACE(c.expected);
      EXPECT_EQ(platform::FormatSingle(c.value), InLocale(c.expected, separator));
    }
    for (const DoubleCase& c : doubles) {
      SCOPED_TRACE(c.expected);
      EXPECT_EQ(platform::FormatDouble(c.value), InLocale(c.expected, separator));
    }
    for (const DoubleCase& c : singleDigits) {
      SCOPED_TRACE(c.expected);
      EXPECT_EQ(platform::FormatSingleDigits(c.value), InLocale(c.expected, separator));
    }
  }
}

// A value a message names is never shown as a zero it is not: "gm = 0.00 is
// zero or negative" stood for a gm of 1E-45. Where the pattern shows a digit,
// its text stands.
TEST_F(NumberFormat, CauseValueShowsAValueThatIsNotZeroAsHeld) {
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  for (char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    const Case cases[] = {
        {"shown", platform::FormatCauseValue(-16.5, "0.0"), "-16.5"},
        {"zero", platform::FormatCauseValue(0.0, "0.00"), "0.00"},
        {"negative zero", platform::FormatCauseValue(-0.0, "0.0"), "0.0"},
        {"small negative", platform::FormatCauseValue(-0.04, "0.0"), "-0.04"},
        {"small positive with no digit", platform::FormatCauseValue(0.3, "#"), "0.3"},
        {"a computed value, 7 digits", platform::FormatCauseValue(-0.01 / 3, "0.0"), "-0.003333333"},
        {"a 64-bit 1E-45", platform::FormatCauseValue(1E-45, "0.00"), "1E-45"},
        {"a 32-bit 1E-45 widened", platform::FormatCauseValue(static_cast<double>(1E-45f), "0.00"), "1E-45"},
        {"a 32-bit value", platform::FormatCauseValue(-1.5E-34f, "0.0"), "-1.5E-34"},
        {"a 32-bit value shown from its own digits", platform::FormatCauseValue(1.155f, "0.00"), "1.16"},
        {"scientific", platform::FormatCauseValue(1E-45, "0.00E+0"), "1.00E-45"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with '" + separator + "'");
      EXPECT_EQ(c.text, InLocale(c.expected, separator));
    }
  }
}

TEST_F(NumberFormat, IntegerConversionRoundsHalvesToEven) {
  struct Case {
    double value;
    int16_t expected;
  };
  const Case cases[] = {
      {2.5, 2},         {3.5, 4},          {-2.5, -2},      {-3.5, -4},     {0.5, 0},
      {1.5, 2},         {2.4999, 2},       {2.5001, 3},     {-0.4, 0},      {32767.4, 32767},
      {-32768.5, -32768}, {-32768.0, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(platform::ToInt16(c.value), c.expected);
    EXPECT_EQ(platform::ToInt32(c.value), c.expected);
  }
  EXPECT_EQ(platform::ToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(platform::ToInt32(-2147483648.5), -2147483647 - 1);
  for (double bad : {32767.5, -32769.0, 40000.0, std::nan("")}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(CodeOf([bad] { platform::ToInt16(bad); }), ErrorCode::Overflow);
  }
  for (double bad : {2147483647.5, -2147483649.0, HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(CodeOf([bad] { platform::ToInt32(bad); }), ErrorCode::Overflow);
  }
}

}  // namespace
