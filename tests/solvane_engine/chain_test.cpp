// The whole girder calculation without a display: every girder and stiffener
// type, continuous and sniped, LRFD and WSD, pressure on either side and none.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/run_error.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using testing::GirderTest;

bool HasNoBadNumber(const ResultLine& line) {
  for (const std::string* text : {&line.valueText, &line.ratioText, &line.reference}) {
    if (text->find("nan") != std::string::npos || text->find("inf") != std::string::npos) {
      return false;
    }
  }
  return true;
}

TEST_F(GirderTest, ChainRunsForEveryTypeAndCase) {
  s.view = &SilentGirderView();
  int runs = 0;
  for (int16_t girder = 0; girder <= 8; ++girder) {
    for (int16_t stiffener = 0; stiffener <= 9; ++stiffener) {
      for (int16_t support : {Continuous, Sniped}) {
        for (int16_t format : {Lrfd, Wsd}) {
          for (double p : {0.05, -0.2, 0.0}) {
            NewGirderFileDefaults(s);
            GirderCase& c = s.girder;
            c.girderType = girder;
            c.stiffenerType = stiffener;
            c.supportCondition = support;
            c.safetyFormat = format;
            if (format == Wsd) c.ufa = 0.8;
            c.p1 = p;
            c.optimizeZstar = 1;
            const std::string name = "girder " + std::to_string(girder) + " stiffener " +
                                     std::to_string(stiffener) + " support " +
                                     std::to_string(support) + " format " +
                                     std::to_string(format) + " p " + std::to_string(p);
            ASSERT_NO_THROW(RecalculateGirder(s)) << name;
            ++runs;
            const ResultLines& l = s.lines;
            EXPECT_TRUE(l.uf2gLine.present()) << name;
            EXPECT_TRUE(l.uf2pLine.present()) << name;
            EXPECT_EQ(l.uf1gLine.present(), support == Continuous) << name;
            EXPECT_TRUE(l.yieldPLine.present() && l.yieldGLine.present()) << name;
            EXPECT_TRUE(l.modulusPLine.present() && l.modulusGLine.present()) << name;
            EXPECT_TRUE(l.trippingLine.present()) << name;
            for (const ResultLine* line :
                 {&l.uf1gLine, &l.uf1pLine, &l.uf2gLine, &l.uf2pLine, &l.shearLine, &l.yieldGLine,
                  &l.yieldPLine, &l.modulusPLine, &l.modulusGLine, &l.webAreaLine,
                  &l.trippingLine}) {
              EXPECT_TRUE(HasNoBadNumber(*line)) << name << ": " << line->text;
            }
            for (double uf : {s.buckling.UF2p, static_cast<double>(s.buckling.UF2g),
                              s.scantling.UFyp, s.scantling.UFyg, s.scantling.UFzp,
                              s.scantling.UFzg}) {
              EXPECT_TRUE(std::isfinite(uf)) << name;
            }
            EXPECT_GE(s.scantling.Zs, 0) << name;
          }
        }
      }
    }
  }
  EXPECT_EQ(runs, 9 * 10 * 2 * 2 * 3);
}

// The New file's UF1p is a small negative number: it showed "-0.00" in the
// list, the report and the result file.
TEST_F(GirderTest, NewFileUsageFactorThatRoundsToZeroShowsNoSign) {
  s.view = &SilentGirderView();
  NewGirderFileDefaults(s);
  RecalculateGirder(s);
  ASSERT_LT(s.buckling.UF1p, 0);
  ASSERT_GT(s.buckling.UF1p, -0.005);
  EXPECT_EQ(s.lines.uf1pLine.ratioText, "0.00");
}

// A run that needs both corrections makes both, so no check runs with Lg
// below 2 s.
TEST_F(GirderTest, BothInputCorrectionsInOneRun) {
  s.girder.lpp = 4000;
  s.girder.lg = 1000;
  RecalculateGirder(s);
  EXPECT_EQ(s.girder.lpp, 5000);
  EXPECT_EQ(s.girder.lg, 1200);
  EXPECT_EQ(view.Starting("ShowMessage"),
            (std::vector<std::string>{"ShowMessage  Lp >= (L1+L2),Program corrects the value  ",
                                      "ShowMessage  Lg >= 2*s, Program corrects the value  "}));
  EXPECT_EQ(view.Starting("ShowText ilpp"), std::vector<std::string>{"ShowText ilpp 5000"});
  EXPECT_EQ(view.Starting("ShowText ilg"), std::vector<std::string>{"ShowText ilg 1200"});
  // Equal values pass.
  view.calls.clear();
  RecalculateGirder(s);
  EXPECT_TRUE(view.Starting("ShowMessage").empty());
}

// A corrected span that no number holds (Lg = 2 s beyond any double) stops
// the calculation before the case takes it, so that the case can be saved.
TEST_F(GirderTest, ACorrectionBeyondAnyNumberOverflowsAndLeavesTheSpan) {
  s.girder.s1 = 1e308;
  const double lg = s.girder.lg;
  try {
    RecalculateGirder(s);
    ADD_FAILURE() << "calculated";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::Overflow);
  }
  EXPECT_EQ(s.girder.lg, lg);
}

// Every resistance divides by gm: a material factor of 0 (stored with its
// range warning) stops the calculation with the division's own error, not
// with an infinite resistance.
TEST_F(GirderTest, AMaterialFactorOfZeroStopsTheCalculation) {
  s.girder.gm = 0;
  try {
    RecalculateGirder(s);
    ADD_FAILURE() << "calculated";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::DivisionByZero);
  }
}

