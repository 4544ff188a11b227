// The first steps of a calculation on the New-file case, which with
// fy = 355 for the plate (the table gives 345 for its 20 mm) is the worked
// example of the effective widths and the plate buckling check:
// design stresses, effective widths, plate buckling, effective section and
// the buckling strengths, on the L 200x90x9x12 from the shipped table.

#include <gtest/gtest.h>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

class NewFileChain : public testing::PanelTest {
 protected:
  void RunFirstSteps() {
    s.panel.fyp = 355;
    ComputePanelDesignStresses(s);
    ComputeStiffenerEffectiveWidths(s);
    SetYieldPlateWidth(s);
    CheckPlateBuckling(s);
    ComputeStiffenerEffectiveSection(s);
  }
};

TEST_F(NewFileChain, WorkedExamples) {
  RunFirstSteps();

  EXPECT_NEAR(s.buckling.Sigxsd, -100, 1e-12);
  EXPECT_NEAR(s.buckling.smean, 650, 1e-12);
  EXPECT_NEAR(s.width.se, 628.37, 5e-3);
  EXPECT_NEAR(s.width.Cx2, 0.9382, 5e-5);
  EXPECT_NEAR(s.width.SigyR1, 198.01, 5e-3);
  EXPECT_NEAR(s.width.SigyR2, 169.95, 5e-3);
  EXPECT_TRUE(s.run.calcError.empty());
  EXPECT_EQ(s.yield.leYield, 650);

  EXPECT_NEAR(s.buckling.UFp1, 0.1776, 5e-5);
  EXPECT_EQ(s.lines.pl1BucklingLine.text, "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ");
  EXPECT_EQ(s.lines.pl1BucklingLine.valueText, "-30.0/(0.98*172.2) = ");
  EXPECT_EQ(s.lines.pl1BucklingLine.ratioText, "0.18");
  EXPECT_EQ(s.lines.pl1BucklingLine.reference, " < 1.00  (Ch 7.4)");
  EXPECT_EQ(s.lines.pl1BucklingLine.colour, Green);
  EXPECT_NEAR(s.buckling.Taucrg, 78.80, 5e-3);
  EXPECT_NEAR(s.buckling.Taucrl, 993.5, 5e-2);
  EXPECT_NEAR(s.buckling.TauRd, 178.23, 5e-3);

  // The effective section of the default L: proportions and the figure radius.
  EXPECT_EQ(s.stiffener.r, 18);
  EXPECT_EQ(s.proportions.webCheckText, "Web: hw = 188.0 <= 307.5");
  EXPECT_EQ(s.proportions.flangeCheckText, "Flange: c = 81.0 <= 146.5");
  EXPECT_EQ(s.buckling.zstar, 0);
  EXPECT_GT(s.section.Ie, s.stiffener.Iy);

  // The strengths, once the stiffener check has set the buckling length.
  s.buckling.Lk = s.panel.l;
  ComputeStiffenerBucklingStrengths(s);
  EXPECT_GT(s.buckling.fks, 0);
  EXPECT_LE(s.buckling.fks, s.panel.fys);
  EXPECT_LE(s.buckling.fkp, s.panel.fys);
}

}  // namespace
}  // namespace kiravel

namespace kiravel {
namespace {

// An input that every check divides by, kept after its field's warning or read
// from a file, stopped the calculation with "Division by zero" (or, for a
// negative one, gave negative resistances): the failure names the input. A
// value that no check divides by wrongly but the window's field refuses is
// not calculated: the failure names the field as the batch does.
TEST_F(NewFileChain, InputThatEveryCheckDividesByIsNamed) {
  struct Case {
    const char* name;
    void (*set)(PanelCase&);
    const char* line;
    // A value that the window's field refuses is not calculated: no error
    // passes on, the failure names the field as the batch does.
    bool refused = false;
  };
  const Case cases[] = {
      {"t 0", [](PanelCase& c) { c.t = 0; }, "the plate thickness t = 0.0 mm is zero or negative"},
      {"E 0", [](PanelCase& c) { c.e = 0; }, "the E-modulus E = 0 MPa is zero or negative"},
      {"gm 0", [](PanelCase& c) { c.gm = 0; }, "the material factor gm = 0.00 is zero or negative"},
      {"gm -1", [](PanelCase& c) { c.gm = -1; }, "the material factor gm = -1.00 is zero or negative"},
      {"gm 3", [](PanelCase& c) { c.gm = 3; }, "Calc Error, input out of range: Materialfactor", true},
      {"UF 0", [](PanelCase& c) { c.ufa = 0; }, "Calc Error, input out of range: Allow/Basic Usage Factor", true},
      {"tau above fy/sqrt(3)", [](PanelCase& c) { c.tau1 = 300; },
       "the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa"},
      // Its magnitude lies above the capacity ("Tau = -300.0 MPa is above" said less).
      {"tau below -fy/sqrt(3)", [](PanelCase& c) { c.tau1 = -300; },
       "the shear stress |Tau| = 300.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa"},
      {"t -0.04", [](PanelCase& c) { c.t = -0.04; }, "the plate thickness t = -0.04 mm is zero or negative"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PanelState t = s;
    k.set(t.panel);
    if (k.refused) {
      EXPECT_NO_THROW(RecalculatePanel(t));
    } else {
      EXPECT_THROW(RecalculatePanel(t), platform::NamedCause);
    }
    EXPECT_EQ(t.run.lastCalculation.FailureLine(), std::string(shell::kCalculationFailedLead) + k.line);
  }
}

}  // namespace
}  // namespace kiravel
