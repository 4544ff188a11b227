// Effective plate widths (Ch 7.3): free widths by profile type, the factors
// Cx and Cy, the transverse resistance SigyR, the error text of Eq 7.16 and
// the yield plate width.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "kiravel/engine/effective_width.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

constexpr const char* kErrPlate1 = "Error:  Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress. ";
constexpr const char* kErrPlate2 = "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";

struct WidthCase {
  std::string name;
  // Inputs (l = 3000, E = 210000).
  int16_t type;
  double B, a, s1, s2, t, fy, psd;
  double sigx1, sigy1, sigx2, sigy2;
  // Expected.
  double s1Eff, s2Eff, Cx1, Cy1, Cx2, Cy2, SigyR1, SigyR2, se;
  std::string calcError;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

void SetUpCase(PanelState& s, const WidthCase& c) {
  s.panel.stiffenerType = c.type;
  s.stiffener.B = c.B;
  s.stiffener.c = c.a;
  s.panel.s1 = c.s1;
  s.panel.s2 = c.s2;
  s.panel.t = c.t;
  s.panel.l = 3000;
  s.panel.fyp = static_cast<float>(c.fy);
  s.panel.e = 210000;
  s.panel.p1 = c.psd;
  s.buckling.Sigxsd1 = c.sigx1;
  s.buckling.Sigysd1 = c.sigy1;
  s.buckling.Sigxsd2 = static_cast<float>(c.sigx2);
  s.buckling.Sigysd2 = static_cast<float>(c.sigy2);
  s.buckling.smean = (c.s1 + c.s2) / 2;
}

class EffectiveWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(EffectiveWidths, MatchCase) {
  const WidthCase& c = GetParam();
  PanelState s;
  SetUpCase(s, c);

  ComputeStiffenerEffectiveWidths(s);

  const EffectiveWidth& w = s.width;
  EXPECT_EQ(w.s1Eff, c.s1Eff);
  EXPECT_EQ(w.s2Eff, c.s2Eff);
  EXPECT_NEAR(w.Cx1, c.Cx1, 1e-9);
  EXPECT_NEAR(w.Cy1, c.Cy1, 1e-9);
  EXPECT_NEAR(w.Cx2, c.Cx2, 1e-9);
  EXPECT_NEAR(w.Cy2, c.Cy2, 1e-9);
  EXPECT_NEAR(w.SigyR1, c.SigyR1, 1e-6);
  EXPECT_NEAR(w.SigyR2, c.SigyR2, 1e-6);
  EXPECT_NEAR(w.se, c.se, 1e-3);
  EXPECT_EQ(s.run.calcError, c.calcError);
}

// Columns: type, B, a, s1, s2, t, fy, psd, sigx1, sigy1, sigx2, sigy2 |
//   s1Eff, s2Eff, Cx1, Cy1, Cx2, Cy2, SigyR1, SigyR2, se, calcError
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveWidths,
    ::testing::Values(
        // The worked example: sqrt(1 - q) = 1.0045 of PL1 is held at 1; se = 628.37.
        WidthCase{"WorkedExample", 0, 90, 0, 600, 700, 20, 355, 0.03, -100, -30, -100, -30,  //
                  600, 700, 1, 1, 0.9381927332, 1, 198.0103312, 169.9509003, 628.3674316, ""},
        // Footprint B + 2a = 700 >= s1: PL1 keeps 1 mm; the inside plate adds its own width.
        WidthCase{"TrapezoidFootprintWiderThanPL1", 8, 400, 150, 600, 900, 20, 355, 0, -100, -30, -100, -30,  //
                  1, 200, 1, 1, 1, 1, 355, 337.7616754, 757.2349243, ""},
        WidthCase{"HollowSectionFootprint", 7, 100, 0, 600, 700, 20, 355, 0, -100, -30, -100, -30,  //
                  500, 600, 1, 1, 1, 1, 235.9854612, 198.0103312, 650, ""},
        // sigma_y = fy in tension: Cy = 0, the fields add nothing.
        WidthCase{"TransverseTensionAtYield", 0, 90, 0, 600, 700, 20, 355, 0, -100, 355, -100, 355,  //
                  600, 700, 1, 0, 0.9381927332, 0, 198.0103312, 169.9509003, 0, ""},
        WidthCase{"NoTransverseStress", 0, 90, 0, 600, 700, 20, 355, 0, -100, 0, -100, 0,  //
                  600, 700, 1, 1, 0.9381927332, 1, 198.0103312, 169.9509003, 628.3674316, ""},
        // b/t = 150 > 120: c = 0, so a large sigma_x does not enter Cy.
        WidthCase{"SlenderFieldDropsSigxTerm", 0, 90, 0, 3000, 600, 20, 355, 0, -300, -30, -300, -30,  //
                  3000, 600, 0.2878629115, 0.9514713343, 1, 1, 97.48571724, 198.0103312, 710.8399658, ""},
        // A suction on the plate never reduces SigyR (kp = 1) ...
        WidthCase{"NegativePressureKeepsKp1", 0, 90, 0, 1200, 1200, 10, 355, -1, -100, -30, -100, -30,  //
                  1200, 1200, 0.3532707737, 0.8872567941, 0.3532707737, 0.8872567941, 65.03700987, 65.03700987,
                  376.1302795, ""},
        // ... a pressure above 2 (t/b)^2 fy does (kp = 0.99333).
        WidthCase{"PositivePressureReducesKp", 0, 90, 0, 1200, 1200, 10, 355, 0.5, -100, -30, -100, -30,  //
                  1200, 1200, 0.3532707737, 0.8856407998, 0.3532707737, 0.8856407998, 64.60352522, 64.60352522,
                  375.4452209, ""},
        // No positive root of Eq 7.16: Cy = 1, the message names the field, the calculation goes on.
        WidthCase{"CyRootFailsPL1", 0, 90, 0, 700, 600, 20, 355, 0, 0, -185, 0, -185,  //
                  700, 600, 0.9381927332, 1, 1, 0.3565016712, 169.9509003, 198.0103312, 435.3179626, kErrPlate1},
        WidthCase{"CyRootFailsPL2", 0, 90, 0, 600, 700, 20, 355, 0, 0, -185, 0, -185,  //
                  600, 700, 1, 0.3565016712, 0.9381927332, 1, 198.0103312, 169.9509003, 435.3179626, kErrPlate2},
        WidthCase{"CyRootFailsBothLastWins", 0, 90, 0, 700, 700, 20, 355, 0, 0, -185, 0, -185,  //
                  700, 700, 0.9381927332, 1, 0.9381927332, 1, 169.9509003, 169.9509003, 656.7349243, kErrPlate2},
        WidthCase{"CyRootFailsInsideTrapezoid", 8, 300, 200, 1300, 1300, 20, 355, 0, 0, -185, 0, -185,  //
                  600, 600, 1, 0.3565016712, 1, 0.3565016712, 198.0103312, 198.0103312, 870.6359253, kErrPlate1}),
    [](const ::testing::TestParamInfo<WidthCase>& p) { return p.param.name; });