// The error frame shows the calculation's error in the buckling and the
// summary view, never in the yield view; the next run hides it first.
TEST_F(GirderTest, ErrorFrameByCheckMode) {
  s.girder.sigy1 = -400;  // negative Cy roots
  for (int16_t mode : {Buckling, Yield, BucklingAndYield}) {
    view.calls.clear();
    s.run.checkMode = mode;
    RecalculateGirder(s);
    EXPECT_EQ(view.calls.front(), "SetVisible fr_err 0");
    const bool shown = !view.Starting("SetVisible fr_err 1").empty();
    EXPECT_EQ(shown, mode != Yield) << mode;
    if (shown) {
      EXPECT_EQ(view.Starting("ShowText lab_err").back(),
                "ShowText lab_err Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
    }
  }
  // Method 2 never sets the error.
  s.girder.widthMethod = Method2;
  s.run.checkMode = Buckling;
  view.calls.clear();
  RecalculateGirder(s);
  EXPECT_EQ(s.run.calcError, "");
  EXPECT_TRUE(view.Starting("SetVisible fr_err 1").empty());
}

// A sniped girder is never optimised.
// A case that asks for the recommended moment factors is checked with them,
// in the scantling check too, whatever factors an earlier case left behind.
TEST_F(GirderTest, RecommendedFactorsReachTheScantlingCheck) {
  for (const int16_t support : {Continuous, Sniped}) {
    s.girder.supportCondition = support;
    RecalculateGirder(s);
    const ScantlingResults fresh = s.scantling;
    s.girder.mcs = s.girder.mcf = s.girder.msf = 3;
    RecalculateGirder(s);
    EXPECT_EQ(s.scantling.UFyp, fresh.UFyp) << support;
    EXPECT_EQ(s.scantling.UFyg, fresh.UFyg) << support;
    EXPECT_EQ(s.scantling.UFzp, fresh.UFzp) << support;
    EXPECT_EQ(s.scantling.UFzg, fresh.UFzg) << support;
  }
}

TEST_F(GirderTest, SnipedGirderIsNotOptimised) {
  s.girder.supportCondition = Sniped;
  s.girder.optimizeZstar = 1;
  s.zscan.uf1gCurve[0] = 7;
  RecalculateGirder(s);
  EXPECT_EQ(s.zscan.uf1gCurve[0], 7);
  EXPECT_NEAR(s.buckling.zstar, s.section.zp / 1000, 1e-12);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// An input that every check divides by stopped the calculation with "Division
// by zero" (or, negative, gave negative resistances): the failure names it.
// A value that the window's field refuses is not calculated: the failure names
// the field as the batch does.
TEST_F(GirderTest, InputThatEveryCheckDividesByIsNamed) {
  s.view = &SilentGirderView();
  struct Case {
    const char* name;
    void (*set)(GirderCase&);
    const char* line;
    bool refused = false;
  };
  const Case cases[] = {
      {"t 0", [](GirderCase& c) { c.t = 0; }, "the plate thickness t = 0.0 mm is zero or negative"},
      {"E 0", [](GirderCase& c) { c.e = 0; }, "the E-modulus E = 0 MPa is zero or negative"},
      {"gm 0", [](GirderCase& c) { c.gm = 0; }, "the material factor gm = 0.00 is zero or negative"},
      {"gm -1", [](GirderCase& c) { c.gm = -1; }, "the material factor gm = -1.00 is zero or negative"},
      {"UF 3", [](GirderCase& c) { c.ufa = 3; }, "Calc Error, input out of range: Allow/Basic Usage Factor", true},
      {"typed Lk 10", [](GirderCase& c) {
         c.supportCondition = Continuous;
         c.contUserValues = 1;
         c.lkc = 10;
       }, "Calc Error, input out of range: Lk", true},
      // Named as the window's fields, not the batch columns ("Lk, ms").
      {"typed Lk 10, km1 41 and km2 41", [](GirderCase& c) {
         c.supportCondition = Continuous;
         c.contUserValues = 1;
         c.lkc = 10;
         c.mcs = 41;
         c.mcf = 41;
       }, "Calc Error, input out of range: Lk, km1, km2", true},
      {"tau above fy/sqrt(3), Method 2",
       [](GirderCase& c) {
         c.widthMethod = Method2;
         c.tau1 = 300;
       },
       "the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa"},
      // Its magnitude lies above the capacity ("Tau = -300.0 MPa is above" said less).
      {"tau below -fy/sqrt(3), Method 2",
       [](GirderCase& c) {
         c.widthMethod = Method2;
         c.tau1 = -300;
       },
       "the shear stress |Tau| = 300.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa"},
      {"t -0.04", [](GirderCase& c) { c.t = -0.04; }, "the plate thickness t = -0.04 mm is zero or negative"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    NewGirderFileDefaults(s);
    k.set(s.girder);
    if (k.refused) {
      EXPECT_NO_THROW(RecalculateGirder(s));
    } else {
      EXPECT_THROW(RecalculateGirder(s), platform::NamedCause);
    }
    EXPECT_EQ(s.run.lastCalculation.FailureLine(), std::string(shell::kCalculationFailedLead) + k.line);
  }
}

}  // namespace
}  // namespace solvane
