// The shared result-line helpers: colour rule, reference layout, emptying.

#include <gtest/gtest.h>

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
  SetUsageLine(line, "Shear check:  Vsd/Vrd = ", "29,3/427,7 = ", 0.6, 0.5, kRefLeadWide, "  (Ch 7.8)");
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

}  // namespace
}  // namespace shell
