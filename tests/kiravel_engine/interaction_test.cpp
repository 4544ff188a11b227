// Interaction equations of the continuous (Eq 7.50 - 7.57) and the sniped
// stiffener (Eq 7.59 - 7.64): usage factors, result lines, colours, the
// returned largest usage factor and what a failure leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "result_line_expect.h"
#include "stiffener_test_support.h"

namespace kiravel {
namespace {

using testing::ExpectLine;
using testing::ExpectedLine;
using testing::SetInteractionInputs;

using Check = float (*)(PanelState&);

// Pairs a usage factor in BucklingResults with its result line in ResultLines through member
// pointers, so one table row can read both from any PanelState. The name labels failed
// expectations.
struct Slot {
  double BucklingResults::*usage;
  ResultLine ResultLines::*line;
  const char* name;
};
// The four usage-factor slots shared by every table below. Elsewhere they are told apart by
// comparing their line member pointers.
constexpr Slot kUF1s{&BucklingResults::UF1s, &ResultLines::uf1sLine, "uf1s"};
constexpr Slot kUF1p{&BucklingResults::UF1p, &ResultLines::uf1pLine, "uf1p"};
constexpr Slot kUF2s{&BucklingResults::UF2s, &ResultLines::uf2sLine, "uf2s"};
constexpr Slot kUF2p{&BucklingResults::UF2p, &ResultLines::uf2pLine, "uf2p"};

// One expected usage factor together with the exact text, ratio, reference and colour of its
// result line.
struct EquationLine {
  Slot slot;
  double usage;
  ExpectedLine line;
};

// One check function with its expected results. Only the first count entries of lines are filled:
// 4 for the continuous checks and 2 for the sniped ones. largest is the value the check returns.
struct EquationCase {
  const char* name;
  Check check;
  // Feeds the sniped stiffener-side branch. The continuous cases also get 6, which leaves their
  // results as worked out.
  float m2Sdmin;
  int count;
  EquationLine lines[4];
  float largest;
};

// Lets gtest print a failing parameter by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const EquationCase& c) { return os << c.name; }

// A marker written into the point-1 lines before a sniped check. Finding it unchanged afterwards
// shows that the check never rewrote those lines.
constexpr const char* kKeep = "kept";

// The usage factors were worked out by hand from the equations with the
// inputs of SetInteractionInputs (N*z = 4 kNm, A = 0.8).
const EquationCase kEquationCases[] = {
    {"ContinuousPlateSide", CheckStiffenerContinuousPlateSide, 6, 4,
     {{kUF1s, 0.530000,
       {"UF1s=Nsd/Nks1Rd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne))+u = ",
        "100.0/1000.0+(20.0-100.0*0.040)/(50.0*(1-100.0/500.0))+0.030 = ", "0.53",
        "  < 1.00 (Eq 7.50)", ResultColour::Green}},
      {kUF1p, 0.230000,
       {"UF1p=Nsd/Nkp1Rd-2*NSd/N1Rd+(M1Sd-Nsd*z*)/(Mp1Rd*(1-Nsd/Ne))+u = ",
        "100.0/1200.0-2*100.0/1500.0+(20.0-100.0*0.040)/(80.0*(1-100.0/500.0))+0.030 = ", "0.23",
        "  < 1.00 (Eq 7.51)", ResultColour::Green}},
      {kUF2s, 0.265140,
       {"UF2s=Nsd/Nks2Rd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne))+u = ",
        "100.0/1100.0-2*100.0/1600.0+(10.0+100.0*0.040)/(65.0*(1-100.0/500.0))+0.030 = ", "0.27",
        "  < 1.00 (Eq 7.52)", ResultColour::Green}},
      {kUF2p, 0.312805,
       {"UF2p=Nsd/Nkp2Rd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ",
        "100.0/1300.0+(10.0+100.0*0.040)/(85.0*(1-100.0/500.0))+0.030 = ", "0.31",
        "  < 1.00 (Eq 7.53)", ResultColour::Green}}},
     0.53f},
    {"ContinuousStiffenerSide", CheckStiffenerContinuousStiffenerSide, 6, 4,
     {{kUF1s, 0.330000,
       {"UF1s=Nsd/Nks1Rd-2*NSd/N1Rd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne))+u = ",
        "100.0/1000.0-2*100.0/1500.0+(12.0+100.0*0.040)/(60.0*(1-100.0/500.0))+0.030 = ", "0.33",
        "  < 1.00 (Eq 7.54)", ResultColour::Green}},
      {kUF1p, 0.363333,
       {"UF1p=Nsd/Nkp1Rd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))+u = ",
        "100.0/1200.0+(12.0+100.0*0.040)/(80.0*(1-100.0/500.0))+0.030 = ", "0.36",
        "  < 1.00 (Eq 7.55)", ResultColour::Green}},
      {kUF2s, 0.166364,
       {"UF2s=Nsd/Nks2Rd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ",
        "100.0/1100.0+(6.0-100.0*0.040)/(55.0*(1-100.0/500.0))+0.030 = ", "0.17",
        "  < 1.00 (Eq 7.56)", ResultColour::Green}},
      {kUF2p, 0.011335,
       {"UF2p=Nsd/Nkp2Rd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ",
        "100.0/1300.0-2*100.0/1600.0+(6.0-100.0*0.040)/(85.0*(1-100.0/500.0))+0.030 = ", "0.01",
        "  < 1.00 (Eq 7.57)", ResultColour::Green}}},
     0.363333f},
    {"SnipedPlateSide", CheckStiffenerSnipedPlateSide, 6, 2,
     {{kUF2s, 0.265140,
       {"UF2s=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne))+u = ",
        "100.0/1100.0-2*100.0/1600.0+(10.0+100.0*0.040)/(65.0*(1-100.0/500.0))+0.030 = ", "0.27",
        "  < 1.00 (Eq 7.59)", ResultColour::Green}},
      {kUF2p, 0.312805,
       {"UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))+u = ",
        "100.0/1300.0+(10.0+100.0*0.040)/(85.0*(1-100.0/500.0))+0.030 = ", "0.31",
        "  < 1.00 (Eq 7.60)", ResultColour::Green}}},
     0.312805f},
    // M2Sdmin = 6 >= NSd*z = 4: Eq 7.61 and 7.62.
    {"SnipedStiffenerSideMomentAboveNz", CheckStiffenerSnipedStiffenerSide, 6, 2,
     {{kUF2s, 0.166364,
       {"UF2s=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ",
        "100.0/1100.0+(6.0-100.0*0.040)/(55.0*(1-100.0/500.0))+0.030 = ", "0.17",
        "  < 1.00 (Eq 7.61)", ResultColour::Green}},
      {kUF2p, 0.011335,
       {"UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))+u = ",
        "100.0/1300.0-2*100.0/1600.0+(6.0-100.0*0.040)/(85.0*(1-100.0/500.0))+0.030 = ", "0.01",
        "  < 1.00 (Eq 7.62)", ResultColour::Green}}},
     0.166364f},
    // M2Sdmin = 3 < NSd*z = 4: Eq 7.63 and 7.64.
    {"SnipedStiffenerSideMomentBelowNz", CheckStiffenerSnipedStiffenerSide, 3, 2,
     {{kUF2s, 0.015140,
       {"UF2s=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne))+u = ",
        "100.0/1100.0-2*100.0/1600.0+(100.0*0.040-3.0)/(65.0*(1-100.0/500.0))+0.030 = ", "0.02",
        "  < 1.00 (Eq 7.63)", ResultColour::Green}},
      {kUF2p, 0.121629,
       {"UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne))+u = ",
        "100.0/1300.0+(100.0*0.040-3.0)/(85.0*(1-100.0/500.0))+0.030 = ", "0.12",
        "  < 1.00 (Eq 7.64)", ResultColour::Green}}},
     0.121629f},
};

class InteractionEquations : public ::testing::TestWithParam<EquationCase> {};

// For each row, runs the check once. It then compares the returned largest factor, each listed
// usage factor and its full line, and for the sniped checks the untouched point-1 state.
TEST_P(InteractionEquations, UsageFactorsLinesAndLargest) {
  const EquationCase& c = GetParam();
  // The decimal separator is global state shared by every test, and the expected strings in the
  // table are written with a point, so it is set here. Another test in this file switches it to a
  // comma.
  platform::SetDecimalSeparator('.');
  PanelState s;
  SetInteractionInputs(s);
  // With NSd*z = 4 from the inputs, 6 sends CheckStiffenerSnipedStiffenerSide to Eq 7.61/7.62 and
  // 3 sends it to Eq 7.63/7.64.
  s.buckling.M2Sdmin = c.m2Sdmin;
  // A sniped check leaves the point-1 members and lines alone.
  s.lines.uf1sLine.text = kKeep;
  s.lines.uf1pLine.text = kKeep;

  // The check returns the largest usage factor it formed as a float. For example, 0.53 for the
  // continuous plate side, where UF1s = 0.1 + 16/40 + 0.03.
  const float largest = c.check(s);

  EXPECT_NEAR(largest, c.largest, 1e-6);
  for (int j = 0; j < c.count; ++j) {
    const EquationLine& e = c.lines[j];
    // Reads the member that the slot points to, so one loop covers all four factors.
    EXPECT_NEAR(s.buckling.*e.slot.usage, e.usage, 1e-6) << e.slot.name;
    ExpectLine(s.lines.*e.slot.line, e.line, e.slot.name);
  }
  // Only the sniped checks have two lines. Their point-1 factors must still read -2 and their
  // lines must keep the marker.
  if (c.count == 2) {
    EXPECT_EQ(s.buckling.UF1s, -2);
    EXPECT_EQ(s.buckling.UF1p, -2);
    EXPECT_EQ(s.lines.uf1sLine.text, kKeep);
    EXPECT_EQ(s.lines.uf1pLine.text, kKeep);
  }
}

// Gives each instantiated test the case name, which holds only letters and so is a valid gtest
// name.
std::string CaseName(const ::testing::TestParamInfo<EquationCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Families, InteractionEquations, ::testing::ValuesIn(kEquationCases),
                         CaseName);

// The worked example of Eq 7.50 and 7.51: NSd = 100, Ne = 500 (A = 0.8), u = 0.
TEST(InteractionEquations, WorkedExampleOfEq750And751) {
  // z* with the UF1s and UF1p expected for it. A negative uf1p means that UF1p is not compared for
  // that z*.
  struct Case {
    float zstar;
    double uf1s;
    double uf1p;
  };
  // With z* = 0: UF1s = 100/1000 + 20/(50*0.8) = 0.60 and UF1p = 100/1200 - 200/1500 + 20/64 =
  // 0.2625. With z* = 0.05, N*z* = 5 and UF1s = 0.1 + 15/40 = 0.475.
  const Case cases[] = {{0.0f, 0.60, 0.2625}, {0.05f, 0.475, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zstar);
    PanelState s;
    SetInteractionInputs(s);
    BucklingResults& b = s.buckling;
    // A zero u leaves only the force and moment terms, so the hand sums above hold exactly.
    b.u = 0;
    b.zstar = c.zstar;
    b.M1Sdmax = 20;
    b.NksRd1 = 1000;
    b.Ms1Rd = 50;
    b.NkpRd1 = 1200;
    b.NRd1 = 1500;
    b.Mp1Rd = 80;
    CheckStiffenerContinuousPlateSide(s);
    EXPECT_NEAR(b.UF1s, c.uf1s, 1e-6);
    if (c.uf1p >= 0) {
      EXPECT_NEAR(b.UF1p, c.uf1p, 1e-6);
    }
  }
}

// A positive z* lowers the point-1 terms and raises the point-2 terms of
// Eq 7.50 - 7.53, and the opposite for Eq 7.54 - 7.57.
TEST(InteractionEquations, PositiveZStarMovesTheMomentTerms) {
  struct Case {
    const char* name;
    Check check;
    // Continuous plate side: point-1 factors fall and point-2 factors rise as z* grows. Stiffener
    // side: the reverse.
    int point1Sign;  // sign of the change of UF1s and UF1p when z* grows
  };
  const Case cases[] = {{"plate side", CheckStiffenerContinuousPlateSide, -1},
                        {"stiffener side", CheckStiffenerContinuousStiffenerSide, +1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState at0;
    SetInteractionInputs(at0);
    at0.buckling.zstar = 0;
    c.check(at0);
    // The copy is taken after the first check, so the two states differ only in z* when the check
    // runs again.
    PanelState at1 = at0;
    at1.buckling.zstar = 0.01f;
    c.check(at1);
    const BucklingResults& b0 = at0.buckling;
    const BucklingResults& b1 = at1.buckling;
    // Comparing booleans demands a strict rise where the sign says so; an equal value counts as no
    // rise.
    EXPECT_EQ(b1.UF1s > b0.UF1s, c.point1Sign > 0);
    EXPECT_EQ(b1.UF1p > b0.UF1p, c.point1Sign > 0);
    EXPECT_EQ(b1.UF2s > b0.UF2s, c.point1Sign < 0);
    EXPECT_EQ(b1.UF2p > b0.UF2p, c.point1Sign < 0);
  }
}

// Without axial force A = 1 and the moment terms stand alone.
TEST(InteractionEquations, NoAxialForce) {
  platform::SetDecimalSeparator('.');
  PanelState s;
  SetInteractionInputs(s);
  // With NSd = 0, every N/N term and N*z term vanishes and 1 - NSd/Ne = 1. UF1s = 20/50 + 0.03 =
  // 0.43, while the line still prints the zeros.
  s.buckling.NSd = 0;
  CheckStiffenerContinuousPlateSide(s);
  EXPECT_NEAR(s.buckling.UF1s, 20.0 / 50 + 0.03, 1e-6);
  EXPECT_EQ(s.lines.uf1sLine.valueText, "0.0/1000.0+(20.0-0.0*0.040)/(50.0*(1-0.0/500.0))+0.030 = ");
  // The other three lines are still written when there is no axial force.
  for (const ResultLine* line : {&s.lines.uf1pLine, &s.lines.uf2sLine, &s.lines.uf2pLine}) {
    EXPECT_FALSE(line->text.empty());
  }
}

// At or beyond the Euler load 1 - NSd/Ne is zero or negative: the equations
// gave small or negative usage factors in green (-31.93 for NSd 792 > Ne
// 779.6). No usage factor is formed there: every line of every family says
// why in red, the family counts as the one shown, and the outcome keeps the
// cause for the batch row. Just below the load the factors stand.
TEST(InteractionEquations, NoUsageFactorAtOrBeyondTheEulerLoad) {
  // A check with the slots it fills. The two sniped stiffener-side rows differ only in M2Sdmin,
  // which picks the branch.
  struct Family {
    const char* name;
    Check check;
    float m2Sdmin;  // 6 or 3: the two branches of the sniped stiffener side
    int count;
    Slot slots[4];
  };
  const Family families[] = {
      {"continuous, plate side", CheckStiffenerContinuousPlateSide, 6, 4, {kUF1s, kUF1p, kUF2s, kUF2p}},
      {"continuous, stiffener side", CheckStiffenerContinuousStiffenerSide, 6, 4, {kUF1s, kUF1p, kUF2s, kUF2p}},
      {"sniped, plate side", CheckStiffenerSnipedPlateSide, 6, 2, {kUF2s, kUF2p}},
      {"sniped, stiffener side, Eq 7.61", CheckStiffenerSnipedStiffenerSide, 6, 2, {kUF2s, kUF2p}},
      {"sniped, stiffener side, Eq 7.63", CheckStiffenerSnipedStiffenerSide, 3, 2, {kUF2s, kUF2p}},
  };
  // An Euler load paired with the cause text expected on every line of the family.
  struct Load {
    const char* name;
    float ne;
    const char* cause;  // empty: the usage factors are formed
  };
  // NSd is 100. At 100.01, 1 - NSd/Ne is about 1e-4, so the factors are formed but very large. At
  // 100, 50, 0 and -500 none is formed, and the two kinds of cause read differently.
  const Load loads[] = {
      {"just below", 100.01f, ""},
      {"equal", 100, "the axial force NSd = 100.0 kN reaches the Euler load Ne = 100.0 kN"},
      {"above", 50, "the axial force NSd = 100.0 kN reaches the Euler load Ne = 50.0 kN"},
      {"Ne of zero", 0, "Ne = 0.0 kN is zero or negative: no usage factor"},
      {"Ne negative", -500, "Ne = -500.0 kN is zero or negative: no usage factor"},
  };
  platform::SetDecimalSeparator('.');
  for (const Family& f : families) {
    for (const Load& load : loads) {
      SCOPED_TRACE(std::string(f.name) + ", " + load.name);
      PanelState s;
      SetInteractionInputs(s);
      s.buckling.M2Sdmin = f.m2Sdmin;
      s.buckling.Ne = load.ne;
      const float largest = f.check(s);
      // An empty cause string marks a load at which the usage factors are formed.
      const bool formed = *load.cause == 0;
      // The check reports a failure by returning infinity instead of a usage factor.
      EXPECT_EQ(std::isinf(largest), !formed);
      for (int j = 0; j < f.count; ++j) {
        const Slot& slot = f.slots[j];
        const ResultLine& line = s.lines.*slot.line;
        SCOPED_TRACE(slot.name);
        EXPECT_EQ(line.failed, !formed);
        if (formed) {
          EXPECT_NE(s.buckling.*slot.usage, -2);
          // Just above NSd the moment terms are divided by roughly 1e-4, so every formed factor
          // exceeds ufa.
          EXPECT_EQ(line.colour, Red) << "just below the Euler load the factors are large";
          continue;
        }
        EXPECT_EQ(s.buckling.*slot.usage, -2) << "no usage factor is formed";
        // A failed line carries the cause as its value text and " - " in place of a ratio.
        EXPECT_EQ(line.valueText, load.cause);
        EXPECT_EQ(line.ratioText, " - ");
        EXPECT_EQ(line.colour, Red);
        // An rfind at position 0 is a prefix test: the reference starts directly with the equation
        // clause, without the "< ufa" part.
        EXPECT_EQ(line.reference.rfind(" (Eq 7.", 0), 0u) << line.reference;
      }
      // The outcome holds the cause once, even though two or four lines of the family failed.
      EXPECT_EQ(s.run.lastCalculation.unmadeChecks(),
                formed ? std::vector<std::string>{} : std::vector<std::string>{load.cause});
    }
  }
}

// Red only when the usage factor is strictly greater than ufa. With NSd = 0
// and u = 0 the first usage factor of each check is M/MRd exactly.
TEST(InteractionEquations, ColourAtAndAboveTheAllowableValue) {
  // Each case sets one moment so that the first usage factor of the check lands exactly on ufa or
  // just above it.
  struct Case {
    const char* name;
    Check check;
    double BucklingResults::*moment;
    double moment_value;
    ResultLine ResultLines::*line;
    const char* ratio;
    int16_t colour;
  };
  // Ms1Rd = 50 (Eq 7.50), Mst2Rd = 65 (Eq 7.59); ufa = 0.5.
  const Case cases[] = {
      {"Eq 7.50 equal", CheckStiffenerContinuousPlateSide, &BucklingResults::M1Sdmax, 25,
       &ResultLines::uf1sLine, "0.50", ResultColour::Green},
      {"Eq 7.50 above", CheckStiffenerContinuousPlateSide, &BucklingResults::M1Sdmax, 25.5,
       &ResultLines::uf1sLine, "0.51", ResultColour::Red},
      {"Eq 7.59 equal", CheckStiffenerSnipedPlateSide, &BucklingResults::M2Sdmax, 32.5,
       &ResultLines::uf2sLine, "0.50", ResultColour::Green},
      {"Eq 7.59 above", CheckStiffenerSnipedPlateSide, &BucklingResults::M2Sdmax, 33,
       &ResultLines::uf2sLine, "0.51", ResultColour::Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetDecimalSeparator('.');
    PanelState s;
    SetInteractionInputs(s);
    s.panel.ufa = 0.5f;
    s.buckling.NSd = 0;
    s.buckling.u = 0;
    s.buckling.*c.moment = c.moment_value;
    c.check(s);
    const ResultLine& line = s.lines.*c.line;
    EXPECT_EQ(line.ratioText, c.ratio);
    EXPECT_EQ(line.colour, c.colour);
    // The reference shows the allowable value ufa, not 1.00.
    EXPECT_EQ(line.reference.substr(0, 8), "  < 0.50");
  }
}

// The sniped stiffener-side branch: M2Sdmin >= NSd*z* takes Eq 7.61/7.62
// (equality included, with a zero moment term), otherwise Eq 7.63/7.64.
TEST(InteractionEquations, SnipedStiffenerSideBranch) {
  struct Case {
    const char* name;
    float m2Sdmin;
    float zstar;
    const char* clause;
  };
  // NSd*z* is 100*0.25 = 25, so 25 >= 25 is the equality case. 0 < 25 takes Eq 7.63. With z* = 0
  // or -0.1, NSd*z* is 0 or -10, and 0 >= it keeps Eq 7.61.
  const Case cases[] = {
      {"moment equal to NSd*z", 25, 0.25f, " (Eq 7.61)"},
      {"no moment, NSd*z positive", 0, 0.25f, " (Eq 7.63)"},
      {"no moment, z* zero", 0, 0.0f, " (Eq 7.61)"},
      {"no moment, z* negative", 0, -0.1f, " (Eq 7.61)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetDecimalSeparator('.');
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.M2Sdmin = c.m2Sdmin;
    s.buckling.zstar = c.zstar;
    CheckStiffenerSnipedStiffenerSide(s);
    const std::string& ref = s.lines.uf2sLine.reference;
    // " (Eq 7.61)" is exactly ten characters, so the tail of the reference is the clause alone.
    EXPECT_EQ(ref.substr(ref.size() - 10), c.clause);
  }
  // At equality the moment term is zero: UF2s = N/NksRd2 + u.
  PanelState s;
  SetInteractionInputs(s);
  s.buckling.M2Sdmin = 25;
  s.buckling.zstar = 0.25f;
  CheckStiffenerSnipedStiffenerSide(s);
  // M2Sdmin - NSd*z* = 25 - 25 = 0, leaving UF2s = 100/1100 + 0.03 ≈ 0.1209.
  EXPECT_NEAR(s.buckling.UF2s, 100.0 / 1100 + 0.03, 1e-7);
}

// A resistance of zero or less gives no usage factor: its line says which,
// the others are formed (a zero used to stop the check with "Division by
// zero", a negative one gave a number).
TEST(InteractionEquations, ResistanceOfZeroOrLessGivesAFailedLine) {
  // A check, the resistance member set to zero or less, the slot that should fail, and its
  // expected cause text.
  struct Case {
    const char* name;
    Check check;
    double BucklingResults::*resistance;
    double value;
    Slot failed;
    const char* cause;
  };
  const Case cases[] = {
      {"NkpRd1 = 0", CheckStiffenerContinuousPlateSide, &BucklingResults::NkpRd1, 0, kUF1p,
       "NkpRd1 = 0.0 kN is zero or negative: no usage factor"},
      {"Mst2Rd < 0", CheckStiffenerContinuousPlateSide, &BucklingResults::Mst2Rd, -5, kUF2s,
       "Mst2Rd = -5.0 kNm is zero or negative: no usage factor"},
      {"Mp2Rd = 0, sniped", CheckStiffenerSnipedPlateSide, &BucklingResults::Mp2Rd, 0, kUF2p,
       "Mp2Rd = 0.0 kNm is zero or negative: no usage factor"},
  };
  platform::SetDecimalSeparator('.');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.*c.resistance = c.value;
    // A single failed line is enough to make the check return infinity.
    EXPECT_TRUE(std::isinf(c.check(s)));
    const ResultLine& line = s.lines.*c.failed.line;
    EXPECT_TRUE(line.failed);
    EXPECT_EQ(line.valueText, c.cause);
    EXPECT_EQ(s.buckling.*c.failed.usage, -2);
    // Check functions are compared by address: the sniped plate side fills only the two point-2
    // slots.
    const int count = c.check == CheckStiffenerSnipedPlateSide ? 2 : 4;
    for (const Slot& slot : {kUF1s, kUF1p, kUF2s, kUF2p}) {
      // Point-1 slots are skipped for the sniped check, which does not form them.
      if (count == 2 && (slot.line == kUF1s.line || slot.line == kUF1p.line)) continue;
      if (slot.line == c.failed.line) continue;
      EXPECT_FALSE((s.lines.*slot.line).failed) << slot.name;
      EXPECT_NE(s.buckling.*slot.usage, -2) << slot.name;
    }
    // Only the one failed resistance is recorded as an unmade check.
    EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{c.cause});
  }
}

// NRd1, M2Sdmin, Ne, u, z* and ufa are 32-bit floats and are shown from their
// own digits: 1500.35, 6.35, 500.05, 0.0325, 0.1235 and 1.155 held as 32-bit
// floats lie just below the half, and shown through a 64-bit number they would
// round down (1500.3, 6.3, 500.0, 0.032, 0.123, 1.15).
TEST(InteractionEquations, ThirtyTwoBitValuesShowTheirOwnDigits) {
  // A check with the line whose value text and reference are compared exactly.
  struct Case {
    const char* name;
    Check check;
    ResultLine ResultLines::*line;
    const char* valueText;
    const char* reference;
  };
  // 6.35 < 100*0.1235 = 12.35 sends the sniped stiffener side to Eq 7.64. z* is shown with three
  // decimals as 0.124 and u as 0.033. Ne, NRd1 and M2Sdmin are shown with one decimal, and ufa
  // with two as 1.16.
  const Case cases[] = {
      {"NRd1, Eq 7.54", CheckStiffenerContinuousStiffenerSide, &ResultLines::uf1sLine,
       "100.0/1000.0-2*100.0/1500.4+(12.0+100.0*0.124)/(60.0*(1-100.0/500.1))+0.033 = ",
       "  < 1.16 (Eq 7.54)"},
      {"M2Sdmin, Eq 7.56", CheckStiffenerContinuousStiffenerSide, &ResultLines::uf2sLine,
       "100.0/1100.0+(6.4-100.0*0.124)/(55.0*(1-100.0/500.1))+0.033 = ", "  < 1.16 (Eq 7.56)"},
      {"NRd1, Eq 7.51", CheckStiffenerContinuousPlateSide, &ResultLines::uf1pLine,
       "100.0/1200.0-2*100.0/1500.4+(20.0-100.0*0.124)/(80.0*(1-100.0/500.1))+0.033 = ",
       "  < 1.16 (Eq 7.51)"},
      {"M2Sdmin, Eq 7.64", CheckStiffenerSnipedStiffenerSide, &ResultLines::uf2pLine,
       "100.0/1300.0+(100.0*0.124-6.4)/(85.0*(1-100.0/500.1))+0.033 = ", "  < 1.16 (Eq 7.64)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetDecimalSeparator('.');
    PanelState s;
    SetInteractionInputs(s);
    s.panel.ufa = 1.155f;
    s.buckling.NRd1 = 1500.35f;
    s.buckling.M2Sdmin = 6.35f;
    s.buckling.Ne = 500.05f;
    s.buckling.u = 0.0325f;
    s.buckling.zstar = 0.1235f;
    c.check(s);
    EXPECT_EQ((s.lines.*c.line).valueText, c.valueText);
    EXPECT_EQ((s.lines.*c.line).reference, c.reference);
  }
}

// With a comma separator every formatted number changes, including ufa in the reference. The
// equation number "7.50" keeps its point because it is part of the clause text.
TEST(InteractionEquations, NumbersUseTheLocaleSeparator) {
  platform::SetDecimalSeparator(',');
  PanelState s;
  SetInteractionInputs(s);
  CheckStiffenerContinuousPlateSide(s);
  EXPECT_EQ(s.lines.uf1sLine.valueText,
            "100,0/1000,0+(20,0-100,0*0,040)/(50,0*(1-100,0/500,0))+0,030 = ");
  EXPECT_EQ(s.lines.uf1sLine.ratioText, "0,53");
  EXPECT_EQ(s.lines.uf1sLine.reference, "  < 1,00 (Eq 7.50)");
  // Restores the point so the global setting does not carry a comma into tests that compare text
  // without setting it.
  platform::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace kiravel
