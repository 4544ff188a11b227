// Design stresses and effective widths of the girder's plate flange.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/run_error.h"
#include "section/table_files.h"
#include "solvane/engine/girder_equations.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using section::testing::ExpectPrinted;
using testing::GirderTest;

TEST_F(GirderTest, DesignStressIsTheMoreCompressiveQuarterPoint) {
  struct Case {
    double sigx1;
    float sigx3;
    double expected;
  };
  for (const Case& c : {Case{-100, -100, -100}, Case{-100, 100, -50}, Case{100, -100, -50},
                        Case{50, 100, 0}}) {
    s.girder.sigx1 = c.sigx1;
    s.girder.sigx3 = c.sigx3;
    ComputeGirderDesignStresses(s);
    EXPECT_EQ(s.width.Sigxsd, c.expected) << c.sigx1 << " " << c.sigx3;
  }
  EXPECT_EQ(s.width.Sigysd, -30.0f);
}

TEST(GirderEquations, LimitsOfTheWidthFactors) {
  EXPECT_EQ(PlateReductionFactor(0.673), 1);
  EXPECT_LT(PlateReductionFactor(0.674), 1);
  EXPECT_EQ(ColumnKappa(0.2), 1);
  ExpectPrinted(ColumnKappa(2), "0.195");
  EXPECT_EQ(SpacingFactor(120), 0);
  EXPECT_EQ(SpacingFactor(130), 0);
  ExpectPrinted(SpacingFactor(60), "0.5");
  EXPECT_EQ(ShearLagFactor(3), 0.84);
  EXPECT_EQ(ShearLagFactor(7), 1);
  EXPECT_EQ(ShearLagFactor(9), 1);
  ExpectPrinted(ShearLagFactor(0.5), "0.19");
  ExpectPrinted(ShearLagFactor(2.5), "0.755");
}

class WidthTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    s.girder.fyp = 355;
    s.girder.fys = 355;
    SetCurrentGirder(s, s.girder.girderType);
    SetCurrentStiffener(s, s.girder.stiffenerType);
    ComputeGirderDesignStresses(s);
  }
};

// A transverse tension gives full factors on both sides; a continuous girder
// bends with at most 0.3 Lg under Method 1, Method 2 has no limit.
TEST_F(WidthTest, MethodsAndBendingWidth) {
  s.girder.sigy1 = 10;
  s.girder.lg = 3000;
  ComputeGirderDesignStresses(s);
  ComputeGirderEffectiveWidthMethod1(s);
  EXPECT_EQ(s.width.CyG1, 1);
  EXPECT_EQ(s.width.CyG2, 1);
  EXPECT_EQ(s.width.lmean, 2500);
  EXPECT_EQ(s.width.sEff, 600);
  ASSERT_GT(s.width.Le, 900);
  EXPECT_EQ(s.width.LeBending, 900);
  s.girder.supportCondition = Sniped;
  ComputeGirderEffectiveWidthMethod1(s);
  EXPECT_EQ(s.width.LeBending, 1200);
  ComputeGirderEffectiveWidthMethod2(s);
  EXPECT_EQ(s.width.LeBending, s.width.Le);
  EXPECT_EQ(s.run.calcError, "");
}

TEST_F(WidthTest, NarrowedWidthsOfBoxAndTrapezoid) {
  s.girder.stiffenerType = section::IBuiltUp;
  SetCurrentStiffener(s, s.girder.stiffenerType);
  s.girder.girderType = section::Trapez;
  SetCurrentGirder(s, s.girder.girderType);
  ComputeGirderEffectiveWidthMethod2(s);
  EXPECT_EQ(s.width.sEff, 600 - 90);
  EXPECT_EQ(s.width.l1Eff, 3000 - 200 - 2 * 50);
  EXPECT_EQ(s.width.l2Eff, 2000 - 200 - 2 * 50);
}

TEST_F(WidthTest, ShearLagWidth) {
  s.width.lmean = 2500;
  s.girder.p1 = 0;
  ComputeGirderShearLagWidth(s);
  EXPECT_EQ(s.width.leYield, 2500);
  // Continuous: l0 = 3600, x = 1.2 and 1.8.
  s.girder.p1 = 0.05;
  ComputeGirderShearLagWidth(s);
  const double ce1 = 0.38 + 0.29 * 0.2;
  const double ce2 = static_cast<float>(0.38 + 0.29 * 0.8);
  EXPECT_NEAR(s.width.leYield, (ce1 * 3000 + ce2 * 2000) / 2, 1e-9);
}

