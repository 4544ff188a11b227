// The New-file state: every default written over a used case, the members
// that it leaves alone, and the plate fixation's kpp.

#include <gtest/gtest.h>

#include <string>

#include "shell/number_parsing.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel_engine/panel_fixture.h"

namespace kiravel {
namespace {

// A case that differs from the New-file case in every member.
void Scramble(PanelState& s) {
  // Writes a value into each listed member of the panel case, the stiffener profile and the run
  // state that none of the expected defaults uses. A default that NewFileDefaults fails to write
  // then shows up as the scrambled value, and cannot pass because a freshly constructed member
  // happens to match.
  PanelCase& c = s.panel;
  c.proj = "Deck";
  c.ident = "Frame 12";
  c.fypMatIndex = 5;
  c.fysMatIndex = 6;
  c.e = 1;
  c.gm = 2;
  c.ufa = 3;
  c.safetyFormat = Wsd;
  c.supportCondition = Sniped;
  c.contUserValues = UserValues;
  c.snipedUserValues = UserValues;
  c.optimizeZstar = 1;
  c.considerShear = 1;
  c.stiffnessControl = 1;
  c.webStiffenerDirection = Longitudinal;
  c.plateFixation = 1;
  c.kpp = 0.5f;
  // Each chained assignment sets every member in the chain to 7. No default checked below is 7:
  // the loads are -100, -30, 40 and 0.03, and the lengths are 3000, 600, 700, 1200 and 20.
  c.sigx1 = c.sigy1 = c.p1 = 7;
  c.sigx2 = c.sigy3 = c.tau1 = 7;
  c.t = c.l = c.s1 = c.s2 = c.s1s2 = 7;
  c.lt = c.lg = 7;
  c.lkc = c.lks = c.mcs = 7;
  c.mcf = c.msf = 7;
  c.stiffenerType = section::IBuiltUp;
  c.stiffenerLRow = c.stiffenerTRow = c.stiffenerFbRow = c.stiffenerBfRow = 7;
  // Loops over pointers to the six built-up dimension sets, so each set gets all five fields at 7.
  // This includes fields that the default test never reads back, such as the flat bar's B.
  for (BuiltUpDims* d : {&c.stiffenerLbDims, &c.stiffenerTbDims, &c.stiffenerFbDims, &c.stiffenerRhsDims,
                         &c.stiffenerUspDims, &c.stiffenerIbDims}) {
    *d = {7, 7, 7, 7, 7};
  }
  s.stiffener.H = s.stiffener.B = s.stiffener.tw = s.stiffener.tf = 7;
  s.stiffener.a = s.stiffener.c = s.stiffener.r = 7;
  s.stiffener.tGov = 7;
  RunState& r = s.run;
  // Run-state fields. A brandColour of 0 still differs from the expected default, so it is
  // overwritten like the rest.
  r.currentFile = "/cases/deck.kirv";
  r.figureMode = ToScale;
  r.checkMode = BucklingAndYield;
  r.reportKind = PlateStiffenerCapacityCurves;
  r.inclDeformation = 1;
  r.calcError = "warning";
  r.brandColour = 0;
}

// Checks all five fields of one built-up dimension set. The name is streamed into each failure
// message, so a mismatch says which of the sets is wrong.
void ExpectDims(const BuiltUpDims& d, double H, double B, double tw, double tf, double a, const char* name) {
  EXPECT_EQ(d.H, H) << name;
  EXPECT_EQ(d.B, B) << name;
  EXPECT_EQ(d.tw, tw) << name;
  EXPECT_EQ(d.tf, tf) << name;
  EXPECT_EQ(d.a, a) << name;
}

// Scrambles a fresh state before applying the defaults, so each expectation proves the value was
// written by NewFileDefaults and did not just survive construction.
TEST(NewFileDefaults, WritesEveryDefaultOverAUsedCase) {
  PanelState s;
  Scramble(s);
  NewFileDefaults(s);
  const PanelCase& c = s.panel;

  EXPECT_EQ(c.proj, "Project");
  EXPECT_EQ(c.ident, "Test");
  EXPECT_EQ(c.fypMatIndex, 2);
  EXPECT_EQ(c.fysMatIndex, 2);
  // EXPECT_EQ compares floats exactly, so 210000.0f passes only if the stored value equals that
  // float bit for bit.
  EXPECT_EQ(c.e, 210000.0f);
  // LRFD with a material factor of 1.15 and an allowable usage factor of 1.0.
  EXPECT_EQ(c.safetyFormat, Lrfd);
  EXPECT_EQ(c.gm, 1.15f);
  EXPECT_EQ(c.ufa, 1.0f);
  // A continuous stiffener, recommended values on both tabs.
  EXPECT_EQ(c.supportCondition, Continuous);
  EXPECT_EQ(c.contUserValues, Recommended);
  EXPECT_EQ(c.snipedUserValues, Recommended);
  EXPECT_EQ(c.lkc, 3000);
  EXPECT_EQ(c.mcs, 12);
  EXPECT_EQ(c.mcf, 24.0f);
  EXPECT_EQ(c.lks, 3000);
  EXPECT_EQ(c.msf, 8.0f);
  // Options off, transverse web stiffener, clamped plate.
  EXPECT_EQ(c.optimizeZstar, 0);
  EXPECT_EQ(c.considerShear, 0);
  EXPECT_EQ(c.stiffnessControl, 0);
  EXPECT_EQ(c.webStiffenerDirection, Transverse);
  // A plateFixation of 0 with a kpp of 1.0 is the same pair that the parameterised fixation test
  // below expects from a recalculation.
  EXPECT_EQ(c.plateFixation, 0.0f);
  EXPECT_EQ(c.kpp, 1.0f);
  // Geometry and loads.
  EXPECT_EQ(c.l, 3000);
  EXPECT_EQ(c.lt, 3000.0f);
  EXPECT_EQ(c.s1, 600);
  EXPECT_EQ(c.s2, 700);
  EXPECT_EQ(c.s1s2, 1200);
  EXPECT_EQ(c.lg, 3000.0f);
  EXPECT_EQ(c.t, 20);
  EXPECT_EQ(c.sigx1, -100);
  EXPECT_EQ(c.sigx2, -100.0f);
  EXPECT_EQ(c.sigy1, -30);
  EXPECT_EQ(c.sigy3, -30.0f);
  EXPECT_EQ(c.tau1, 40.0f);
  // Compared against the double literal 0.03. The pressure test below shows why a float-typed
  // value would not match.
  EXPECT_EQ(c.p1, 0.03);
  // The L from the table, row 0; bulb flat row 10.
  EXPECT_EQ(c.stiffenerType, section::LTable);
  EXPECT_EQ(c.stiffenerLRow, 0);
  EXPECT_EQ(c.stiffenerTRow, 0);
  EXPECT_EQ(c.stiffenerFbRow, 0);
  EXPECT_EQ(c.stiffenerBfRow, 10);
  ExpectDims(c.stiffenerLbDims, 200, 90, 9, 12, 0, "Lb");
  ExpectDims(c.stiffenerTbDims, 200, 90, 9, 12, 0, "Tb");
  // For the flat bar only H and tw are checked, for the rectangular hollow section H, B and tw,
  // and for Usp those three plus a of 50. Their other fields are not asserted and may still hold
  // the scrambled 7.
  EXPECT_EQ(c.stiffenerFbDims.H, 200);
  EXPECT_EQ(c.stiffenerFbDims.tw, 9);
  EXPECT_EQ(c.stiffenerRhsDims.H, 200);
  EXPECT_EQ(c.stiffenerRhsDims.B, 90);
  EXPECT_EQ(c.stiffenerRhsDims.tw, 9);
  EXPECT_EQ(c.stiffenerUspDims.H, 200);
  EXPECT_EQ(c.stiffenerUspDims.B, 90);
  EXPECT_EQ(c.stiffenerUspDims.tw, 9);
  EXPECT_EQ(c.stiffenerUspDims.a, 50);
  ExpectDims(c.stiffenerIbDims, 200, 90, 9, 12, 0, "Ib");

  const StiffenerProfile& p = s.stiffener;
  EXPECT_EQ(p.H, 200);
  EXPECT_EQ(p.B, 90);
  EXPECT_EQ(p.tw, 9);
  EXPECT_EQ(p.tf, 12);
  EXPECT_EQ(p.a, 0);
  EXPECT_EQ(p.c, 50);
  EXPECT_EQ(p.r, 10);
  EXPECT_EQ(p.tGov, 12.0f);

  const RunState& r = s.run;
  EXPECT_EQ(r.currentFile, "New File");
  EXPECT_EQ(r.figureMode, StoredPicture);
  EXPECT_EQ(r.checkMode, Buckling);
  EXPECT_EQ(r.reportKind, BucklingReport);
  EXPECT_EQ(r.inclDeformation, 0);
  EXPECT_EQ(r.calcError, "");
  EXPECT_EQ(r.brandColour, 0x005598u);  // RGB (0, 85, 152)
}

// Sets members that a New file must keep: both yield strengths, the two folders, the decimal
// probe, one result line's text and one buckling result. After NewFileDefaults each is read back
// unchanged.
TEST(NewFileDefaults, LeavesTheYieldStrengthsTheFoldersAndTheResultsAlone) {
  PanelState s;
  s.panel.fyp = 315;
  s.panel.fys = 275;
  s.run.appPath = "/opt/kiravel";
  s.run.lastDir = "/cases";
  s.run.decimalProbe = -1;
  s.lines.uf1sLine.text = "UF1s";
  s.buckling.UF1s = 0.87;
  NewFileDefaults(s);
  EXPECT_EQ(s.panel.fyp, 315.0f);
  EXPECT_EQ(s.panel.fys, 275.0f);
  EXPECT_EQ(s.run.appPath, "/opt/kiravel");
  EXPECT_EQ(s.run.lastDir, "/cases");
  EXPECT_EQ(s.run.decimalProbe, -1);
  EXPECT_EQ(s.lines.uf1sLine.text, "UF1s");
  EXPECT_EQ(s.buckling.UF1s, 0.87);
}

// The nearest float to 0.03 differs from the nearest double. Parsing the typed text into a float
// and widening it therefore gives a value unequal to 0.03. The pair of checks shows the default is
// assigned as a double and not routed through the number parser.
TEST(NewFileDefaults, DefaultPressureIsTheDoubleNotTheTypedSingle) {
  PanelState s;
  NewFileDefaults(s);
  std::string typed = "0.03";
  const float parsed = shell::ParseNumber(typed, 0);
  EXPECT_EQ(s.panel.p1, 0.03);
  EXPECT_NE(s.panel.p1, static_cast<double>(parsed));
}

// Joins the PanelTest fixture, which supplies the state s, with a parameter pair of
// (plateFixation, expected kpp).
class PlateFixationTest : public testing::PanelTest,
                          public ::testing::WithParamInterface<std::pair<float, float>> {};

// After RecalculatePanel, a fixation of exactly 0 gives kpp 1.0. Every other tested value gives
// 0.5, whether it is 1, a fraction such as 0.37 or a negative such as -1.
TEST_P(PlateFixationTest, AnyNonZeroFixationIsSimplySupported) {
  s.panel.plateFixation = GetParam().first;
  RecalculatePanel(s);
  EXPECT_EQ(s.panel.kpp, GetParam().second) << "plateFixation " << GetParam().first;
}

// One zero case and three nonzero cases, covering one, a fraction and a negative.
INSTANTIATE_TEST_SUITE_P(Values, PlateFixationTest,
                         ::testing::Values(std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.5f},
                                           std::pair{0.37f, 0.5f}, std::pair{-1.0f, 0.5f}));

}  // namespace
}  // namespace kiravel
