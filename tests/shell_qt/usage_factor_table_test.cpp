// The table behind the usage-factor diagram: rows, labels, values and the
// bounds of the curves.

#include <gtest/gtest.h>

#include <vector>

#include "shell/qt/usage_factor_table.h"

namespace shell {
namespace {

constexpr int kOffset = 3000;

struct Curves {
  std::vector<float> c[4];
  Curves() {
    for (int j = 0; j < 4; ++j) {
      c[j].resize(6001);
      // Index k holds a value that names its index and its curve.
      for (size_t k = 0; k < c[j].size(); ++k) c[j][k] = static_cast<float>(k) + 0.25f * static_cast<float>(j);
    }
  }
  UsageFactorCurves Scan(int first, int last) const { return {first, last, kOffset, {&c[0], &c[1], &c[2], &c[3]}}; }
};

// ztInt 60 and zpInt 140: steps -60 to 139, each row labelled with the z* it
// was computed at, from -59 to 140 mm.
TEST(UsageFactorTable, RowsAreLabelledWithTheirZStar) {
  const Curves curves;
  const std::vector<UsageFactorRow> rows = BuildUsageFactorTable(curves.Scan(-60, 139));
  ASSERT_EQ(rows.size(), 200u);
  EXPECT_EQ(rows.front().label, " -59");
  EXPECT_EQ(rows.front().zstar, -59);
  EXPECT_EQ(rows.back().label, " 140");
  // The row of z* = 1 mm holds index 3000 (step 0) of each curve.
  const UsageFactorRow& first = rows[60];
  EXPECT_EQ(first.label, " 1");
  EXPECT_EQ(first.values[0], 3000.0);
  EXPECT_EQ(first.values[3], 3000.75);
}

// Rows whose index would lie outside the curves are left out; an empty range
// gives an empty table.
TEST(UsageFactorTable, NeverIndexesOutsideTheCurves) {
  const Curves curves;
  struct Case {
    const char* name;
    int first, last;
    size_t rows;
    int firstZ, lastZ;
  };
  const Case cases[] = {
      {"whole store", -3000, 3000, 6001, -2999, 3001},
      {"beyond the top", 2990, 3100, 11, 2991, 3001},
      {"below the bottom", -3100, -2990, 11, -2999, -2989},
      {"empty range", 5, 4, 0, 0, 0},
      {"no curve at all", 0, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UsageFactorCurves scan = curves.Scan(c.first, c.last);
    if (c.rows == 0 && c.first <= c.last) scan.curves = {};
    const std::vector<UsageFactorRow> rows = BuildUsageFactorTable(scan);
    ASSERT_EQ(rows.size(), c.rows);
    if (rows.empty()) continue;
    EXPECT_EQ(rows.front().zstar, c.firstZ);
    EXPECT_EQ(rows.back().zstar, c.lastZ);
  }
}

TEST(UsageFactorTable, ValuesRoundToThreeDecimalsHalvesToEven) {
  struct Case {
    float value;
    double rounded;
  };
  const Case cases[] = {
      {1.23456f, 1.235}, {0.0625f, 0.062}, {0.1875f, 0.188}, {-0.0625f, -0.062}, {2.0f, 2.0}, {-1.0004f, -1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundUsageFactor(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace shell
