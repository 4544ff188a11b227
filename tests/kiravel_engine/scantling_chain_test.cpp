// The scantling and stiffness lines as a whole calculation leaves them, for
// the New-file case (L 200 x 90 x 9 x 12 from the table on a 20 mm S355
// plate: fyp = 345, fys = 355 MPa), LRFD and WSD, with the lateral pressure on
// the plate side, on the stiffener side and zero.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/number_format.h"
#include "result_line_expect.h"

namespace kiravel::testing {
namespace {

// One row for each parameterised run: the inputs that differ from the New-file case, the decimal
// separator, and the eight result lines the run must leave behind.
struct ChainCase {
  const char* name;
  int16_t safetyFormat;
  // Lateral pressure in MPa. A positive value is on the plate side and a negative one is on the
  // stiffener side. The lateral line shows the value with its sign ("-0.030/0.973"), while its
  // usage factor stays 0.03.
  double p1;
  int16_t supportCondition;
  int16_t webStiffenerDirection;
  // Set before the run. Every formatted number in the expected texts uses this separator, but the
  // clause "(Eq 9.3)" keeps its point in the comma case as well.
  char separator;
  ExpectedLine plateYield, plateLateral, plateThickness;
  ExpectedLine yieldP, yieldS, modulusP, modulusS;
  // An empty {} means the line must be absent: ExpectLine then requires all four texts to be empty
  // and does not check the colour. Only the sniped rows give a stiffness line.
  ExpectedLine stiffness;
};

// The LRFD rows divide by the material factor: 345/300.0 and 355/308.7 both come to 1.15. The WSD
// rows show fy itself, and their yield references read "< 0.80" from ufa.
const ChainCase kChainCases[] = {
    {"LrfdPressureOnPlate",
     Lrfd,
     0.03,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/0.973 = ", "0.03", " < 1.00", Green},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.88/20.00 = ", "0.19", " < 1.00", Green},
     {"Point 2p: UF = Sigjd/fyd  = ", "115.1/300.0 = ", "0.38", " < 1.00", Green},
     {"Point 1s: UF = Sigx/fyd  = ", "146.0/308.7 = ", "0.47", " < 1.00", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "7.808E+4/2.337E+6 = ", "0.03", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.008E+4/3.176E+5 = ", "0.22", " < 1.00",
      Green},
     {}},
    {"LrfdPressureOnStiffener",
     Lrfd,
     -0.03,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {"Lateral: PL2 - UF = p/pRd = ", "-0.030/0.973 = ", "0.03", " < 1.00", Green},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.88/20.00 = ", "0.19", " < 1.00", Green},
     {"Point 1p: UF = Sigjd/fyd  = ", "117.5/300.0 = ", "0.39", " < 1.00", Green},
     {"Point 2s: UF = Sigx/fyd  = ", "123.0/308.7 = ", "0.40", " < 1.00", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "7.808E+4/2.337E+6 = ", "0.03", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.008E+4/3.176E+5 = ", "0.22", " < 1.00",
      Green},
     {}},
    {"LrfdNoPressure",
     Lrfd,
     0,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {},
     {"Primary structure: UF = tmin/t = ", "5.78/20.00 = ", "0.29", " < 1.00", Green},
     {"Point 1p: UF = Sigjd/fyd  = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {"Point 1s: UF = Sigx/fyd  = ", "100.0/308.7 = ", "0.32", " < 1.00", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.500E+4/2.337E+6 = ", "0.01", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.500E+4/3.176E+5 = ", "0.05", " < 1.00",
      Green},
     {}},
    {"WsdPressureOnPlate",
     Wsd,
     0.03,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/345.0 = ", "0.33", " < 0.80", Green},
     {"Lateral: PL2 - UF = p/pR = ", "0.030/1.119 = ", "0.03", " < 0.80", Green},
     {"Point: D:  Sigj = 112.7 MPa  UF = tmin/t = ", "4.16/20.00 = ", "0.21", " < 1.00", Green},
     {"Point 2p: UF = Sigj/fy  = ", "115.1/345.0 = ", "0.33", " < 0.80", Green},
     {"Point 1s: UF = Sigx/fy  = ", "146.0/355.0 = ", "0.41", " < 0.80", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "8.956E+4/2.337E+6 = ", "0.04", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.948E+4/3.176E+5 = ", "0.25", " < 1.00",
      Green},
     {}},
    {"WsdPressureOnStiffener",
     Wsd,
     -0.03,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/345.0 = ", "0.33", " < 0.80", Green},
     {"Lateral: PL2 - UF = p/pR = ", "-0.030/1.119 = ", "0.03", " < 0.80", Green},
     {"Point: D:  Sigj = 112.7 MPa  UF = tmin/t = ", "4.16/20.00 = ", "0.21", " < 1.00", Green},
     {"Point 1p: UF = Sigj/fy  = ", "117.5/345.0 = ", "0.34", " < 0.80", Green},
     {"Point 2s: UF = Sigx/fy  = ", "123.0/355.0 = ", "0.35", " < 0.80", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "8.956E+4/2.337E+6 = ", "0.04", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.948E+4/3.176E+5 = ", "0.25", " < 1.00",
      Green},
     {}},
    {"WsdNoPressure",
     Wsd,
     0,
     Continuous,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/345.0 = ", "0.33", " < 0.80", Green},
     {},
     {"Primary structure: UF = tmin/t = ", "5.77/20.00 = ", "0.29", " < 1.00", Green},
     {"Point 1p: UF = Sigj/fy  = ", "112.7/345.0 = ", "0.33", " < 0.80", Green},
     {"Point 1s: UF = Sigx/fy  = ", "100.0/355.0 = ", "0.28", " < 0.80", Green},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.500E+4/2.337E+6 = ", "0.01", " < 1.00",
      Green},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.500E+4/3.176E+5 = ", "0.05", " < 1.00",
      Green},
     {}},
    {"SnipedTransverseWebStiffener",
     Lrfd,
     0.03,
     Sniped,
     Transverse,
     '.',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/0.973 = ", "0.03", " < 1.00", Green},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.88/20.00 = ", "0.19", " < 1.00", Green},
     {"Point 2p: UF = Sigjd/fyd  = ", "119.9/300.0 = ", "0.40", " < 1.00", Green},
     {"Point 2s: UF = Sigx/fyd  = ", "30.9/308.7 = ", "0.10", " < 1.00", Green},
     {"Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.301E+5/2.337E+6 = ", "0.06", " < 1.00",
      Green},
     {"Point 2s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.168E+5/3.176E+5 = ", "0.37", " < 1.00",
      Green},
     {"IsR/Is = ", "6.425E+7/5.872E+7 = ", "1.09", " < 1.00  (Eq 9.3)", Red}},
    {"SnipedLongitudinalWebStiffenerSuction",
     Lrfd,
     -0.03,
     Sniped,
     Longitudinal,
     '.',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/300.0 = ", "0.38", " < 1.00", Green},
     {"Lateral: PL2 - UF = p/pRd = ", "-0.030/0.973 = ", "0.03", " < 1.00", Green},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.88/20.00 = ", "0.19", " < 1.00", Green},
     {"Point 2p: UF = Sigjd/fyd  = ", "105.8/300.0 = ", "0.35", " < 1.00", Green},
     {"Point 2s: UF = Sigx/fyd  = ", "169.1/308.7 = ", "0.55", " < 1.00", Green},
     {"Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.301E+5/2.337E+6 = ", "0.06", " < 1.00",
      Green},
     {"Point 2s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.168E+5/3.176E+5 = ", "0.37", " < 1.00",
      Green},
     {"IsR/Is = ", "3.279E+7/5.872E+7 = ", "0.56", " < 1.00  (Eq 9.4)", Green}},
    // The locale's decimal separator in every number of the lines.
    {"LrfdCommaSeparator",
     Lrfd,
     0.03,
     Sniped,
     Transverse,
     ',',
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112,7/300,0 = ", "0,38", " < 1,00", Green},
     {"Lateral: PL2 - UF = p/pRd = ", "0,030/0,973 = ", "0,03", " < 1,00", Green},
     {"Point: B:  Sigjd = 112,7 MPa  UF = tmin/t = ", "3,88/20,00 = ", "0,19", " < 1,00", Green},
     {"Point 2p: UF = Sigjd/fyd  = ", "119,9/300,0 = ", "0,40", " < 1,00", Green},
     {"Point 2s: UF = Sigx/fyd  = ", "30,9/308,7 = ", "0,10", " < 1,00", Green},
     {"Point 2p: Sigjd = 112,7 MPa  UF = Zs/Wp  = ", "1,301E+5/2,337E+6 = ", "0,06", " < 1,00",
      Green},
     {"Point 2s: Sigxd = 100,0 MPa  UF = Zs/Ws  = ", "1,168E+5/3,176E+5 = ", "0,37", " < 1,00",
      Green},
     {"IsR/Is = ", "6,425E+7/5,872E+7 = ", "1,09", " < 1,00  (Eq 9.3)", Red}},
};

