// Plate scantling: yield at the points A-D, lateral pressure on PL1 and PL2
// and the plate thickness requirement, LRFD and WSD. The cases start from the
// New-file case with its design stresses and free widths set by hand.

#include <gtest/gtest.h>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/run_error.h"
#include "result_line_expect.h"

namespace kiravel::testing {
namespace {

// The New-file case as the steps before the plate check leave it.
void SetNewFileRecords(PanelState& s) {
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
  c.plateFixation = 0;
  s.buckling.SigxAbsMax1 = -100;
  s.buckling.SigxAbsMax2 = -100;
  s.buckling.SigyAbsMax = -30;
  s.width.s1Eff = 600;
  s.width.s2Eff = 700;
}

// Sets the edge stresses and the design stresses that follow from them when
// both plate fields carry the same stresses.
void SetStresses(PanelState& s, double sigx1, float sigx2, double sigy1, float sigy3, float tau) {
  PanelCase& c = s.panel;
  c.sigx1 = sigx1;
  c.sigx2 = sigx2;
  c.sigy1 = sigy1;
  c.sigy3 = sigy3;
  c.tau1 = tau;
  s.buckling.SigxAbsMax1 = sigx1;
  s.buckling.SigxAbsMax2 = sigx2;
  s.buckling.SigyAbsMax = std::abs(sigy1) > std::abs(sigy3) ? static_cast<float>(sigy1) : sigy3;
}

struct PlateCase {
  const char* name;
  void (*setup)(PanelState&);
  ExpectedLine yieldLine;
  ExpectedLine lateralLine;
  ExpectedLine thicknessLine;
  const char* calcError;
  double UFpyield, UFlat1, UFlat2, UFt;
};

const PlateCase kPlateCases[] = {
  {"NewFileLrfd",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling;  },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.005 = ", "0.03", " < 1.00", 2},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
   "", 0.365065971, 0.0222356853, 0.0298619537, 0.189751193},
  {"NewFileWsd",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.safetyFormat = Wsd; c.gm = 1.0f; c.ufa = 0.8f; },
   {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 0.80", 2},
   {"Lateral: PL2 - UF = p/pR = ", "0.030/1.155 = ", "0.03", " < 0.80", 2},
   {"Point: B:  Sigj = 112.7 MPa  UF = tmin/t = ", "4.06/20.00 = ", "0.20", " < 1.00", 2},
   "", 0.317448667, 0.0193353783, 0.0259669164, 0.20296827},
  {"NoPressureLrfd",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.p1 = 0; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {},
   {"Primary structure: UF = tmin/t = ", "5.70/20.00 = ", "0.28", " < 1.00", 2},
   "", 0.365065971, 0, 0, 0.284864813},
  {"NoPressureWsd",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.p1 = 0; c.safetyFormat = Wsd; c.gm = 1.0f; },
   {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 1.00", 2},
   {},
   {"Primary structure: UF = tmin/t = ", "5.68/20.00 = ", "0.28", " < 1.00", 2},
   "", 0.317448667, 0, 0, 0.284213901},
  {"SuctionLrfd",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.p1 = -0.03; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "-0.030/1.005 = ", "0.03", " < 1.00", 2},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
   "", 0.365065971, 0.0222356853, 0.0298619537, 0.189751193},
  {"SimplySupported",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.plateFixation = 1; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.005 = ", "0.03", " < 1.00", 2},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "5.37/20.00 = ", "0.27", " < 1.00", 2},
   "", 0.365065971, 0.0222356853, 0.0298619537, 0.268348724},
  {"PointDGoverns",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.sigx2 = -200; c.sigy3 = 100; c.p1 = 0.2; b.SigxAbsMax2 = -200; b.SigyAbsMax = 100; },
   {"Yield, max in point: D:  UF = Sigjd/fyd = ", "273.5/308.7 = ", "0.89", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.200/0.505 = ", "0.40", " < 1.00", 2},
   {"Point: D:  Sigjd = 273.5 MPa  UF = tmin/t = ", "23.12/20.00 = ", "1.16", " < 1.00", 4},
   "", 0.885972581, 0.183946324, 0.396006095, 1.15610838},
  {"StressAboveReference",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.sigx1 = -330; c.p1 = 0.05; b.SigxAbsMax1 = -330; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "323.6/308.7 = ", "1.05", " < 1.00", 4},
   {"Lateral: PL1 - UF = p/pRd = ", "0.050/0.424 = ", "0.12", " < 1.00", 2},
   {"Point: A:  Sigjd = 323.6 MPa  UF = tmin/t = ", "2119.79/20.00 = ", "105.99", " < 1.00", 4},
   "", 1.04819681, 0.117949626, 0.0497699228, 105.989624},
  {"LowStressSquareField",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; SetStresses(s, -50, -50, 0, 0, 0); c.s2 = 3000; s.width.s2Eff = 3000; c.p1 = 0.1; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "50.0/308.7 = ", "0.16", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.100/0.108 = ", "0.93", " < 1.00", 2},
   {"Point: B:  Sigjd = 50.0 MPa  UF = tmin/t = ", "19.49/20.00 = ", "0.97", " < 1.00", 2},
   "", 0.161971833, 0.0709888705, 0.926047603, 0.974587739},
  {"WsdRedOnlyAboveOne",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.safetyFormat = Wsd; c.gm = 1.0f; c.ufa = 0.8f; c.p1 = 0.6; },
   {"Yield, max in point: A:  UF = Sigj/fy = ", "112.7/355.0 = ", "0.32", " < 0.80", 2},
   {"Lateral: PL2 - UF = p/pR = ", "0.600/1.155 = ", "0.52", " < 0.80", 2},
   {"Point: B:  Sigj = 112.7 MPa  UF = tmin/t = ", "18.15/20.00 = ", "0.91", " < 1.00", 2},
   "", 0.317448667, 0.386707566, 0.519338327, 0.907701671},
  {"Pl1RootEq52",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; b.SigxAbsMax1 = -420; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL1 - UF = p/pRd = ", "0.030/-0.019 = ", "1.55", " < 1.00", 4},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
   "Error:  Neg root for plate 1 , ref eq 5.2 ", 0.365065971, 1.54983598, 0.0298619537, 0.189751193},
  {"Pl2RootEq52",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; b.SigxAbsMax2 = -420; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.030/0.935 = ", "0.03", " < 1.00", 2},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
   "Error:  Neg root for plate 2 , ref eq 5.2 ", 0.365065971, 0.0222356853, 0.0320921224, 0.189751193},
  {"RootEq53",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; b.SigyAbsMax = -420; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
   {"Lateral: PL2 - UF = p/pRd = ", "0.030/-0.195 = ", "0.15", " < 1.00", 2},
   {"Point: B:  Sigjd = 112.7 MPa  UF = tmin/t = ", "3.80/20.00 = ", "0.19", " < 1.00", 2},
   "Error:  Neg root for plate 2 , ref eq 5.3 ", 0.365065971, 0.112956135, 0.153745849, 0.189751193},
  {"AllStressesZero",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; SetStresses(s, 0, 0, 0, 0, 0); },
   {},
   {"Lateral: PL2 - UF = p/pRd = ", "0.030/1.063 = ", "0.03", " < 1.00", 2},
   {"Point: B:  Sigjd = 0.0 MPa  UF = tmin/t = ", "3.45/20.00 = ", "0.17", " < 1.00", 2},
   "", 0, 0.0210251899, 0.0282255973, 0.172393352},
  {"UsageEqualToLimit",
   [](PanelState& s) { [[maybe_unused]] PanelCase& c = s.panel; [[maybe_unused]] BucklingResults& b = s.buckling; c.fyp = 400; c.gm = 1; c.ufa = 0.5f; SetStresses(s, -200, -200, 0, 0, 0); c.p1 = 0; },
   {"Yield, max in point: A:  UF = Sigjd/fyd = ", "200.0/400.0 = ", "0.50", " < 0.50", 2},
   {},
   {"Primary structure: UF = tmin/t = ", "5.01/20.00 = ", "0.25", " < 0.50", 2},
   "", 0.5, 0, 0, 0.250250012},
};

