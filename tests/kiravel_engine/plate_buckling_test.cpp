// Plate buckling between stiffeners (Ch 7.4), the plate-field quantities of
// Eq 7.38 to 7.40, the shear buckling of the panel (Eq 7.4 to 7.7) and the
// moment of inertia with the full plate width.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// The worked example: s1 = 600, s2 = 700, t = 20, l = Lg = 3000, fy = 355,
// E = 210000, psd = 0.03, sigma_x = -100, sigma_y = -30, tau = 40,
// gamma_M = 1.15, ufa = 1, on the default L 200x90x9x12.
void SetUpWorkedExample(PanelState& s) {
  platform::SetDecimalSeparator('.');
  PanelCase& p = s.panel;
  p.stiffenerType = section::LTable;
  p.s1 = 600;
  p.s2 = 700;
  p.t = 20;
  p.l = 3000;
  p.lg = 3000;
  p.fyp = 355;
  p.e = 210000;
  p.p1 = 0.03;
  p.sigx1 = -100;
  p.sigx2 = -100;
  p.sigy1 = -30;
  p.sigy3 = -30;
  p.tau1 = 40;
  p.gm = 1.15f;
  p.ufa = 1;
  s.stiffener.As = 2772;
  s.stiffener.centroid = 132.96;
  s.stiffener.Iy = 1.1589e7;
  ComputePanelDesignStresses(s);
  ComputeStiffenerEffectiveWidths(s);
}