// A negative root in Cy must not enlarge the width: that side's factor
// becomes 0, never X; both sides failing leave the text of plate 2.
TEST_F(WidthTest, NegativeCyRootGivesZeroFactor) {
  s.girder.sigy1 = -400;
  ComputeGirderDesignStresses(s);
  ComputeGirderEffectiveWidthMethod1(s);
  EXPECT_EQ(s.width.CyG1, 0);
  EXPECT_EQ(s.width.CyG2, 0);
  EXPECT_EQ(s.width.Le, 0);
  EXPECT_EQ(s.run.calcError, "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
  EXPECT_EQ(s.run.calcFailure, "");
}

// A trapped failure of Method 1 must not leave the previous case's values in
// use while the results look valid: the members not reached become 0, the
// run is marked failed, and the message goes through the view.
TEST_F(WidthTest, TrappedFailureOfMethod1LeavesNoStaleWidths) {
  ComputeGirderEffectiveWidthMethod1(s);
  ASSERT_GT(s.width.Le, 0);
  s.girder.tau1 = 300;  // τ > fy/√3: no root for CtG
  ComputeGirderEffectiveWidthMethod1(s);
  EXPECT_GT(s.width.CxG, 0);  // reached before the failure
  EXPECT_EQ(s.width.CtG, 0);
  EXPECT_EQ(s.width.Le, 0);
  EXPECT_EQ(s.width.LeBending, 0);
  // The cause the method knows stands beside the error; the box says the error.
  EXPECT_EQ(s.run.calcFailure,
            "the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa");
  EXPECT_EQ(s.run.calcError,
            "Error in calculation: the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa");
  EXPECT_EQ(view.Starting("ShowMessage"), std::vector<std::string>{"ShowMessage Error in calculation"});

  // A Cy text already set stays.
  s.run.calcError.clear();
  s.girder.sigy1 = -400;
  ComputeGirderDesignStresses(s);
  ComputeGirderEffectiveWidthMethod1(s);
  EXPECT_EQ(s.run.calcError, "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
  EXPECT_EQ(s.run.calcFailure,
            "the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa");
}

// Method 2 beyond the plate's strength raises the run-time error, never NaN.
TEST_F(WidthTest, Method2BeyondTheYieldStressIsARunError) {
  s.girder.sigx1 = -400;
  s.girder.sigx3 = -400;
  ComputeGirderDesignStresses(s);
  EXPECT_THROW(ComputeGirderEffectiveWidthMethod2(s), platform::RunError);
  s.girder.sigx1 = -100;
  s.girder.sigx3 = -100;
  s.girder.tau1 = 250;
  ComputeGirderDesignStresses(s);
  EXPECT_THROW(ComputeGirderEffectiveWidthMethod2(s), platform::RunError);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// Eq 7.16 of Method 1 divides by Cx fy as step 2 holds it, a 32-bit float:
// multiplied in 64 bits it moved Cy, Le and with them Ne and NkpRd1 in the
// last printed digit of some rows. For a slender plate field (Cx < 1, so that
// Cx fy is not a whole number) the factor of each side is sqrt(1 - X) with
// the 32-bit product, and differs from the one with the 64-bit product.
TEST_F(WidthTest, Eq716TakesCxFyAsAThirtyTwoBitFloat) {
  GirderCase& c = s.girder;
  c.s1 = 900;
  c.t = 12;
  c.sigx1 = c.sigx3 = -60;
  c.sigy1 = -40;
  c.p1 = 0;
  ComputeGirderDesignStresses(s);
  ComputeGirderEffectiveWidthMethod1(s);
  ASSERT_TRUE(s.run.calcError.empty());
  const EffectiveWidth& w = s.width;
  const double fy = c.fyp, E = c.e, t = c.t, sp = c.s1;
  const double Cx = PlateReductionFactor(0.525 * (w.sEff / t) * std::sqrt(fy / E));
  ASSERT_LT(Cx, 1);
  const double kappa = ColumnKappa(1.1 * (sp / t) * std::sqrt(fy / E));
  const double cFactor = SpacingFactor(sp / t);
  const auto factor = [&](double li, double cxfy) {
    const double slender = 1.3 * (t / li) * std::sqrt(E / fy);
    const double sigyR = fy * (slender + kappa * (1 - slender));
    const double ratio = w.Sigysd / sigyR;
    return std::sqrt(1 - (ratio * ratio - cFactor * w.Sigxsd * w.Sigysd / (cxfy * sigyR)));
  };
  const double single = static_cast<float>(Cx * fy);
  EXPECT_EQ(w.CyG1, factor(c.l1, single));
  EXPECT_EQ(w.CyG2, factor(c.l2, single));
  EXPECT_NE(factor(c.l1, Cx * fy), factor(c.l1, single)) << "the case tells the two widths apart";
}

}  // namespace
}  // namespace solvane
