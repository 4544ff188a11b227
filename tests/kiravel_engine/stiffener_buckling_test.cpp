// The stiffener buckling check (Ch 7.2 - 7.8): buckling length and the
// recommended values, the forces and the equivalent pressure p0, the choice of
// the interaction family, the shear line, the deflection line, and the
// run-time errors at the limits of the input.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/stiffener_equations.h"
#include "panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "result_line_expect.h"
#include "stiffener_test_support.h"

namespace kiravel {
namespace {

using testing::ExpectCleanStiffenerResults;
using testing::ExpectLine;
using testing::RecordingView;
using testing::RunChainToSection;

// ---- The equations as pure functions ----

TEST(StiffenerEquations, RecommendedBucklingLength) {
  struct Case {
    double psd;
    float pf;
    float lk;
  };
  const Case cases[] = {
      {0.03, 0.3f, 2850},   // l (1 - 0.05)
      {-0.03, 0.3f, 2850},  // the pressure's side does not matter
      {0, 0.3f, 3000},
      {0.3, 0.3f, 1500},  // |psd| = pf: floored at 0.5 l
      {0.9, 0.3f, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psd);
    EXPECT_NEAR(stiffener::RecommendedBucklingLength(3000, c.psd, c.pf), c.lk, 1e-3);
  }
  EXPECT_THROW(stiffener::RecommendedBucklingLength(3000, 0.03, 0), platform::RunError);
}

TEST(StiffenerEquations, KcOfAPlateField) {
  EXPECT_NEAR(stiffener::PlateFieldKc(2.4e7, 20, 600), 16.900, 5e-4);
}

TEST(StiffenerEquations, EquivalentLateralPressure) {
  struct Case {
    const char* name;
    double gov;
    double other;
    double p01;
    double p0;
  };
  // c01 = 0.1, c02 = 0.12, s1 = 600, s2 = 700, smean = 650.
  const Case cases[] = {
      {"uniform compression, psi = 1", -30, -30, 3.0, 3.323},
      {"psi = -0.75", -40, 30, 1.2, (600 * 1.2 / 2 + 700 * 1.44 / 2) / 650},
      {"psi = -1.5", -40, 60, 0, 0},
      {"both ends in tension", 40, 20, 0, 0},
      {"no transverse stress", 0, 0, 0, 0},
      {"governing end stress 0", 0, 20, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const stiffener::EquivalentPressure p =
        stiffener::EquivalentLateralPressure(c.gov, c.other, 0.1, 0.12, 600, 700, 650);
    EXPECT_NEAR(p.p01, c.p01, 1e-9);
    EXPECT_NEAR(p.p0, c.p0, 5e-4);
  }
  const stiffener::EquivalentPressure uniform =
      stiffener::EquivalentLateralPressure(-30, -30, 0.1, 0.12, 600, 700, 650);
  EXPECT_NEAR(uniform.p02, 3.6, 1e-6);
}

TEST(StiffenerEquations, Deflection) {
  EXPECT_NEAR(stiffener::StiffenerDeflection(0.03, 650, 3000, 210000, 2.0e7, false), 0.979, 5e-4);
  EXPECT_NEAR(stiffener::StiffenerDeflection(0.03, 650, 3000, 210000, 2.0e7, true), 4.897, 5e-4);
  EXPECT_NEAR(stiffener::StiffenerDeflection(-0.03, 650, 3000, 210000, 2.0e7, false), 0.979, 5e-4);
}

// ---- The check on the New-file case ----

class StiffenerBuckling : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    s.view = &view;
  }
  // The calculation up to the effective section, then the check.
  void Check() {
    RunChainToSection(s);
    CheckStiffenerBuckling(s);
  }
  RecordingView view;
};

// With the New-file inputs (sigx = -100 everywhere, As = 2772 mm2) the axial
// force is the plate's 100 * 650 * 20 N, plus the stiffener's share when it is
// continuous; a sniped stiffener's own area carries nothing.
TEST_F(StiffenerBuckling, AxialForceBySupportCondition) {
  struct Case {
    int16_t support;
    double nsd;
  };
  for (const Case& c : {Case{Continuous, 1577.2}, Case{Sniped, 1300.0}}) {
    SCOPED_TRACE(c.support);
    s.panel.supportCondition = c.support;
    Check();
    EXPECT_NEAR(s.buckling.NSd, c.nsd, 1e-9);
    EXPECT_EQ(s.buckling.Tautf, 0);
    ExpectCleanStiffenerResults(s);
  }
}

// Recommended values are written back into the case and its text boxes for
// both support conditions, whichever is checked; typed values stay as typed.
// The section moduli are set so that pf = 0.3 MPa, giving lkRec = 2850 mm.
TEST_F(StiffenerBuckling, BucklingLengthAndRecommendedValues) {
  struct Case {
    const char* name;
    int16_t support;
    int16_t contUser;
    int16_t snipedUser;
    double psd;
    double lk;
    const char* ilkc;  // null: not shown
    const char* ilks;
  };
  const Case cases[] = {
      {"continuous, recommended", Continuous, 0, 0, 0.03, 2850, "2850", "3000"},
      {"sniped, recommended", Sniped, 0, 0, 0.03, 3000, "2850", "3000"},
      {"continuous, typed", Continuous, 1, 0, 0.03, 2500, nullptr, "3000"},
      {"sniped, typed", Sniped, 0, 1, 0.03, 2000, "2850", nullptr},
      {"pressure above pf", Continuous, 0, 0, 0.45, 1500, "1500", "3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.texts.clear();
    PanelCase& p = s.panel;
    p.supportCondition = c.support;
    p.contUserValues = c.contUser;
    p.snipedUserValues = c.snipedUser;
    p.lkc = 2500;
    p.mcf = 20;
    p.mcs = 10;
    p.lks = 2000;
    p.msf = 10;
    RunChainToSection(s);
    p.p1 = c.psd;
    const double w = 0.3 * s.buckling.smean * p.gm * p.l * p.l / (12 * p.fys);
    s.section.Wep2 = w;
    s.section.Wes2 = w * 1.5;
    CheckStiffenerBuckling(s);

    EXPECT_NEAR(s.buckling.pf, 0.3, 1e-6);
    EXPECT_EQ(s.buckling.Lk, c.lk);
    if (c.ilkc != nullptr) {
      EXPECT_EQ(view.texts["ilkc"], c.ilkc);
      EXPECT_EQ(view.texts["imcf"], "24.0");
      EXPECT_EQ(view.texts["imcs"], "12.0");
      EXPECT_EQ(p.mcf, 24.0f);
      EXPECT_EQ(p.mcs, 12);
    } else {
      EXPECT_FALSE(view.Shown("ilkc") || view.Shown("imcf") || view.Shown("imcs"));
      EXPECT_EQ(p.lkc, 2500);
      EXPECT_EQ(p.mcf, 20);
      EXPECT_EQ(p.mcs, 10);
    }
    if (c.ilks != nullptr) {
      EXPECT_EQ(view.texts["ilks"], c.ilks);
      EXPECT_EQ(view.texts["imsf"], "8.0");
      EXPECT_EQ(p.lks, 3000);
      EXPECT_EQ(p.msf, 8.0f);
    } else {
      EXPECT_FALSE(view.Shown("ilks") || view.Shown("imsf"));
      EXPECT_EQ(p.lks, 2000);
      EXPECT_EQ(p.msf, 10);
    }
  }
}

// Both transverse end stresses tensile, or none: p0 = 0 and both design
// pressures equal psd.
TEST_F(StiffenerBuckling, TransverseStressesWithoutEquivalentPressure) {
  struct Case {
    double sigy1;
    float sigy3;
  };
  for (const Case& c : {Case{20, 40}, Case{0, 0}}) {
    SCOPED_TRACE(c.sigy1);
    s.panel.sigy1 = c.sigy1;
    s.panel.sigy3 = c.sigy3;
    Check();
    EXPECT_EQ(s.buckling.p0, 0);
    EXPECT_EQ(s.buckling.pSdmax, s.panel.p1);
    EXPECT_EQ(s.buckling.pSdmin, static_cast<float>(s.panel.p1));
  }
}

struct FamilyCase {
  const char* name;
  int16_t support;
  double psd;
  double sigy;  // both end values
  // clause of uf1sLine (null: empty), uf1pLine, uf2sLine, uf2pLine
  const char* clauses[4];
};

// Which family stands: the plate side when only pSdmax > 0, the stiffener
// side when only pSdmin < 0, and the stiffener side when neither pressure
// acts.
TEST_F(StiffenerBuckling, InteractionFamilyByPressure) {
  const FamilyCase cases[] = {
      {"continuous, pressure on the plate side", Continuous, 0.2, 0,
       {" (Eq 7.50)", " (Eq 7.51)", " (Eq 7.52)", " (Eq 7.53)"}},
      {"continuous, pressure on the stiffener side", Continuous, -0.2, 0,
       {" (Eq 7.54)", " (Eq 7.55)", " (Eq 7.56)", " (Eq 7.57)"}},
      {"continuous, no pressure", Continuous, 0, 0,
       {" (Eq 7.54)", " (Eq 7.55)", " (Eq 7.56)", " (Eq 7.57)"}},
      {"sniped, pressure on the plate side", Sniped, 0.2, 0,
       {nullptr, nullptr, " (Eq 7.59)", " (Eq 7.60)"}},
      {"sniped, pressure on the stiffener side", Sniped, -0.2, 0,
       {nullptr, nullptr, " (Eq 7.61)", " (Eq 7.62)"}},
      // No moment and NSd*z* > 0 (z* = zp for a sniped stiffener).
      {"sniped, no pressure", Sniped, 0, 0, {nullptr, nullptr, " (Eq 7.63)", " (Eq 7.64)"}},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.panel.supportCondition = c.support;
    s.panel.p1 = c.psd;
    s.panel.sigy1 = c.sigy;
    s.panel.sigy3 = static_cast<float>(c.sigy);
    Check();
    const ResultLine* lines[] = {&s.lines.uf1sLine, &s.lines.uf1pLine, &s.lines.uf2sLine,
                                 &s.lines.uf2pLine};
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE(j);
      if (c.clauses[j] == nullptr) {
        EXPECT_FALSE(lines[j]->present());
      } else {
        const std::string& ref = lines[j]->reference;
        ASSERT_GE(ref.size(), 10u);
        EXPECT_EQ(ref.substr(ref.size() - 10), c.clauses[j]);
      }
    }
    const BucklingResults& b = s.buckling;
    if (c.support == Sniped) {
      EXPECT_EQ(b.UF1s, -2);
      EXPECT_EQ(b.UF1p, -2);
      EXPECT_EQ(b.ufInteractionMax, b.UF2s > b.UF2p ? b.UF2s : b.UF2p);
    }
    EXPECT_EQ(b.ufStiffener, b.ufInteractionMax);
    ExpectCleanStiffenerResults(s);
  }
}

// psd = 0 with p0 > 0: both families run and the one with the larger largest
// usage factor stands.
TEST_F(StiffenerBuckling, BothFamiliesRunTheLargerStands) {
  for (const int16_t support : {Continuous, Sniped}) {
    SCOPED_TRACE(support);
    s.panel.supportCondition = support;
    s.panel.p1 = 0;
    Check();
    ASSERT_GT(s.buckling.p0, 0);
    PanelState plate = s;
    PanelState stiff = s;
    const bool continuous = support == Continuous;
    const float a = continuous ? CheckStiffenerContinuousPlateSide(plate)
                               : CheckStiffenerSnipedPlateSide(plate);
    const float b = continuous ? CheckStiffenerContinuousStiffenerSide(stiff)
                               : CheckStiffenerSnipedStiffenerSide(stiff);
    const PanelState& winner = a > b ? plate : stiff;
    EXPECT_EQ(s.buckling.UF2s, winner.buckling.UF2s);
    EXPECT_EQ(s.buckling.UF2p, winner.buckling.UF2p);
    EXPECT_EQ(s.buckling.UF1s, winner.buckling.UF1s);
    EXPECT_EQ(s.lines.uf2sLine.valueText, winner.lines.uf2sLine.valueText);
    EXPECT_EQ(s.lines.uf2pLine.reference, winner.lines.uf2pLine.reference);
    EXPECT_EQ(s.lines.uf1sLine.reference, winner.lines.uf1sLine.reference);
  }
}

// |tau| above Taucrl/gm: a tension field (Eq 7.2) adds t*s*Tautf to the axial
// force and the shear term u is 0; at equality there is none.
TEST_F(StiffenerBuckling, TensionField) {
  RunChainToSection(s);
  const double gm = s.panel.gm;
  const double tau = s.panel.tau1;
  const double taucrg = s.buckling.Taucrg;
  const double tauRdMin = s.buckling.TauRdMin;

  s.buckling.Taucrl = tau * gm;  // |tau| = Taucrl/gm exactly
  CheckStiffenerBuckling(s);
  const double nsdWithout = s.buckling.NSd;
  EXPECT_EQ(s.buckling.Tautf, 0);
  EXPECT_FLOAT_EQ(s.buckling.u, static_cast<float>((tau / tauRdMin) * (tau / tauRdMin)));

  s.buckling.Taucrl = (tau - 1) * gm;
  CheckStiffenerBuckling(s);
  EXPECT_EQ(s.buckling.Tautf, tau - taucrg);
  EXPECT_EQ(s.buckling.u, 0);
  EXPECT_NEAR(s.buckling.NSd - nsdWithout, 20 * 650 * (tau - taucrg) / 1000, 1e-9);
}

struct ShearCase {
  const char* name;
  double ufv;
  int16_t considerShear;
  int16_t support;
  bool enabled;
  testing::ExpectedLine line;
  const char* note;
};

// The shear line (Ch 7.8) compares with ufa when the web reduction is
// switched on and with 0.5 ufa when not; the check box is enabled above 0.5.
TEST_F(StiffenerBuckling, ShearLineAndWebReductionNote) {
  const ShearCase cases[] = {
      {"no shear", 0, 0, Continuous, false, {}, ""},
      {"0.5 exactly, reduction on", 0.5, 1, Continuous, false,
       {"Shear check:  Vsd/Vrd = ", "30.0/50.0 = ", "0.50", "  < 1.00  (Ch 7.8)",
        ResultColour::Green},
       ""},
      {"0.6, reduction off", 0.6, 0, Continuous, true,
       {"Shear check:  Vsd/Vrd = ", "30.0/50.0 = ", "0.60", "  < 0.50  (Ch 7.8)",
        ResultColour::Red},
       ""},
      {"0.6, reduction on", 0.6, 1, Continuous, true,
       {"Shear check:  Vsd/Vrd = ", "30.0/50.0 = ", "0.60", "  < 1.00  (Ch 7.8)",
        ResultColour::Green},
       " (Webarea reduced by 4.0 %)"},
      {"0.6, reduction on, sniped", 0.6, 1, Sniped, true,
       {"Shear check:  Vsd/Vrd = ", "30.0/50.0 = ", "0.60", "  < 1.00  (Ch 7.8)",
        ResultColour::Green},
       ""},
  };
  for (const ShearCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.panel.supportCondition = c.support;
    s.panel.considerShear = c.considerShear;
    s.lines.shearNote = "old";
    RunChainToSection(s);
    s.buckling.Vsd = 30;
    s.buckling.Vrd = 50;
    s.buckling.UFv = c.ufv;
    s.section.webReduction = 4.0f;
    CheckStiffenerBuckling(s);
    EXPECT_EQ(view.Enabled("shear_chbox"), c.enabled);
    EXPECT_TRUE(view.EnabledSet("shear_chbox"));
    ExpectLine(s.lines.shearLine, c.line, "shearLine");
    EXPECT_EQ(s.lines.shearNote, c.note);
  }
}

// Vrd, the web reduction and ufa are 32-bit floats and are shown from their
// own digits: 123.45, 56.05 and 1.155 held as 32-bit floats lie just below the
// half. The allowable value 0.5 ufa is a 64-bit number.
TEST_F(StiffenerBuckling, ShearLineShowsThirtyTwoBitValuesFromTheirOwnDigits) {
  struct Case {
    int16_t considerShear;
    const char* reference;
    const char* note;
  };
  for (const Case& c : {Case{1, "  < 1.16  (Ch 7.8)", " (Webarea reduced by 56.1 %)"},
                        Case{0, "  < 0.58  (Ch 7.8)", ""}}) {
    SCOPED_TRACE(c.considerShear);
    s.panel.considerShear = c.considerShear;
    s.panel.ufa = 1.155f;
    RunChainToSection(s);
    s.buckling.Vsd = 30;
    s.buckling.Vrd = 123.45f;
    s.buckling.UFv = 0.6;
    s.section.webReduction = 56.05f;
    CheckStiffenerBuckling(s);
    EXPECT_EQ(s.lines.shearLine.valueText, "30.0/123.5 = ");
    EXPECT_EQ(s.lines.shearLine.reference, c.reference);
    EXPECT_EQ(s.lines.shearNote, c.note);
  }
}

// The deflection line for psd = 0.03, smean = 650, l = 3000, E = 210000 and
// Iy = 2.0E+7 (the plate width of the yield checks).
TEST_F(StiffenerBuckling, DeformationLine) {
  struct Case {
    const char* name;
    int16_t support;
    double psd;
    testing::ExpectedLine line;
  };
  const Case cases[] = {
      {"continuous", Continuous, 0.03,
       {"Deformation y = psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ",
        "0.03*(600+700)/2*3000^4/(384*E*20.0E+6) = ", "1.0 mm ", " ==> l/3063",
        ResultColour::Black}},
      {"sniped", Sniped, 0.03,
       {"Deformation y = 5*psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ",
        "5*0.03*(600+700)/2*3000^4/(384*E*20.0E+6) = ", "4.9 mm ", " ==> l/613",
        ResultColour::Black}},
      {"pressure on the stiffener side", Continuous, -0.03,
       {"Deformation y = psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ",
        "0.03*(600+700)/2*3000^4/(384*E*20.0E+6) = ", "1.0 mm ", " ==> l/3063",
        ResultColour::Black}},
      {"no pressure", Continuous, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.panel.supportCondition = c.support;
    s.panel.p1 = c.psd;
    RunChainToSection(s);
    s.yield.IyYield = 2.0e7;
    CheckStiffenerBuckling(s);
    ExpectLine(s.lines.deformationLine, c.line, "deformationLine");
  }
}

// A check that finds a zero divisor leaves the lines of the usage factors it
// found before it, as the interaction checks write them one by one.
// A resistance of zero gives no usage factor: its line says which, and the
// check goes on (it used to stop with "Division by zero"); the Euler force of
// a section without area likewise leaves every line without one.
TEST_F(StiffenerBuckling, ZeroResistanceGivesAFailedLineAndTheCheckGoesOn) {
  struct Case {
    const char* name;
    std::function<void(PanelState&)> breakInput;  // applied after the effective section
    const char* uf1s;                             // the cause of uf1sLine, empty when formed
    const char* uf1p;
  };
  const Case cases[] = {
      {"Mp1Rd = 0 in Eq 7.51", [](PanelState& t) { t.section.Wep1 = 0; }, "",
       "Mp1Rd = 0.0 kNm is zero or negative: no usage factor"},
      {"Euler force 0", [](PanelState& t) { t.section.Ae = 0; }, "Ne = 0.0 kN is zero or negative: no usage factor",
       "Ne = 0.0 kN is zero or negative: no usage factor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState t = s;
    t.view = &view;
    t.panel.p1 = 0.2;  // only the plate side runs
    t.panel.sigy1 = 0;
    t.panel.sigy3 = 0;
    RunChainToSection(t);
    c.breakInput(t);
    CheckStiffenerBuckling(t);
    EXPECT_NE(t.lines.uf1sLine.reference.find("(Eq 7.50)"), std::string::npos);
    EXPECT_EQ(t.lines.uf1sLine.failed, *c.uf1s != 0);
    if (*c.uf1s != 0) {
      EXPECT_EQ(t.lines.uf1sLine.valueText, c.uf1s);
    }
    EXPECT_TRUE(t.lines.uf1pLine.failed);
    EXPECT_EQ(t.lines.uf1pLine.valueText, c.uf1p);
    EXPECT_EQ(t.lines.uf1pLine.ratioText, " - ");
    EXPECT_EQ(t.buckling.UF1p, -2);
    EXPECT_FALSE(t.run.lastCalculation.unmadeChecks().empty());
    ExpectCleanStiffenerResults(t);
  }
}

struct LimitCase {
  const char* name;
  std::function<void(PanelState&)> breakInput;  // applied after the effective section
  platform::ErrorCode code;
};

// Input at the limits stops the check with the run-time error of the original
// instead of producing NaN or infinity.
TEST_F(StiffenerBuckling, LimitsRaiseRunErrors) {
  using platform::ErrorCode;
  const LimitCase cases[] = {
      {"gm = 0", [](PanelState& t) { t.panel.gm = 0; }, ErrorCode::DivisionByZero},
      {"span 0", [](PanelState& t) { t.panel.l = 0; }, ErrorCode::DivisionByZero},
      {"smean = 0", [](PanelState& t) { t.buckling.smean = 0; }, ErrorCode::DivisionByZero},
      {"pf = 0", [](PanelState& t) { t.section.Wep2 = 0; }, ErrorCode::DivisionByZero},
      {"typed mcs = 0",
       [](PanelState& t) {
         t.panel.contUserValues = 1;
         t.panel.mcs = 0;
       },
       ErrorCode::DivisionByZero},
      {"typed msf = 0, sniped",
       [](PanelState& t) {
         t.panel.supportCondition = Sniped;
         t.panel.snipedUserValues = 1;
         t.panel.msf = 0;
       },
       ErrorCode::DivisionByZero},
      {"typed buckling length 0",
       [](PanelState& t) {
         t.panel.contUserValues = 1;
         t.panel.lkc = 0;
       },
       ErrorCode::DivisionByZero},
      {"plate thickness 0", [](PanelState& t) { t.panel.t = 0; }, ErrorCode::DivisionByZero},
      {"negative root of kc", [](PanelState& t) { t.stiffener.Is = -1e9f; }, ErrorCode::InvalidCall},
      {"TauRdMin = 0", [](PanelState& t) { t.buckling.TauRdMin = 0; }, ErrorCode::DivisionByZero},
      {"TauRdMin = 0 without shear",
       [](PanelState& t) {
         t.buckling.TauRdMin = 0;
         t.panel.tau1 = 0;
       },
       ErrorCode::Overflow},
      {"IyYield = 0", [](PanelState& t) { t.yield.IyYield = 0; }, ErrorCode::DivisionByZero},
      {"IyYield = 0 without pressure",
       [](PanelState& t) {
         t.yield.IyYield = 0;
         t.panel.p1 = 0;
       },
       ErrorCode::Overflow},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState t = s;
    t.view = &view;
    RunChainToSection(t);
    c.breakInput(t);
    try {
      CheckStiffenerBuckling(t);
      ADD_FAILURE() << "no error";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.code(), c.code) << e.what();
    }
    ExpectCleanStiffenerResults(t);
  }
}

}  // namespace
}  // namespace kiravel