TEST(PlateBuckling, WorkedExample) {
  PanelState s;
  SetUpWorkedExample(s);
  CheckPlateBuckling(s);

  const BucklingResults& r = s.buckling;
  EXPECT_NEAR(r.lamdae1, 0.7886, 5e-5);
  EXPECT_NEAR(r.fep1, 301.47, 5e-3);
  EXPECT_NEAR(r.eta1, 0.3738, 5e-5);
  EXPECT_NEAR(r.SigyRd1, 172.18, 5e-3);
  EXPECT_NEAR(r.UFp1, 0.1776, 5e-5);
  EXPECT_NEAR(r.kg, 9.34, 1e-12);
  EXPECT_NEAR(r.Taucrg, 78.80, 5e-3);
  EXPECT_NEAR(r.kl, 5.5278, 5e-5);
  EXPECT_NEAR(r.Taucrl, 993.5, 5e-2);
  EXPECT_NEAR(r.TauRd, 178.23, 5e-3);
  // PL2 (b = 700, SigyRd2 held as a 32-bit float).
  EXPECT_NEAR(r.lamdae2, 0.923988, 1e-6);
  EXPECT_NEAR(r.fep2, 269.9877, 1e-4);
  EXPECT_NEAR(r.eta2, 0.4174052, 1e-7);
  EXPECT_NEAR(r.SigyRd2, 147.78339, 1e-4);
  EXPECT_NEAR(r.UFp2, 0.2069798, 1e-7);
  // Full plate width smean = 650; Taucrs = 1139.1 does not govern.
  EXPECT_NEAR(s.stiffener.Is, 58718248.0f, 4);
  EXPECT_NEAR(r.TauRdMin, r.TauRd, 1e-12);

  const ResultLine& pl1 = s.lines.pl1BucklingLine;
  EXPECT_EQ(pl1.text, "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ");
  EXPECT_EQ(pl1.valueText, "-30.0/(0.98*172.2) = ");
  EXPECT_EQ(pl1.ratioText, "0.18");
  EXPECT_EQ(pl1.reference, " < 1.00  (Ch 7.4)");
  EXPECT_EQ(pl1.colour, Green);

  const ResultLine& pl2 = s.lines.pl2BucklingLine;
  EXPECT_EQ(pl2.text, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
  EXPECT_EQ(pl2.valueText, "-30.0/(0.98*147.8) = ");
  EXPECT_EQ(pl2.ratioText, "0.21");
  EXPECT_EQ(pl2.reference, " < 1.00  (Ch 7.4)");
  EXPECT_EQ(pl2.colour, Green);
}

// With equal spacings one "PL1/PL2" line stands for both fields, although
// UFp2 is computed.
TEST(PlateBuckling, EqualSpacingsShareOneLine) {
  PanelState s;
  SetUpWorkedExample(s);
  s.panel.s2 = 600;
  ComputePanelDesignStresses(s);
  ComputeStiffenerEffectiveWidths(s);
  s.lines.pl2BucklingLine.text = "left from an earlier case";
  CheckPlateBuckling(s);

  EXPECT_EQ(s.lines.pl1BucklingLine.text, "PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ");
  EXPECT_FALSE(s.lines.pl2BucklingLine.present());
  EXPECT_TRUE(s.lines.pl2BucklingLine.valueText.empty());
  EXPECT_NEAR(s.buckling.UFp2, s.buckling.UFp1, 1e-6);
}

// A field in transverse tension has no buckling line, but its torsional
// quantities still come from sigma_x and tau. The stale texts are emptied and
// the colour is left alone.
TEST(PlateBuckling, TransverseTensionEmptiesLines) {
  PanelState s;
  SetUpWorkedExample(s);
  s.buckling.Sigysd1 = 20;
  s.buckling.Sigxsd1 = 10;
  s.buckling.Sigysd2 = 20;
  s.lines.pl1BucklingLine = ResultLine{"old", "old", "9.99", "old", Red};
  s.lines.pl2BucklingLine = ResultLine{"old", "old", "9.99", "old", Red};
  CheckPlateBuckling(s);

  EXPECT_EQ(s.buckling.UFp1, 0);
  EXPECT_EQ(s.buckling.UFp2, 0);
  for (const ResultLine* line : {&s.lines.pl1BucklingLine, &s.lines.pl2BucklingLine}) {
    EXPECT_TRUE(line->text.empty());
    EXPECT_TRUE(line->valueText.empty());
    EXPECT_TRUE(line->ratioText.empty());
    EXPECT_TRUE(line->reference.empty());
    EXPECT_EQ(line->colour, Red);
  }
  // Tensile sigma_x and sigma_y count as 0: only tau = 40 is left.
  EXPECT_NEAR(s.buckling.lamdae1, 0.41914130, 1e-7);
  EXPECT_NEAR(s.buckling.fep1, 349.64542, 1e-4);
  EXPECT_NEAR(s.buckling.eta1, 0.19814941, 1e-7);
}

// Plate-field quantities of PL1 for a range of stresses and widths.
struct FieldCase {
  std::string name;
  double b, sigxSd, sigySd, sigyR, tau;
  double lamdae, fep, eta, SigyRd, UFp;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class PlateFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PlateFields, MatchCase) {
  const FieldCase& c = GetParam();
  PanelState s;
  SetUpWorkedExample(s);
  s.panel.tau1 = static_cast<float>(c.tau);
  s.width.s1Eff = c.b;
  s.width.SigyR1 = c.sigyR;
  s.buckling.Sigxsd1 = c.sigxSd;
  s.buckling.Sigysd1 = c.sigySd;
  CheckPlateBuckling(s);

  const BucklingResults& r = s.buckling;
  EXPECT_NEAR(r.lamdae1, c.lamdae, 1e-9 * (1 + c.lamdae));
  EXPECT_NEAR(r.fep1, c.fep, 1e-6 * (1 + c.fep));
  EXPECT_NEAR(r.eta1, c.eta, 1e-6 * (1 + c.eta));
  EXPECT_NEAR(r.SigyRd1, c.SigyRd, 1e-9);
  EXPECT_NEAR(r.UFp1, c.UFp, 1e-9);
  EXPECT_EQ(s.lines.pl1BucklingLine.present(), c.UFp != 0);
}

// Columns: b, sigxSd, sigySd, SigyR, tau | lamdae, fep, eta, SigyRd, UFp
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateFields,
    ::testing::Values(
        FieldCase{"WorkedExamplePL1", 600, -100, -30, 198.01033117912633, 40,  //
                  0.7885548767254248, 301.4696350097656, 0.3738163411617279, 172.1829002472057,
                  0.17764929673892693},
        // No compressive stress and tau = 0: sigma_j = 0, lambda_e = 0, fep = fy.
        FieldCase{"NoCompressionNoShear", 600, 10, 20, 198, 0,  //
                  0, 355, 0, 172.17391661299658, 0},
        // A field twice the span wide: exponent c = 0.01 (no division by c = 0).
        FieldCase{"WideFieldExponent", 6000, -10, -1, 50, 0,  //
                  5954599865727657.0, 1.0012054397140033e-29, 9.527907062128777e+29, 43.47826177095873, 0.02299999952316284}),
    [](const ::testing::TestParamInfo<FieldCase>& p) { return p.param.name; });

// Shear buckling of the panel and the resistance of the shear term: each of
// TauRd, Taucrl/gm and Taucrs/gm can govern TauRdMin.
struct ShearCase {
  std::string name;
  double t, l, lg;
  float sEffMean;
  double As, ez, Iy;
  double kg, Taucrg, kl, Taucrl, Is, TauRdMin;
};

void PrintTo(const ShearCase& c, std::ostream* os) { *os << c.name; }

class PanelShear : public ::testing::TestWithParam<ShearCase> {};

TEST_P(PanelShear, MatchCase) {
  const ShearCase& c = GetParam();
  PanelState s;
  SetUpWorkedExample(s);
  s.panel.t = c.t;
  s.panel.l = c.l;
  s.panel.lg = static_cast<float>(c.lg);
  s.width.sEffMean = c.sEffMean;
  s.stiffener.As = c.As;
  s.stiffener.centroid = c.ez;
  s.stiffener.Iy = c.Iy;
  CheckPlateBuckling(s);

  const BucklingResults& r = s.buckling;
  EXPECT_NEAR(r.kg, c.kg, 1e-12);
  EXPECT_NEAR(r.Taucrg, c.Taucrg, 1e-5);
  EXPECT_NEAR(r.kl, c.kl, 1e-12);
  EXPECT_NEAR(r.Taucrl, c.Taucrl, 1e-9);
  EXPECT_NEAR(s.stiffener.Is, c.Is, 4);
  EXPECT_NEAR(r.TauRdMin, c.TauRdMin, 1e-9);
}