TEST(EffectiveWidthsTrapezoid, InsidePlateIsKept) {
  PanelState s;
  SetUpCase(s, WidthCase{"", 8, 400, 150, 600, 900, 20, 355, 0, -100, -30, -100, -30, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""});
  ComputeStiffenerEffectiveWidths(s);
  EXPECT_EQ(s.width.s3Eff, 700);
  EXPECT_NEAR(s.width.SigyR3, 169.9508972f, 1e-4);
  EXPECT_EQ(s.width.sEffMean, 100.5f);
}

// The branch limits of the reduction factors are exact: lamp = 0.673 and
// lamc = 0.2 take the unreduced branch, lamc = 2 the last one.
TEST(ReductionFactors, BranchLimits) {
  EXPECT_EQ(ReductionFactorCx(0.673), 1.0);
  EXPECT_NEAR(ReductionFactorCx(0.7), 0.48 / 0.49, 1e-12);
  EXPECT_EQ(ReductionFactorKappa(0.2), 1.0);
  EXPECT_NEAR(ReductionFactorKappa(2.0), 0.195, 1e-12);
  EXPECT_NEAR(ReductionFactorKappa(1.3568082294224824), 0.4397, 5e-5);
  EXPECT_NEAR(ReductionFactorKappa(1.5829429343262293), 0.3395, 5e-5);
}

TEST(YieldPlateWidth, IsMeanSpacing) {
  PanelState s;
  s.buckling.smean = 650;
  s.panel.p1 = 0.5;
  s.panel.supportCondition = Sniped;
  SetYieldPlateWidth(s);
  EXPECT_EQ(s.yield.leYield, 650);
}

// Inputs outside the limits of the formulas stop the calculation with a
// run-time error instead of leaving NaN or infinity in the widths.
struct WidthFailure {
  std::string name;
  std::function<void(PanelState&)> change;
};

void PrintTo(const WidthFailure& c, std::ostream* os) { *os << c.name; }

class EffectiveWidthFailures : public ::testing::TestWithParam<WidthFailure> {};

TEST_P(EffectiveWidthFailures, Raise) {
  PanelState s;
  SetUpCase(s, WidthCase{"", 0, 90, 0, 600, 700, 20, 355, 0.03, -100, -30, -100, -30, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""});
  GetParam().change(s);
  EXPECT_THROW(ComputeStiffenerEffectiveWidths(s), platform::RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EffectiveWidthFailures,
    ::testing::Values(
        WidthFailure{"ZeroModulus", [](PanelState& s) { s.panel.e = 0; }},
        WidthFailure{"ZeroYieldStrength", [](PanelState& s) { s.panel.fyp = 0; }},
        WidthFailure{"ZeroThickness", [](PanelState& s) { s.panel.t = 0; }},
        // sigma_y above 2/sqrt(3) fy in tension.
        WidthFailure{"TensionAboveRootLimit", [](PanelState& s) { s.buckling.Sigysd1 = 420; }},
        // A lateral pressure that makes kp = 0 and so SigyR = 0 under compression.
        WidthFailure{"PressureWipesResistance", [](PanelState& s) { s.panel.p1 = 500; }}),
    [](const ::testing::TestParamInfo<WidthFailure>& p) { return p.param.name; });

}  // namespace
}  // namespace kiravel