class PlateScantlingCases : public PanelTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(PlateScantlingCases, ReproducesTheLinesAndUsageFactors) {
  const PlateCase& k = GetParam();
  SetNewFileRecords(s);
  k.setup(s);
  CheckPlateScantling(s);

  ExpectLine(s.lines.plateYieldLine, k.yieldLine, "plateYieldLine");
  ExpectLine(s.lines.plateLateralLine, k.lateralLine, "plateLateralLine");
  ExpectLine(s.lines.plateThicknessLine, k.thicknessLine, "plateThicknessLine");
  EXPECT_EQ(s.lines.thicknessNote, "  Check in points A-D (see figure)");
  EXPECT_EQ(s.run.calcError, k.calcError);
  const ScantlingResults& r = s.scantling;
  ExpectUsage(r.UFpyield, k.UFpyield, "UFpyield");
  ExpectUsage(r.UFlat1, k.UFlat1, "UFlat1");
  ExpectUsage(r.UFlat2, k.UFlat2, "UFlat2");
  ExpectUsage(r.UFplat, std::max(k.UFlat1, k.UFlat2), "UFplat");
  ExpectUsage(r.UFt, k.UFt, "UFt");
  EXPECT_EQ(r.UFtCopy, r.UFt);
}

INSTANTIATE_TEST_SUITE_P(Plate, PlateScantlingCases, ::testing::ValuesIn(kPlateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiravel::testing