// Columns: t, l, Lg, sEffMean, As, ez, Iy | kg, Taucrg, kl, Taucrl, Is, TauRdMin
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelShear,
    ::testing::Values(
        // l = Lg: kg = 9.34; TauRd = 178.23 governs.
        ShearCase{"TauRdGoverns", 20, 3000, 3000, 650, 2772, 132.96, 1.1589e7,  //
                  9.34, 78.80469512939453, 5.527777777777778, 993.5084812623275, 58718248, 178.2255215752563},
        // l > Lg and a thin plate: Taucrl/gm governs.
        ShearCase{"PlateFieldGoverns", 8, 3000, 1500, 650, 2772, 132.96, 1.1589e7,  //
                  25.36, 34.23532485961914, 5.527777777777778, 158.96135700197237, 45533684, 138.22726982397157},
        // A small flat bar: the stiffened panel (Taucrs/gm) governs.
        ShearCase{"StiffenedPanelGoverns", 10, 3000, 3000, 650, 1000, 50, 833333.3333333334,  //
                  9.34, 19.701173782348633, 5.527777777777778, 248.37712031558186, 3509166.75, 142.37797670700073},
        // l < s and l < Lg.
        ShearCase{"ShortSpan", 20, 500, 3000, 650, 2772, 132.96, 1.1589e7,  //
                  5.451111111111111, 1655.7423095703125, 13.0246, 2340.913670059172, 58718248,
                  178.2255215752563}),
    [](const ::testing::TestParamInfo<ShearCase>& p) { return p.param.name; });

// Red only when the usage factor is strictly above ufa.
TEST(PlateBuckling, ColourAtTheLimit) {
  PanelState s;
  SetUpWorkedExample(s);
  s.panel.tau1 = 0;
  s.panel.gm = 1;
  s.width.SigyR1 = 100;
  s.buckling.Sigysd1 = -50;  // UFp1 = 0.5 exactly

  s.panel.ufa = 0.5f;
  CheckPlateBuckling(s);
  EXPECT_EQ(s.buckling.UFp1, 0.5);
  EXPECT_EQ(s.lines.pl1BucklingLine.colour, Green);
  EXPECT_EQ(s.lines.pl1BucklingLine.reference, " < 0.50  (Ch 7.4)");

  s.panel.ufa = 0.49f;
  CheckPlateBuckling(s);
  EXPECT_EQ(s.lines.pl1BucklingLine.colour, Red);
  EXPECT_EQ(s.lines.pl1BucklingLine.reference, " < 0.49  (Ch 7.4)");

  // A typed allowable value is a 32-bit float and shows from its own digits.
  s.panel.ufa = 1.155f;
  CheckPlateBuckling(s);
  EXPECT_EQ(s.lines.pl1BucklingLine.reference, " < 1.16  (Ch 7.4)");
}

// Inputs outside the limits of the formulas stop the calculation with a
// run-time error instead of leaving NaN or infinity in the results.
struct PlateFailure {
  std::string name;
  std::function<void(PanelState&)> change;
};

void PrintTo(const PlateFailure& c, std::ostream* os) { *os << c.name; }

class PlateBucklingFailures : public ::testing::TestWithParam<PlateFailure> {};

TEST_P(PlateBucklingFailures, Raise) {
  PanelState s;
  SetUpWorkedExample(s);
  GetParam().change(s);
  EXPECT_THROW(CheckPlateBuckling(s), platform::RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PlateBucklingFailures,
    ::testing::Values(PlateFailure{"ShearAboveShearYield", [](PanelState& s) { s.panel.tau1 = 210; }},
                      PlateFailure{"NoTransverseResistance", [](PanelState& s) { s.width.SigyR1 = 0; }},
                      PlateFailure{"ZeroModulus", [](PanelState& s) { s.panel.e = 0; }},
                      PlateFailure{"ZeroYieldStrength", [](PanelState& s) { s.panel.fyp = 0; }},
                      PlateFailure{"ZeroMaterialFactor", [](PanelState& s) { s.panel.gm = 0; }},
                      PlateFailure{"ZeroThickness", [](PanelState& s) { s.panel.t = 0; }},
                      PlateFailure{"ZeroSpan", [](PanelState& s) { s.panel.l = 0; }},
                      PlateFailure{"ZeroGirderLength", [](PanelState& s) { s.panel.lg = 0; }},
                      PlateFailure{"ZeroFieldWidth", [](PanelState& s) { s.width.s2Eff = 0; }}),
    [](const ::testing::TestParamInfo<PlateFailure>& p) { return p.param.name; });

}  // namespace
}  // namespace kiravel