// Each instance starts from the PanelTest fixture's New-file state s, so only the fields set in
// the test body differ between rows.
class ScantlingChainCases : public PanelTest, public ::testing::WithParamInterface<ChainCase> {
 protected:
  // Restores the point separator after every row, so that the comma row cannot change the numbers
  // that later tests format.
  void TearDown() override { platform::SetDecimalSeparator('.'); }
};

// Sets the row's inputs on the fixture's case, runs one full recalculation, and then compares
// every scantling and stiffness line in turn.
TEST_P(ScantlingChainCases, RecalculationWritesTheLines) {
  const ChainCase& k = GetParam();
  platform::SetDecimalSeparator(k.separator);
  PanelCase& c = s.panel;
  c.safetyFormat = k.safetyFormat;
  if (k.safetyFormat == Wsd) {
    // The WSD rows need both values. With gm = 1 the yield lines divide by fy directly, and ufa =
    // 0.8 becomes the limit in their references.
    c.gm = 1.0f;  // as the WSD option button sets it
    c.ufa = 0.8f;
  }
  c.p1 = k.p1;
  c.supportCondition = k.supportCondition;
  // The stiffness check is switched on only for sniped rows. This is why every continuous row
  // expects an absent stiffnessLine.
  c.stiffnessControl = k.supportCondition == Sniped ? 1 : 0;
  c.webStiffenerDirection = k.webStiffenerDirection;

  // Recalculates the whole panel once. All eight lines come from this single call, so later lines
  // see what earlier checks wrote.
  RecalculatePanel(s);

  // ASSERT rather than EXPECT: every expected number in the rows depends on these table yield
  // stresses, so a mismatch makes the rest meaningless.
  ASSERT_EQ(c.fyp, 345.0f);
  ASSERT_EQ(c.fys, 355.0f);
  // An empty calcError means the run finished without a run-time error.
  EXPECT_EQ(s.run.calcError, "");
  const ResultLines& l = s.lines;
  ExpectLine(l.plateYieldLine, k.plateYield, "plateYieldLine");
  ExpectLine(l.plateLateralLine, k.plateLateral, "plateLateralLine");
  ExpectLine(l.plateThicknessLine, k.plateThickness, "plateThicknessLine");
  ExpectLine(l.yieldPLine, k.yieldP, "yieldPLine");
  ExpectLine(l.yieldSLine, k.yieldS, "yieldSLine");
  ExpectLine(l.modulusPLine, k.modulusP, "modulusPLine");
  ExpectLine(l.modulusSLine, k.modulusS, "modulusSLine");
  ExpectLine(l.stiffnessLine, k.stiffness, "stiffnessLine");
  // The same note is expected in every row, whatever the format or the pressure.
  EXPECT_EQ(l.thicknessNote, "  Check in points A-D (see figure)");
}

