// Eurocode 3 classes of the girder's web and flange.

#include <gtest/gtest.h>

#include <cmath>

#include "solvane/section/girder_section.h"
#include "solvane_section/section_test_support.h"

namespace solvane {
namespace {

const double kEps355 = std::sqrt(235.0 / 355.0);

struct WebCase {
  const char* name;
  double dT, dTpl, c, tw;
  int16_t expected;
};

// c = 1000: ct = 1000/tw. dT sets ψ = -dT/(c - dT), dTpl sets α = (c - dTpl)/c.
TEST(GetWebClass, Limits) {
  const double e = 1;  // ε = 1 keeps the limits readable
  const WebCase cases[] = {
      {"whole web in tension (α < 0)", 500, 1200, 1000, 1, 1},
      {"α exactly 0", 500, 1000, 1000, 1, 1},
      // α = 0.5: 36/α = 72, 41.5/α = 83.
      {"α 0.5, ct 72", 500, 500, 1000, 1000.0 / 72, 1},
      {"α 0.5, ct 73", 500, 500, 1000, 1000.0 / 73, 2},
      {"α 0.5, ct 83", 500, 500, 1000, 1000.0 / 83, 2},
      // α = 0.6: 396/(13·0.6 - 1) = 58.235, 456/6.8 = 67.06.
      {"α 0.6, ct 58", 500, 400, 1000, 1000.0 / 58, 1},
      {"α 0.6, ct 67", 500, 400, 1000, 1000.0 / 67, 2},
      // ψ = -1 (dT = 500): class-3 limit 62·2·1 = 124.
      {"ψ -1, ct 124", 500, 500, 1000, 1000.0 / 124, 3},
      {"ψ -1, ct 125", 500, 500, 1000, 1000.0 / 125, 4},
      // ψ just above -1 (-0.998): 42/(0.67 - 0.33·0.998) = 123.29.
      {"ψ above -1, ct 123.2", 499.5, 500, 1000, 1000.0 / 123.2, 3},
      {"ψ above -1, ct 123.4", 499.5, 500, 1000, 1000.0 / 123.4, 4},
  };
  for (const WebCase& c : cases) {
    EXPECT_EQ(GetWebClass(c.dT, c.dTpl, c.c, c.tw, e), c.expected) << c.name;
  }
}

// The New-file girder: classes 1, 3, 4, 1.
TEST(ClassifyGirderSection, NewFileGirder) {
  platform::SetDecimalSeparator('.');
  const GirderProfile g = testing::MakeGirder(section::TBuiltUp);
  SectionClasses classes;
  ClassifyGirderSection(section::TBuiltUp, g, 20, 109.570, 13.653, kEps355, classes);
  EXPECT_EQ(classes.webClass2, 1);
  EXPECT_EQ(classes.webClass1, 3);
  EXPECT_EQ(classes.webClassN, 4);
  EXPECT_EQ(classes.flangeClass, 1);
  testing::ExpectPrinted(kEps355, "0.81362");
  testing::ExpectPrinted(42 * kEps355 / (0.67 + 0.33 * -0.20725), "56.80");
}

// A flat bar with its plastic axis in the plate: α = 0.001 for the plate in
// compression (class 1 for any practical slenderness); no flange, class 1.
TEST(ClassifyGirderSection, FlatBar) {
  const GirderProfile g = testing::MakeGirder(section::FlatbarBuiltUp);
  SectionClasses classes;
  ClassifyGirderSection(section::FlatbarBuiltUp, g, 20, 150, 15, kEps355, classes);
  EXPECT_EQ(classes.webClass2, 1);
  EXPECT_EQ(classes.flangeClass, 1);
  EXPECT_EQ(classes.webClassN, 4);  // hw/tw = 50 > 15 ε
}

TEST(ClassifyGirderSection, InternalFlangeOfTheBox) {
  GirderProfile g = testing::MakeGirder(section::Rhs);
  SectionClasses classes;
  g.bftf = 30;  // between 33 ε = 26.8 and 38 ε = 30.9
  ClassifyGirderSection(section::Rhs, g, 20, 150, 15, kEps355, classes);
  EXPECT_EQ(classes.flangeClass, 2);
}

}  // namespace
}  // namespace solvane
