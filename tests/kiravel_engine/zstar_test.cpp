// z* optimisation of a continuous stiffener: the 1 mm scans of Eq 7.50 - 7.53
// and 7.54 - 7.57, their curves and tie rule, the bounds of the curves, and
// the optimisation of whole calculations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/zstar_rule_cases.h"
#include "stiffener_test_support.h"

namespace kiravel {
namespace {

using testing::ExpectCleanStiffenerResults;
using testing::RunChainToSection;
using testing::SetInteractionInputs;

constexpr float kUntouched = 9.0f;

void FillCurves(ZStarScan& scan, float value) {
  for (auto* curve : {&scan.uf1sCurve, &scan.uf1pCurve, &scan.uf2sCurve, &scan.uf2pCurve}) {
    std::fill(curve->begin(), curve->end(), value);
  }
}

float LargestAt(const ZStarScan& scan, int k) {
  const auto i = static_cast<size_t>(k);
  return std::max({scan.uf1sCurve[i], scan.uf1pCurve[i], scan.uf2sCurve[i], scan.uf2pCurve[i]});
}

bool Written(const ZStarScan& scan, int k) {
  const auto i = static_cast<size_t>(k);
  return scan.uf1sCurve[i] != kUntouched && scan.uf1pCurve[i] != kUntouched &&
         scan.uf2sCurve[i] != kUntouched && scan.uf2pCurve[i] != kUntouched;
}

// z* in m of the scan step stored at index k.
float ZAt(int k) { return static_cast<float>((k - 3000) * 0.001 + 0.001); }

// zp = 120.7 and zt = 180.2 give zpInt = 120 and ztInt = 180: steps -180 to
// 119, z* from -179 mm to 120 mm, curves filled at indexes 2820 to 3119; the
// value at each index is the check's usage factor at that z*, to the bit.
TEST(ZStarScan, RangeAndCurvesOfAScan) {
  struct Case {
    const char* name;
    double (*scan)(PanelState&);
    float (*check)(PanelState&);
  };
  const Case cases[] = {
      {"plate side", ScanStiffenerZStarPlateSide, CheckStiffenerContinuousPlateSide},
      {"stiffener side", ScanStiffenerZStarStiffenerSide, CheckStiffenerContinuousStiffenerSide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.zpInt = 120;
    s.buckling.ztInt = 180;
    FillCurves(s.zscan, kUntouched);
    const PanelState before = s;

    const double result = c.scan(s);

    EXPECT_FALSE(Written(s.zscan, 2819));
    EXPECT_TRUE(Written(s.zscan, 2820));
    EXPECT_TRUE(Written(s.zscan, 3119));
    EXPECT_FALSE(Written(s.zscan, 3120));
    // The range stays with the curves for the diagram.
    EXPECT_EQ(s.zscan.firstStep, -180);
    EXPECT_EQ(s.zscan.lastStep, 119);
    // The scan writes no usage factor and no line.
    EXPECT_EQ(s.buckling.UF1s, before.buckling.UF1s);
    EXPECT_FALSE(s.lines.uf1sLine.present());

    float best = 2;
    float bestZ = -1;
    for (int k = 2820; k <= 3119; ++k) {
      if (LargestAt(s.zscan, k) < best) {
        best = LargestAt(s.zscan, k);
        bestZ = ZAt(k);
      }
    }
    EXPECT_EQ(result, best);
    EXPECT_EQ(s.buckling.ufInteractionMax, best);
    EXPECT_EQ(s.buckling.zstar, bestZ);

    for (const int k : {2820, 2999, 3000, 3119}) {
      SCOPED_TRACE(k);
      PanelState at = before;
      at.buckling.zstar = ZAt(k);
      c.check(at);
      const auto i = static_cast<size_t>(k);
      EXPECT_EQ(s.zscan.uf1sCurve[i], static_cast<float>(at.buckling.UF1s));
      EXPECT_EQ(s.zscan.uf1pCurve[i], static_cast<float>(at.buckling.UF1p));
      EXPECT_EQ(s.zscan.uf2sCurve[i], static_cast<float>(at.buckling.UF2s));
      EXPECT_EQ(s.zscan.uf2pCurve[i], static_cast<float>(at.buckling.UF2p));
    }
  }
}

// Largest usage factors 0.80, 0.75, 0.75 and 0.78 at z* = -2, -1, 0 and 1 mm:
// the first of the equal ones wins, z* = -0.001 m. UF1s falls by 0.05 and
// UF2p rises by 0.03 per mm; UF1p and UF2s stay low.
TEST(ZStarScan, TieGoesToTheStepNearestTheStiffenerTop) {
  PanelState s;
  SetInteractionInputs(s);
  BucklingResults& b = s.buckling;
  b.u = 0;
  b.NksRd1 = 1000;
  b.Ms1Rd = 2.5;
  b.M1Sdmax = 1.2;
  b.NkpRd2 = 1000;
  b.Mp2Rd = 100.0 / 24;
  b.M2Sdmax = 0.65 / 0.3;
  b.NkpRd1 = 1000;
  b.NRd1 = 1000;
  b.Mp1Rd = 1000;
  b.NksRd2 = 1000;
  b.NRd2 = 1000;
  b.Mst2Rd = 1000;
  b.ztInt = 3;  // first step -3: z* = -2 mm
  b.zpInt = 1;  // last step 0: z* = 1 mm
  FillCurves(s.zscan, kUntouched);

  const double result = ScanStiffenerZStarPlateSide(s);

  const double largest[] = {0.80, 0.75, 0.75, 0.78};
  for (int k = 2997; k <= 3000; ++k) {
    EXPECT_NEAR(LargestAt(s.zscan, k), largest[k - 2997], 1e-6) << k;
  }
  EXPECT_EQ(LargestAt(s.zscan, 2998), LargestAt(s.zscan, 2999));
  EXPECT_EQ(b.zstar, -0.001f);
  EXPECT_EQ(b.ufInteractionMax, 0.75);
  EXPECT_EQ(result, 0.75);
  EXPECT_FALSE(Written(s.zscan, 2996));
  EXPECT_FALSE(Written(s.zscan, 3001));
}

// A scan that finds no step below 2 (or has no step) returns 2 and leaves z*;
// a scan without steps leaves the curves too.
TEST(ZStarScan, NothingFoundLeavesZStar) {
  struct Case {
    const char* name;
    double zpInt;
    int16_t ztInt;
    double m1Sdmax;
    bool curvesWritten;
  };
  const Case cases[] = {
      {"every step at 2 or more", 20, 20, 1000, true},
      {"no step", 0, 0, 20, false},
      {"range ends before it starts", -5, 2, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.zpInt = c.zpInt;
    s.buckling.ztInt = c.ztInt;
    s.buckling.M1Sdmax = c.m1Sdmax;
    s.buckling.zstar = 0.123f;
    FillCurves(s.zscan, kUntouched);
    EXPECT_EQ(ScanStiffenerZStarPlateSide(s), 2);
    EXPECT_EQ(s.buckling.ufInteractionMax, 2);
    EXPECT_EQ(s.buckling.zstar, 0.123f);
    EXPECT_EQ(Written(s.zscan, 3000 - c.ztInt), c.curvesWritten);
    // A scan without steps leaves a diagram nothing to plot.
    EXPECT_EQ(s.zscan.lastStep >= s.zscan.firstStep, c.curvesWritten);
  }
}

// The curves hold z* from -2999 mm to 3001 mm. A section deeper than that
// ends the scan with a subscript error at the first step outside, after the
// steps before it are stored; never a write beyond the curves.
TEST(ZStarScan, CurveBounds) {
  struct Case {
    const char* name;
    double zpInt;
    int16_t ztInt;
    bool fails;
    const char* where;      // z* named in the message
    int lastWritten;        // -1: none
  };
  const Case cases[] = {
      {"the whole store", 3001, 3000, false, "", 6000},
      {"above the top", 3005, 0, true, "3002 mm", 6000},
      {"below the bottom", 10, 3001, true, "-3000 mm", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.zpInt = c.zpInt;
    s.buckling.ztInt = c.ztInt;
    FillCurves(s.zscan, kUntouched);
    try {
      ScanStiffenerZStarStiffenerSide(s);
      EXPECT_FALSE(c.fails);
    } catch (const platform::RunError& e) {
      EXPECT_TRUE(c.fails);
      EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
    if (c.lastWritten >= 0) {
      EXPECT_TRUE(Written(s.zscan, c.lastWritten));
    } else {
      EXPECT_FALSE(Written(s.zscan, 0));
    }
    EXPECT_EQ(s.zscan.uf1sCurve.size(), 6001u);
  }
}

// Failures of the first step: a zero divisor (the value before it is
// stored), a usage factor beyond a 32-bit float, and a range end that is no
// 16-bit integer.
TEST(ZStarScan, FailuresOfTheArithmetic) {
  struct Case {
    const char* name;
    void (*breakInput)(BucklingResults&);
    platform::ErrorCode code;
    bool uf1sStored;
  };
  const Case cases[] = {
      {"NkpRd1 = 0", [](BucklingResults& b) { b.NkpRd1 = 0; }, platform::ErrorCode::DivisionByZero,
       true},
      {"NSd = Ne", [](BucklingResults& b) { b.Ne = 100; }, platform::ErrorCode::DivisionByZero,
       false},
      {"beyond a 32-bit float", [](BucklingResults& b) { b.Ms1Rd = 1e-300; },
       platform::ErrorCode::Overflow, false},
      {"zpInt beyond 16 bits", [](BucklingResults& b) { b.zpInt = 40000; },
       platform::ErrorCode::Overflow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelState s;
    SetInteractionInputs(s);
    s.buckling.zpInt = 10;
    s.buckling.ztInt = 10;
    c.breakInput(s.buckling);
    FillCurves(s.zscan, kUntouched);
    try {
      ScanStiffenerZStarPlateSide(s);
      ADD_FAILURE() << "no error";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
    EXPECT_EQ(s.zscan.uf1sCurve[2990] != kUntouched, c.uf1sStored);
    EXPECT_EQ(s.zscan.uf1pCurve[2990], kUntouched);
  }
}

// ---- Whole calculations with "Optimize z*:" ticked ----

struct OptimizeCase {
  const char* name;
  double psd;
  double sigy;          // both end values
  int16_t safetyFormat;
  float gm;
  float ufa;
  int family;           // 0 plate side, 1 stiffener side, -1 the larger of the two scans
};

std::ostream& operator<<(std::ostream& os, const OptimizeCase& c) { return os << c.name; }

const OptimizeCase kOptimizeCases[] = {
    {"NewFile", 0.03, -30, Lrfd, 1.15f, 1.0f, -1},
    {"PressureOnThePlateSide", 0.2, 0, Lrfd, 1.15f, 1.0f, 0},
    {"PressureOnTheStiffenerSide", -0.2, 0, Lrfd, 1.15f, 1.0f, 1},
    {"NoPressure", 0, 0, Lrfd, 1.15f, 1.0f, -1},
    {"NoLateralPressureWithP0", 0, -30, Lrfd, 1.15f, 1.0f, -1},
    {"WsdPlateSide", 0.2, 0, Wsd, 1.0f, 0.8f, 0},
    {"WsdNewFile", 0.03, -30, Wsd, 1.0f, 0.8f, -1},
};

class OptimizeZStar : public ::testing::TestWithParam<OptimizeCase> {};

TEST_P(OptimizeZStar, ChoosesZStarAndShowsTheGoverningFamilyThere) {
  const OptimizeCase& c = GetParam();
  platform::SetDecimalSeparator('.');
  PanelState s;
  testing::MakeNewFileState(s);
  s.panel.optimizeZstar = 1;
  s.panel.p1 = c.psd;
  s.panel.sigy1 = c.sigy;
  s.panel.sigy3 = static_cast<float>(c.sigy);
  s.panel.safetyFormat = c.safetyFormat;
  s.panel.gm = c.gm;
  s.panel.ufa = c.ufa;
  FillCurves(s.zscan, kUntouched);

  RecalculatePanel(s);

  const BucklingResults& b = s.buckling;
  ExpectCleanStiffenerResults(s);
  EXPECT_EQ(b.ufStiffener, b.ufInteractionMax);

  // The family that stands: the one whose scan gave the larger result, the
  // stiffener side on a tie; only one when a design pressure excludes the other.
  bool plateSide = c.family == 0;
  if (c.family < 0) {
    ASSERT_GE(b.pSdmax, 0);
    ASSERT_LE(b.pSdmin, 0);
    PanelState plate = s;
    PanelState stiff = s;
    const double a = ScanStiffenerZStarPlateSide(plate);
    const double bs = ScanStiffenerZStarStiffenerSide(stiff);
    plateSide = a > bs;
    EXPECT_EQ(b.ufInteractionMax, std::max(a, bs));
  }
  const char* first = plateSide ? " (Eq 7.50)" : " (Eq 7.54)";
  const std::string& ref = s.lines.uf1sLine.reference;
  ASSERT_GE(ref.size(), 10u);
  EXPECT_EQ(ref.substr(ref.size() - 10), first);
  EXPECT_EQ(ref.substr(0, 8), "  < " + platform::FormatNumber(c.ufa, "0.00"));

  // z* is the first step with the smallest largest usage factor.
  const int firstIndex = 3000 - b.ztInt;
  const int lastIndex = static_cast<int>(b.zpInt) - 1 + 3000;
  EXPECT_FALSE(Written(s.zscan, firstIndex - 1));
  EXPECT_FALSE(Written(s.zscan, lastIndex + 1));
  float best = 2;
  int bestIndex = -1;
  for (int k = firstIndex; k <= lastIndex; ++k) {
    if (LargestAt(s.zscan, k) < best) {
      best = LargestAt(s.zscan, k);
      bestIndex = k;
    }
  }
  ASSERT_GE(bestIndex, 0);
  EXPECT_EQ(b.ufInteractionMax, best);
  EXPECT_EQ(b.zstar, ZAt(bestIndex));

  // The usage factors and lines are the check's at z*, and the curves at z*
  // hold the same values: the scan and the check compute alike.
  PanelState at = s;
  if (plateSide) {
    CheckStiffenerContinuousPlateSide(at);
  } else {
    CheckStiffenerContinuousStiffenerSide(at);
  }
  const auto k = static_cast<size_t>(bestIndex);
  EXPECT_EQ(static_cast<float>(b.UF1s), s.zscan.uf1sCurve[k]);
  EXPECT_EQ(static_cast<float>(b.UF1p), s.zscan.uf1pCurve[k]);
  EXPECT_EQ(static_cast<float>(b.UF2s), s.zscan.uf2sCurve[k]);
  EXPECT_EQ(static_cast<float>(b.UF2p), s.zscan.uf2pCurve[k]);
  for (ResultLine ResultLines::*line : {&ResultLines::uf1sLine, &ResultLines::uf1pLine,
                                        &ResultLines::uf2sLine, &ResultLines::uf2pLine}) {
    EXPECT_EQ((s.lines.*line).valueText, (at.lines.*line).valueText);
    EXPECT_EQ((s.lines.*line).ratioText, (at.lines.*line).ratioText);
    EXPECT_EQ((s.lines.*line).colour, (at.lines.*line).colour);
  }
  const std::string z = "*" + platform::FormatNumber(b.zstar, "0.000") + ")";
  EXPECT_NE(s.lines.uf1sLine.valueText.find(z), std::string::npos) << s.lines.uf1sLine.valueText;
}

std::string OptimizeCaseName(const ::testing::TestParamInfo<OptimizeCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizeZStar, ::testing::ValuesIn(kOptimizeCases),
                         OptimizeCaseName);

class ZStarCalculation : public testing::PanelTest {};

// Only a continuous stiffener is optimised; a calculation without the
// optimisation sets z* again but leaves the curves.
TEST_F(ZStarCalculation, OnlyContinuousStiffenersAreOptimised) {
  s.panel.optimizeZstar = 1;
  s.panel.supportCondition = Sniped;
  FillCurves(s.zscan, kUntouched);
  RecalculatePanel(s);
  EXPECT_FALSE(Written(s.zscan, 3000));
  EXPECT_FLOAT_EQ(s.buckling.zstar, static_cast<float>(s.section.zp / 1000));

  s.panel.supportCondition = Continuous;
  RecalculatePanel(s);
  EXPECT_TRUE(Written(s.zscan, 3000));
  EXPECT_NE(s.buckling.zstar, 0);
  const ZStarScan curves = s.zscan;

  s.panel.optimizeZstar = 0;
  RecalculatePanel(s);
  EXPECT_EQ(s.buckling.zstar, 0);
  EXPECT_EQ(s.zscan.uf2pCurve, curves.uf2pCurve);
  EXPECT_NE(s.lines.uf1sLine.valueText.find("*0.000)"), std::string::npos);
}

// A stiffener deeper than the curves: the optimisation fails with the
// subscript error, and the interaction lines are those of the stiffener check.
TEST_F(ZStarCalculation, SectionDeeperThanTheCurves) {
  s.panel.stiffenerType = section::TBuiltUp;
  s.panel.stiffenerTbDims = {8000, 90, 9, 12, 0};
  s.panel.optimizeZstar = 0;
  RecalculatePanel(s);
  ASSERT_GT(s.buckling.ztInt, 3000);
  const ResultLines plain = s.lines;

  s.panel.optimizeZstar = 1;
  try {
    RecalculatePanel(s);
    ADD_FAILURE() << "no error";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
    EXPECT_NE(std::string(e.what()).find("z*"), std::string::npos);
  }
  for (ResultLine ResultLines::*line : {&ResultLines::uf1sLine, &ResultLines::uf1pLine,
                                        &ResultLines::uf2sLine, &ResultLines::uf2pLine}) {
    EXPECT_EQ((s.lines.*line).text, (plain.*line).text);
    EXPECT_EQ((s.lines.*line).valueText, (plain.*line).valueText);
    EXPECT_EQ((s.lines.*line).ratioText, (plain.*line).ratioText);
  }
  ExpectCleanStiffenerResults(s);
}

// At or beyond the Euler load the optimisation forms no usage factor. With
// sigx -250 MPa the stiffener carries NSd = 3943 kN, and its buckling length
// puts Ne (a 32-bit number) on either side: to the bit at Lk = 5543.4784 mm,
// one float above and below NSd at 5543.4783 mm and 5543.4785 mm. Below the
// load the scans run, every scanned factor is a number and z* is the first
// step with the smallest largest factor under 2 (none so close to the load:
// z* stays). At and beyond it nothing is scanned, no run-time error, the
// lines and the outcome name NSd and Ne, and z* and the lines are those of
// the check without the optimisation.
TEST_F(ZStarCalculation, NothingToOptimiseAtOrBeyondTheEulerLoad) {
  struct Load {
    const char* name;
    double lk;
    int side;           // the sign of NSd - Ne
    const char* cause;  // empty: the scans run
  };
  const Load loads[] = {
      {"well below", 3000, -1, ""},
      {"just below", 5543, -1, ""},
      {"the last float below", 5543.4783, -1, ""},
      {"equal", 5543.4784, 0, "the axial force NSd = 3943.0 kN reaches the Euler load Ne = 3943.0 kN"},
      {"the first float above", 5543.4785, 1,
       "the axial force NSd = 3943.0 kN reaches the Euler load Ne = 3943.0 kN"},
      {"above", 5544, 1, "the axial force NSd = 3943.0 kN reaches the Euler load Ne = 3942.3 kN"},
  };
  s.panel.contUserValues = UserValues;
  s.panel.sigx1 = -250;
  s.panel.sigx2 = -250;
  for (const Load& load : loads) {
    SCOPED_TRACE(load.name);
    s.panel.lkc = load.lk;
    s.panel.optimizeZstar = 0;
    RecalculatePanel(s);
    const float sectionZStar = s.buckling.zstar;
    const ResultLines plain = s.lines;

    s.panel.optimizeZstar = 1;
    FillCurves(s.zscan, kUntouched);
    RecalculatePanel(s);

    const BucklingResults& b = s.buckling;
    ASSERT_FALSE(s.run.lastCalculation.failed());
    ASSERT_EQ((b.NSd > b.Ne) - (b.NSd < b.Ne), load.side) << "NSd " << b.NSd << ", Ne " << b.Ne;
    const bool formed = *load.cause == 0;
    const auto curves = {&s.zscan.uf1sCurve, &s.zscan.uf1pCurve, &s.zscan.uf2sCurve, &s.zscan.uf2pCurve};
    if (formed) {
      float best = 2;
      float bestZ = sectionZStar;
      const int lastIndex = static_cast<int>(b.zpInt) - 1 + 3000;
      for (int k = 3000 - b.ztInt; k <= lastIndex; ++k) {
        ASSERT_TRUE(Written(s.zscan, k)) << "z* = " << ZAt(k) << " m not scanned";
        for (const std::vector<float>* curve : curves) {
          EXPECT_TRUE(std::isfinite((*curve)[static_cast<size_t>(k)])) << "z* = " << ZAt(k) << " m";
        }
        if (LargestAt(s.zscan, k) < best) {
          best = LargestAt(s.zscan, k);
          bestZ = ZAt(k);
        }
      }
      EXPECT_EQ(b.zstar, bestZ);
      EXPECT_FALSE(s.lines.uf1sLine.failed);
      EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{});
      continue;
    }
    for (const std::vector<float>* curve : curves) {
      EXPECT_TRUE(std::all_of(curve->begin(), curve->end(), [](float v) { return v == kUntouched; }))
          << "a scan wrote a usage factor";
    }
    EXPECT_EQ(b.zstar, sectionZStar);
    for (ResultLine ResultLines::*line : {&ResultLines::uf1sLine, &ResultLines::uf1pLine,
                                          &ResultLines::uf2sLine, &ResultLines::uf2pLine}) {
      EXPECT_TRUE((s.lines.*line).failed);
      EXPECT_EQ((s.lines.*line).valueText, load.cause);
      EXPECT_EQ((s.lines.*line).reference, (plain.*line).reference);
    }
    EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{load.cause});
  }
}

// The panel's side of the rule of the z* optimisation that it shares with the
// girder (shell/zstar_rule_cases.h).
class PanelZStarRule : public testing::PanelTest,
                       public ::testing::WithParamInterface<shell::testing::ZStarRuleCase> {
 public:
  void Prepare() {
    s.panel.optimizeZstar = 0;
    RecalculatePanel(s);
  }
  void SetPressures(double psdMax, double psdMin) {
    s.buckling.pSdmax = psdMax;
    s.buckling.pSdmin = static_cast<float>(psdMin);
  }
  void SetResistance(const std::string& name, double value) {
    BucklingResults& b = s.buckling;
    if (name == "NRd1") {
      b.NRd1 = static_cast<float>(value);
      return;
    }
    for (auto [member, symbol] : {std::pair{&BucklingResults::Ms1Rd, "Ms1Rd"}, {&BucklingResults::Ms2Rd, "Ms2Rd"},
                                  {&BucklingResults::Mst1Rd, "Mst1Rd"}, {&BucklingResults::Mst2Rd, "Mst2Rd"}}) {
      if (name == symbol) {
        b.*member = value;
        return;
      }
    }
    FAIL() << "no resistance " << name;
  }
  std::vector<std::vector<float>*> Curves() {
    return {&s.zscan.uf1sCurve, &s.zscan.uf1pCurve, &s.zscan.uf2sCurve, &s.zscan.uf2pCurve};
  }
  void Choose() { ChooseStiffenerZStar(s); }
  std::vector<std::string> UnmadeChecks() const { return s.run.lastCalculation.unmadeChecks(); }
};

TEST_P(PanelZStarRule, ScansTheFamiliesThatCanBeOptimised) { shell::testing::ExpectZStarRule(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(SharedWithTheGirder, PanelZStarRule, ::testing::ValuesIn(shell::testing::kZStarRuleCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kiravel