// Each generated test takes its name from the row's name field. gtest accepts only letters, digits
// and underscores there, which all the names keep to.
INSTANTIATE_TEST_SUITE_P(NewFile, ScantlingChainCases, ::testing::ValuesIn(kChainCases),
                         [](const ::testing::TestParamInfo<ChainCase>& p) {
                           return std::string(p.param.name);
                         });

// The stiffness check works on its own copy of the full-width section: turning
// it on or off, or going sniped and back, leaves the effective section as the
// same case without it.
TEST_F(PanelTest, StiffnessControlLeavesTheEffectiveSection) {
  // Runs the sniped case first without the stiffness check and records zp and Ie as the reference.
  s.panel.supportCondition = Sniped;
  RecalculatePanel(s);
  const double zp = s.section.zp;
  const double ie = s.section.Ie;
  // Turning the check on must produce its line and must leave zp and Ie exactly as they were,
  // which is why exact equality is used.
  s.panel.stiffnessControl = 1;
  RecalculatePanel(s);
  EXPECT_TRUE(s.lines.stiffnessLine.present());
  EXPECT_EQ(s.section.zp, zp);
  EXPECT_EQ(s.section.Ie, ie);
  // Continuous again: the check is skipped and its line stays as it was.
  const ResultLine before = s.lines.stiffnessLine;
  // With a continuous support the check does not run. The stiffness line is not cleared, so its
  // valueText stays equal to the text saved before.
  s.panel.supportCondition = Continuous;
  RecalculatePanel(s);
  EXPECT_EQ(s.lines.stiffnessLine.valueText, before.valueText);
}

