// Plate scantling: yield at the points A-D, lateral pressure on PL1 and PL2
// and the plate thickness requirement, LRFD and WSD. The cases start from the
// New-file case with its design stresses and free widths set by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/run_error.h"
#include "result_line_expect.h"

namespace kiravel::testing {
namespace {

// The New-file case as the steps before the plate check leave it.
void SetNewFileRecords(PanelState& s) {
  // Edge stresses go in panel and the governing field stresses in buckling. The rows show the
  // yield line following the panel values and the lateral resistance following SigxAbsMax1/2 and
  // SigyAbsMax: Pl1RootEq52 changes only SigxAbsMax1, and its yield line stays 112.7/308.7.
  // Worked: sqrt(100² + 30² − 100·30 + 3·40²) = sqrt(12700) = 112.7, and fyd = 355/1.15 = 308.7,
  // so UFpyield is 0.365.
  PanelCase& c = s.panel;
  c.fyp = 355;
  c.fys = 355;
  c.gm = 1.15f;
  c.ufa = 1.0f;
  c.safetyFormat = Lrfd;
  c.sigx1 = -100;
  c.sigx2 = -100;
  c.sigy1 = -30;
  c.sigy3 = -30;
  c.tau1 = 40;
  c.p1 = 0.03;
  c.t = 20;
  c.l = 3000;
  c.s1 = 600;
  c.s2 = 700;
  // The fixation sets kpp: 0 gives 1.0, and 1 or 2 give 0.5 (see PlateFixationGivesKpp). Only the
  // thickness requirement moves with it: 3.80 becomes 5.37 in SimplySupported.
  c.plateFixation = 0;
  s.buckling.SigxAbsMax1 = -100;
  s.buckling.SigxAbsMax2 = -100;
  s.buckling.SigyAbsMax = -30;
  // The free widths equal the full spacings, so neither field is reduced here.
  s.width.s1Eff = 600;
  s.width.s2Eff = 700;
}

// Sets the edge stresses and the design stresses that follow from them when
// both plate fields carry the same stresses.
void SetStresses(PanelState& s, double sigx1, float sigx2, double sigy1, float sigy3, float tau) {
  // Each field carries the same edge stresses. The governing transverse stress is the edge value
  // with the larger magnitude, and ties go to sigy3.
  PanelCase& c = s.panel;
  c.sigx1 = sigx1;
  c.sigx2 = sigx2;
  c.sigy1 = sigy1;
  c.sigy3 = sigy3;
  c.tau1 = tau;
  s.buckling.SigxAbsMax1 = sigx1;
  s.buckling.SigxAbsMax2 = sigx2;
  // The cast gives both branches of the conditional the type float.
  s.buckling.SigyAbsMax = std::abs(sigy1) > std::abs(sigy3) ? static_cast<float>(sigy1) : sigy3;
}

// Each row is applied on top of SetNewFileRecords. It lists the three expected result lines, the
// calcError text and the raw usage factors. An empty ExpectedLine goes with a usage factor of 0 in
// the rows that have no pressure or no stress.
struct PlateCase {
  const char* name;
  void (*setup)(PanelState&);
  ExpectedLine yieldLine;
  ExpectedLine lateralLine;
  ExpectedLine thicknessLine;
  const char* calcError;
  struct {
    // UFplat is not listed: the test derives it as the larger of UFlat1 and UFlat2.
    double UFpyield, UFlat1, UFlat2, UFt;
  } uf;
};

// WSD rows label Sigj/fy and pR instead of Sigjd/fyd and pRd. The thickness reference stays " <
// 1.00" whatever ufa is.
const PlateCase kPlateCases[] = {
    {"NewFileLrfd",
     [](PanelState&) {},
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.005 = ", "0.03", " < 1.00", 2},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
     "",
     {0.365065971, 0.0222356853, 0.0298619537, 0.189751193}},
    {"NewFileWsd",
     [](PanelState& s) {
       // With WSD and gm = 1 the yield reference is fy itself: 112.7/355.0 = 0.32, shown against
       // ufa = 0.80.
       s.panel.safetyFormat = Wsd;
       s.panel.gm = 1.0f;
       s.panel.ufa = 0.8f;
     },
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 0.80", 2},
     {"Lateral: PL2 - UF = p/pR = ", "0.030/1.155 = ", "0.03", " < 0.80", 2},
     {"Point: B:  Sigj = 112.7 MPa  UF = tmin/t = ", "4.06/20.00 = ", "0.20", " < 1.00", 2},
     "",
     {0.317448667, 0.0193353783, 0.0259669164, 0.20296827}},
    {"NoPressureLrfd",
     [](PanelState& s) { s.panel.p1 = 0; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {},
     {"Primary structure: UF = tmin/t = ", "5.70/20.00 = ", "0.28", " < 1.00", 2},
     "",
     {0.365065971, 0, 0, 0.284864813}},
    {"NoPressureWsd",
     [](PanelState& s) {
       // Without pressure the thickness line becomes a "Primary structure" rule with no point. Its
       // tmin is 5.70 in LRFD and 5.68 in WSD.
       s.panel.p1 = 0;
       s.panel.safetyFormat = Wsd;
       s.panel.gm = 1.0f;
     },
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 1.00", 2},
     {},
     {"Primary structure: UF = tmin/t = ", "5.68/20.00 = ", "0.28", " < 1.00", 2},
     "",
     {0.317448667, 0, 0, 0.284213901}},
    {"SuctionLrfd",
     [](PanelState& s) { s.panel.p1 = -0.03; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "-0.030/1.005 = ", "0.03", " < 1.00", 2},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
     "",
     {0.365065971, 0.0222356853, 0.0298619537, 0.189751193}},
    {"SimplySupported",
     [](PanelState& s) { s.panel.plateFixation = 1; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.005 = ", "0.03", " < 1.00", 2},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "5.37/20.00 = ", "0.27", " < 1.00", 2},
     "",
     {0.365065971, 0.0222356853, 0.0298619537, 0.268348724}},
    {"PointDGoverns",
     [](PanelState& s) {
       // The edge and governing values are changed together, so yield and lateral both see the
       // change. At point D, sigx = −200, sigy = 100 and tau = 40 give sqrt(40000 + 10000 + 20000
       // + 4800) = 273.5. The thickness UF of 1.16 exceeds 1 and is expected with the other code.
       s.panel.sigx2 = -200;
       s.panel.sigy3 = 100;
       s.panel.p1 = 0.2;
       s.buckling.SigxAbsMax2 = -200;
       s.buckling.SigyAbsMax = 100;
     },
     {"Yield, max in point: D:  UF = Sigjd/fyd = ", "273.5/308.7 = ", "0.89", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "0.200/0.505 = ", "0.40", " < 1.00", 2},
     {"Point: D:  Sigjd = 273.5 MPa  UF = tmin/t = ", "23.12/20.00 = ", "1.16", " < 1.00", 4},
     "",
     {0.885972581, 0.183946324, 0.396006095, 1.15610838}},
    {"StressAboveReference",
     [](PanelState& s) {
       // A stress above fyd gives a yield UF of 323.6/308.7 = 1.05. The thickness requirement
       // jumps to 2119.79 mm, yet nothing raises; raising starts only at equality (see
       // ThicknessRuleAtTheReferenceStressRaises).
       s.panel.sigx1 = -330;
       s.panel.p1 = 0.05;
       s.buckling.SigxAbsMax1 = -330;
     },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "323.6/308.7 = ", "1.05", " < 1.00", 4},
     {"Lateral: PL1 - UF = p/pRd = ", "0.050/0.424 = ", "0.12", " < 1.00", 2},
     {"Point: A:  Sigjd = 323.6 MPa  UF = tmin/t = ", "2119.79/20.00 = ", "105.99", " < 1.00", 4},
     "",
     {1.04819681, 0.117949626, 0.0497699228, 105.989624}},
    {"LowStressSquareField",
     [](PanelState& s) {
       // This is a square 3000 by 3000 PL2 under low stress, where lateral pressure governs at
       // 0.93 and the thickness UF reaches 0.97.
       SetStresses(s, -50, -50, 0, 0, 0);
       s.panel.s2 = 3000;
       s.width.s2Eff = 3000;
       s.panel.p1 = 0.1;
     },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "50.0/308.7 = ", "0.16", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "0.100/0.108 = ", "0.93", " < 1.00", 2},
     {"Point: B:  Sigjd = 50.0 MPa  UF = tmin/t = ", "19.49/20.00 = ", "0.97", " < 1.00", 2},
     "",
     {0.161971833, 0.0709888705, 0.926047603, 0.974587739}},
    {"WsdRedOnlyAboveOne",
     [](PanelState& s) {
       // The thickness ratio of 0.91 is above ufa = 0.8 but is compared with 1.00, so it keeps the
       // pass code.
       s.panel.safetyFormat = Wsd;
       s.panel.gm = 1.0f;
       s.panel.ufa = 0.8f;
       s.panel.p1 = 0.6;
     },
     {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 0.80", 2},
     {"Lateral: PL2 - UF = p/pR = ", "0.600/1.155 = ", "0.52", " < 0.80", 2},
     {"Point: B:  Sigj = 112.7 MPa  UF = tmin/t = ", "18.15/20.00 = ", "0.91", " < 1.00", 2},
     "",
     {0.317448667, 0.386707566, 0.519338327, 0.907701671}},
    {"Pl1RootEq52",
     [](PanelState& s) { s.buckling.SigxAbsMax1 = -420; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     // A negative resistance gives no usage factor.
     {"Lateral: PL1 - UF = p/pRd = ", "pRd (PL1) = -0.019 MPa is zero or negative: no usage factor", " - ", "", 4},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
     "Error:  Neg root for plate 1 , ref eq 5.2 ",
     {0.365065971, 1.54983598, 0.0298619537, 0.189751193}},
    {"Pl2RootEq52",
     [](PanelState& s) { s.buckling.SigxAbsMax2 = -420; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/0.935 = ", "0.03", " < 1.00", 2},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
     "Error:  Neg root for plate 2 , ref eq 5.2 ",
     {0.365065971, 0.0222356853, 0.0320921224, 0.189751193}},
    {"RootEq53",
     [](PanelState& s) { s.buckling.SigyAbsMax = -420; },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     // 0.15 green against a negative resistance read as a pass: both fields count.
     {"Lateral: PL2 - UF = p/pRd = ", "pRd (PL1) = -0.266 MPa is zero or negative: no usage factor", " - ", "", 4},
     {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
     "Error:  Neg root for plate 2 , ref eq 5.3 ",
     {0.365065971, 0.112956135, 0.153745849, 0.189751193}},
    {"AllStressesZero",
     [](PanelState& s) { SetStresses(s, 0, 0, 0, 0, 0); },
     {},
     {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.063 = ", "0.03", " < 1.00", 2},
     {"Point: B:  Sigjd = 0.0 MPa  UF = tmin/t = ", "3.45/20.00 = ", "0.17", " < 1.00", 2},
     "",
     {0, 0.0210251899, 0.0282255973, 0.172393352}},
    {"UsageEqualToLimit",
     [](PanelState& s) {
       // With fyd = 400/1 and sigx = −200 the UF is exactly 0.50. It equals ufa, which is not
       // above it, so the pass code is expected.
       s.panel.fyp = 400;
       s.panel.gm = 1;
       s.panel.ufa = 0.5f;
       SetStresses(s, -200, -200, 0, 0, 0);
       s.panel.p1 = 0;
     },
     {"Yield, max in point: A:  UF = Sigjd/fyd = ", "200.0/400.0 = ", "0.50", " < 0.50", 2},
     {},
     {"Primary structure: UF = tmin/t = ", "5.01/20.00 = ", "0.25", " < 0.50", 2},
     "",
     {0.5, 0, 0, 0.250250012}},
};

// The PanelTest base gives each row the New-file state in a "." locale before SetNewFileRecords
// overwrites the checked fields.
class PlateScantlingCases : public PanelTest, public ::testing::WithParamInterface<PlateCase> {};

// Order matters: the records come first and then the row's setup, so a setup only has to state its
// differences.
TEST_P(PlateScantlingCases, ReproducesTheLinesAndUsageFactors) {
  const PlateCase& k = GetParam();
  SetNewFileRecords(s);
  k.setup(s);
  CheckPlateScantling(s);

  ExpectLine(s.lines.plateYieldLine, k.yieldLine, "plateYieldLine");
  ExpectLine(s.lines.plateLateralLine, k.lateralLine, "plateLateralLine");
  ExpectLine(s.lines.plateThicknessLine, k.thicknessLine, "plateThicknessLine");
  // The note is the same in every row.
  EXPECT_EQ(s.lines.thicknessNote, "  Check in points A-D (see figure)");
  EXPECT_EQ(s.run.calcError, k.calcError);
  const ScantlingResults& r = s.scantling;
  ExpectUsage(r.UFpyield, k.uf.UFpyield, "UFpyield");
  ExpectUsage(r.UFlat1, k.uf.UFlat1, "UFlat1");
  ExpectUsage(r.UFlat2, k.uf.UFlat2, "UFlat2");
  // This also holds for the rows whose lateral line reports no usage factor.
  ExpectUsage(r.UFplat, std::max(k.uf.UFlat1, k.uf.UFlat2), "UFplat");
  ExpectUsage(r.UFt, k.uf.UFt, "UFt");
  // The copy must match bit for bit, not just within tolerance.
  EXPECT_EQ(r.UFtCopy, r.UFt);
}

TEST_F(PanelTest, PlateFixationGivesKpp) {
  SetNewFileRecords(s);
  // The same state is reused across iterations, so each call must recompute kpp from the current
  // fixation rather than keep the previous one.
  for (const auto& [fixation, kpp] : {std::pair{0.0f, 1.0f}, {1.0f, 0.5f}, {2.0f, 0.5f}}) {
    s.panel.plateFixation = fixation;
    CheckPlateScantling(s);
    EXPECT_EQ(s.panel.kpp, kpp) << "plateFixation " << fixation;
  }
}

// The plate check only sets calcError; the calculation clears it before.
TEST_F(PanelTest, PlateCheckKeepsAnEarlierCalculationError) {
  SetNewFileRecords(s);
  // The New-file records produce no negative root, so the check has no reason to write calcError.
  s.run.calcError = "earlier";
  CheckPlateScantling(s);
  EXPECT_EQ(s.run.calcError, "earlier");
}

// A von Mises stress equal to the reference stress leaves nothing to carry the
// pressure: the thickness rule divides by zero and must raise, not show inf.
TEST_F(PanelTest, ThicknessRuleAtTheReferenceStressRaises) {
  SetNewFileRecords(s);
  // fyd is built the same way, as 355/1.15 in double narrowed to float. The von Mises stress from
  // sigx = −fyd with no other stress then equals the reference stress exactly.
  const float fyd = static_cast<float>(static_cast<double>(s.panel.fyp) / s.panel.gm);
  SetStresses(s, -static_cast<double>(fyd), -fyd, 0, 0, 0);
  // Keeping the governing stresses at −100 leaves the lateral resistance positive, so the raise
  // can only come from the thickness rule. The yield line is already written by then, and UFt
  // stays 0.
  s.buckling.SigxAbsMax1 = -100;
  s.buckling.SigxAbsMax2 = -100;
  EXPECT_THROW(CheckPlateScantling(s), platform::RunError);
  EXPECT_TRUE(s.lines.plateYieldLine.present());
  EXPECT_FALSE(s.lines.plateThicknessLine.present());
  EXPECT_EQ(s.scantling.UFt, 0.0f);
}

// sigjp = fy makes the lateral resistance pRd zero: p/pRd must raise.
TEST_F(PanelTest, ZeroLateralResistanceRaises) {
  // With tau = 0, SigxAbsMax1 = −355 and SigyAbsMax = 0, sigjp equals fy = 355. PL1's pRd is then
  // zero, and the check raises before the lateral line or UFlat1 is written.
  SetNewFileRecords(s);
  s.panel.tau1 = 0;
  s.buckling.SigxAbsMax1 = -355;
  s.buckling.SigyAbsMax = 0;
  EXPECT_THROW(CheckPlateScantling(s), platform::RunError);
  EXPECT_FALSE(s.lines.plateLateralLine.present());
  EXPECT_EQ(s.scantling.UFlat1, 0.0);
}

// Values a user can type (the fields warn but keep them) that leave a divisor
// of zero: the check raises instead of writing inf or NaN.
TEST_F(PanelTest, PlateCheckRaisesAtZeroDivisors) {
  struct Limit {
    const char* what;
    void (*apply)(PanelState&);
  };
  const Limit limits[] = {
      {"fyp = 0", [](PanelState& st) { st.panel.fyp = 0; }},
      {"gm = 0", [](PanelState& st) { st.panel.gm = 0; }},
      {"t = 0", [](PanelState& st) { st.panel.t = 0; }},
      {"l = 0", [](PanelState& st) { st.panel.l = 0; }},
      {"fyp = 0, no pressure",
       [](PanelState& st) {
         // This also covers the "Primary structure" branch, which has no lateral pressure.
         st.panel.fyp = 0;
         st.panel.p1 = 0;
       }},
  };
  // Each entry restores the records first, so a change made by the previous entry does not carry
  // over. SCOPED_TRACE names the entry that fails.
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.what);
    SetNewFileRecords(s);
    limit.apply(s);
    EXPECT_THROW(CheckPlateScantling(s), platform::RunError);
    EXPECT_FALSE(s.lines.plateThicknessLine.present());
  }
}

// The row names become the test names, so each must be a valid and distinct identifier.
INSTANTIATE_TEST_SUITE_P(Plate, PlateScantlingCases, ::testing::ValuesIn(kPlateCases),
                         [](const ::testing::TestParamInfo<PlateCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace kiravel::testing
