// The shared result-line helpers: colour rule, reference layout, emptying.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/result_text.h"
#include "platform/number_format.h"

namespace shell {
namespace {

TEST(ResultText, RedOnlyWhenStrictlyAbove) {
  EXPECT_EQ(UsageColour(1.0, 1.0f), Green);
  EXPECT_EQ(UsageColour(0.2, 1.0), Green);
  EXPECT_EQ(UsageColour(1.0000001, 1.0f), Red);
  // A factor that shows as "1.00" but lies above the limit is still red.
  EXPECT_EQ(UsageColour(1.004, 1.0), Red);
}

TEST(ResultText, LineTextsWithTheLocaleSeparator) {
  platform::SetDecimalSeparator(',');
  ResultLine line;
  CalculationOutcome outcome;
  SetUsageLine(outcome, line, "Shear check:  Vsd/Vrd = ", "29,3/427,7 = ", 0.6, {{"Vrd", 427.7}}, 0.5, kRefLeadWide,
               "  (Ch 7.8)");
  EXPECT_EQ(line.text, "Shear check:  Vsd/Vrd = ");
  EXPECT_EQ(line.valueText, "29,3/427,7 = ");
  EXPECT_EQ(line.ratioText, "0,60");
  EXPECT_EQ(line.reference, "  < 0,50  (Ch 7.8)");
  EXPECT_EQ(line.colour, Red);
  platform::SetDecimalSeparator('.');

  EXPECT_EQ(RefText(kRefLead, 1.0), " < 1.00");
  EXPECT_EQ(RatioText(0.17764), "0.18");
}

TEST(ResultText, ClearingKeepsColour) {
  ResultLine a{"t", "v", "0.50", " < 1.00", Red};
  ResultLine b{"t", "v", "0.50", " < 1.00", Green};
  ClearResultLines({&a, &b});
  for (const ResultLine* line : {&a, &b}) {
    EXPECT_FALSE(line->present());
    EXPECT_TRUE(line->valueText.empty());
    EXPECT_TRUE(line->ratioText.empty());
    EXPECT_TRUE(line->reference.empty());
  }
  EXPECT_EQ(a.colour, Red);
  EXPECT_EQ(b.colour, Green);
}

// A usage factor taken against a capacity of zero or less reads as a pass
// (-2.03 green for a web of negative height): it is never shown as a number.
TEST(ResultText, NoUsageFactorAgainstACapacityOfZeroOrLess) {
  struct Case {
    const char* name;
    double vrd;
    const char* valueText;
    const char* ratioText;
    const char* reference;
    bool failed;
  };
  const Case cases[] = {
      {"positive", 16.5, "33.6/16.5 = ", "2.04", "  < 0.50  (Ch 7.8)", false},
      {"zero", 0, "Vrd = 0.0 kN is zero or negative: no usage factor", " - ", "  (Ch 7.8)", true},
      {"negative", -16.5, "Vrd = -16.5 kN is zero or negative: no usage factor", " - ", "  (Ch 7.8)", true},
      // Named as held: "Vrd = 0.0 kN" would call it zero.
      {"small negative", -0.01, "Vrd = -0.01 kN is zero or negative: no usage factor", " - ", "  (Ch 7.8)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationOutcome outcome;
    ResultLine line;
    const double usage = c.vrd != 0 ? 33.6 / c.vrd : 0;
    SetUsageLine(outcome, line, "Shear check:  Vsd/Vrd = ", "33.6/16.5 = ", usage, {{"Vsd", 1}, {"Vrd", c.vrd, "0.0", " kN"}},
                 0.5, kRefLeadWide, "  (Ch 7.8)");
    EXPECT_EQ(line.text, "Shear check:  Vsd/Vrd = ");
    EXPECT_EQ(line.valueText, c.valueText);
    EXPECT_EQ(line.ratioText, c.ratioText);
    EXPECT_EQ(line.reference, c.reference);
    EXPECT_EQ(line.colour, Red);
    EXPECT_EQ(line.failed, c.failed);
    EXPECT_EQ(outcome.unmadeChecks(), c.failed ? std::vector<std::string>{c.valueText} : std::vector<std::string>{});
  }
}

// While a condition of the engine is set, a line shows no usage factor; a
// line without a limit (deformation) and a failed line keep their texts.
TEST(ResultText, WithheldLinesShowNoUsageFactor) {
  ResultLine green{"a = ", "1/4 = ", "0.25", " < 1.00", Green};
  ResultLine red{"b = ", "5/4 = ", "1.25", " < 1.00", Red};
  ResultLine deformation{"y = ", "v = ", "1.0 mm ", " ==> l/3000", Black};
  ResultLine failed;
  CalculationOutcome outcome;
  SetFailedLine(outcome, failed, "c = ", "why", " (Eq 7.50)");
  ResultLine absent;
  absent.colour = Green;
  WithholdUsageFactors({&green, &red, &deformation, &failed, &absent});
  for (const ResultLine* line : {&green, &red}) {
    EXPECT_EQ(line->ratioText, " - ");
    EXPECT_EQ(line->colour, Red);
    EXPECT_EQ(line->reference, " < 1.00") << "the limit of the check stays";
  }
  EXPECT_EQ(green.valueText, "1/4 = ");
  EXPECT_EQ(deformation.ratioText, "1.0 mm ");
  EXPECT_EQ(deformation.colour, Black);
  EXPECT_EQ(failed.valueText, "why");
  EXPECT_FALSE(absent.present());
  EXPECT_EQ(absent.colour, Green);
}

}  // namespace
}  // namespace shell