// ---------------------------------------------------------------------------
// Stiffened-panel capacity curve of the New-file case in the three check
// modes: U is ufStiffener (buckling), ufScantlingMax (yield) or the larger of
// the two, so the combined curve ends where the first of the two ends.

struct ModeCurve {
  // Negative, and 10 MPa per level. The test derives the number of levels from it.
  double sigxLimit;
  float sigyLimit;
  std::vector<CurvePoint> points;
};

// Sets the check mode and recomputes the curve from the same state. The returned struct copies the
// points, so the next mode's call cannot overwrite them.
ModeCurve CurveInMode(PanelState& s, int16_t mode) {
  s.run.checkMode = mode;
  ComputeStiffenerCapacityCurve(s);
  return {s.curves.stiffCurveSigxLimit, s.curves.stiffCurveSigyLimit, s.curves.stiffCurvePoints};
}

TEST_F(PanelTest, StiffenerCurveFollowsTheCheckMode) {
  // With this pressure the yield checks end the sigx search first and the
  // buckling checks end the levels first.
  s.panel.p1 = 0.12;
  // Set before the single recalculation that all three curves share. Only the check mode changes
  // between the three calls below.
  s.panel.optimizeZstar = 1;
  RecalculatePanel(s);
  const ModeCurve buckling = CurveInMode(s, Buckling);
  const ModeCurve yield = CurveInMode(s, Yield);
  const ModeCurve both = CurveInMode(s, BucklingAndYield);

  // The two checks end at different places, so the test can tell them apart.
  ASSERT_NE(buckling.sigxLimit, yield.sigxLimit);
  // Because the limits are negative, max picks the limit nearer zero, the check that stops first.
  // For example, buckling at -300 and yield at -250 give -250.
  EXPECT_EQ(both.sigxLimit, std::max(buckling.sigxLimit, yield.sigxLimit));
  // The points hold one more entry than there are levels, so the last point is left out of the
  // comparison.
  const size_t levels = both.points.size() - 1;
  // For the example limit of -250, there are -(-250)/10 = 25 levels. The cast truncates, so a
  // limit of -255 would also give 25.
  ASSERT_EQ(levels, static_cast<size_t>(-both.sigxLimit / 10));
  bool differ = false;
  float sigyLimit = 0;
  for (size_t i = 0; i < levels; ++i) {
    SCOPED_TRACE(i);
    // At each level the combined curve takes the lower of the two y values.
    EXPECT_EQ(both.points[i].y, std::min(buckling.points[i].y, yield.points[i].y));
    // At least one level must differ between the modes, or the min check above would pass
    // trivially.
    differ = differ || buckling.points[i].y != yield.points[i].y;
    // Starts at 0 and keeps the most negative -y. For example, y values of 50 and 80 give -80.
    sigyLimit = std::min(sigyLimit, -both.points[i].y);
  }
  EXPECT_TRUE(differ);
  // If no level has a positive y, sigyLimit stays 0, and the curve then reports -0.1f instead of
  // zero.
  EXPECT_EQ(both.sigyLimit, sigyLimit == 0 ? -0.1f : sigyLimit);
}

}  // namespace
}  // namespace kiravel::testing
