// The girder buckling check: strengths, tripping brackets, shear line,
// interaction families and the z* optimisation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "section/table_files.h"
#include "shell/zstar_rule_cases.h"
#include "solvane/engine/girder_equations.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using section::testing::ExpectPrinted;
using testing::GirderTest;

class EnabledView : public testing::RecordingView {
 public:
  void SetEnabled(std::string_view control, bool enabled) override {
    calls.push_back("SetEnabled " + std::string(control) + (enabled ? " 1" : " 0"));
  }
};

class BucklingTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    s.view = &enabledView;
  }
  EnabledView enabledView;
};

TEST(GirderEquations, TorsionalAndColumnStrengths) {
  ExpectPrinted(TorsionalStrength(355, 355) / 355, "0.6893");  // λT = 1
  EXPECT_EQ(TorsionalStrength(355, 355 / 0.36), 355);          // λT = 0.6
  ExpectPrinted(ColumnStrength(300, 1.0, 2, 1) / 300, "0.5367");
}

TEST_F(BucklingTest, NewFileRecommendedValues) {
  s.girder.lkc = 1;
  RecalculateGirder(s);
  EXPECT_EQ(s.girder.lkc, 6000);
  EXPECT_EQ(s.girder.mcs, 12);
  EXPECT_EQ(s.girder.mcf, 24);
  EXPECT_EQ(s.girder.lks, 6000);
  EXPECT_EQ(s.girder.msf, 8);
  EXPECT_EQ(s.buckling.Lk, 6000);
  // Typed values stay.
  s.girder.contUserValues = UserValues;
  s.girder.lkc = 4500;
  s.girder.mcs = 10;
  enabledView.calls.clear();
  RecalculateGirder(s);
  EXPECT_EQ(s.girder.lkc, 4500);
  EXPECT_EQ(s.girder.mcs, 10);
  EXPECT_EQ(s.buckling.Lk, 4500);
  EXPECT_TRUE(enabledView.Starting("ShowText ilkc").empty());
  // The recommended length is shown beside the typed one all the same.
  EXPECT_EQ(enabledView.Starting("ShowText olk"), std::vector<std::string>{"ShowText olk 6000 mm"});
}

// AeShear and fkp are both 32-bit; their product was taken in 32 bits and
// put last digits of NkpRd1 off in the result file. The resistances of point
// 1 and 2 come from the same double arithmetic.
TEST_F(BucklingTest, ResistancesComputeIn64Bits) {
  for (const double tau : {40.0, 120.0}) {  // the second one reduces the web for shear
    s.girder.tau1 = static_cast<float>(tau);
    s.girder.considerShear = 1;
    RecalculateGirder(s);
    const BucklingResults& b = s.buckling;
    const double gm = s.girder.gm;
    EXPECT_EQ(b.NkpRd1, static_cast<double>(s.section.AeShear) * b.fkp / gm / 1000) << tau;
    EXPECT_EQ(b.NkpRd2, s.section.Ae * b.fkp / gm / 1000) << tau;
  }
}

// T girder of B 200, Af 4000, Aw 7200: Lgt0 = 2115 mm (Eq 8.31).
TEST_F(BucklingTest, TrippingBracketDistance) {
  s.girder.girderTbDims.H = 620;
  s.girder.fysMatIndex = s.materials.matLast[1];
  s.girder.fys = 355;
  RecalculateGirder(s);
  EXPECT_EQ(s.profile.Af, 4000);
  EXPECT_EQ(s.profile.Aw, 7200);
  const ResultLine& line = s.lines.trippingLine;
  EXPECT_EQ(line.text,
            "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling");
  EXPECT_EQ(line.valueText, "2115 mm");
  EXPECT_EQ(line.reference, "  (Eq 8.31)");
}

// Flat bar, RHS and trapezoid girders have no Eq 8.31 value: the line shows
// " - ", never the value of an earlier girder.
TEST_F(BucklingTest, TrippingLineOfTypesWithoutEq831ShowsNoOldValue) {
  RecalculateGirder(s);
  ASSERT_NE(s.lines.trippingLine.valueText, " - ");
  for (int16_t type : {section::FlatbarTable, section::FlatbarBuiltUp, section::Rhs,
                       section::Trapez}) {
    s.girder.girderType = type;
    RecalculateGirder(s);
    EXPECT_EQ(s.lines.trippingLine.valueText, " - ") << type;
    EXPECT_EQ(s.lines.trippingLine.reference, "  (Eq 8.31)");
    EXPECT_FALSE(s.lines.trippingLine.text.empty());
  }
}

TEST_F(BucklingTest, BoxAndTrapezoidDoNotBuckleTorsionally) {
  for (int16_t type : {section::Rhs, section::Trapez}) {
    s.girder.girderType = type;
    RecalculateGirder(s);
    EXPECT_EQ(s.buckling.fTG, s.girder.fys);
  }
}

TEST_F(BucklingTest, ShearBucklingAndPressureCases) {
  s.girder.stiffContinuous = 0;
  RecalculateGirder(s);
  EXPECT_EQ(s.buckling.Taucrg, 0);
  EXPECT_GT(s.buckling.C, 0);
  EXPECT_GE(s.buckling.Q, 0);
  EXPECT_LE(s.buckling.Q, 1);
  EXPECT_EQ(s.buckling.psdMax, s.girder.p1 + s.buckling.p0);
  EXPECT_FLOAT_EQ(s.buckling.psdMin, static_cast<float>(s.girder.p1 - s.buckling.p0));
  // Continuous, both pressure cases: all four point lines.
  EXPECT_TRUE(s.lines.uf1gLine.present());
  EXPECT_TRUE(s.lines.uf2pLine.present());
}

// No pressure and no p0: only the girder-side family runs, with zero moments.
TEST_F(BucklingTest, NoPressureRunsTheGirderSide) {
  s.girder.p1 = 0;
  s.girder.sigx1 = 0;
  s.girder.sigx3 = 0;
  s.girder.tau1 = 0;
  RecalculateGirder(s);
  EXPECT_EQ(s.buckling.p0, 0);
  EXPECT_EQ(s.buckling.M1Sdmax, 0);
  EXPECT_EQ(s.lines.uf1gLine.reference.substr(9), "(Eq 7.54)");
  EXPECT_EQ(s.lines.uf2pLine.reference.substr(9), "(Eq 7.57)");
  EXPECT_FALSE(s.lines.shearLine.present());  // UFlv = 0
}

TEST_F(BucklingTest, ShearLineAndNote) {
  s.girder.considerShear = 1;
  RecalculateGirder(s);
  const ResultLine& line = s.lines.shearLine;
  EXPECT_EQ(line.text, "Shear control  Vsd/Vrd = ");
  EXPECT_EQ(line.reference, "  < 1.00  (Ch 7.8)");
  EXPECT_EQ(s.lines.shearNote, "");  // UFlv 0.3 < 0.5
  EXPECT_EQ(enabledView.Starting("SetEnabled shear_chbox").back(), "SetEnabled shear_chbox 0");

  s.girder.considerShear = 0;
  s.girder.p1 = 0.2;  // UFlv above 0.5
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.shearLine.reference, "  < 0.50  (Ch 7.8)");
  EXPECT_EQ(s.lines.shearLine.colour, shell::Red);
  EXPECT_EQ(enabledView.Starting("SetEnabled shear_chbox").back(), "SetEnabled shear_chbox 1");
  s.girder.considerShear = 1;
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.shearNote.substr(0, 21), " (Webarea reduced by ");
  EXPECT_EQ(s.lines.shearNote.substr(s.lines.shearNote.size() - 3), " %)");

  // Only point 2: no shear line, UFlv 0, the box disabled.
  s.girder.onlyPoint2 = 1;
  RecalculateGirder(s);
  EXPECT_FALSE(s.lines.shearLine.present());
  EXPECT_FALSE(s.lines.shearLine.ratioText.empty());
  EXPECT_EQ(s.buckling.UFlv, 0);
  EXPECT_FALSE(s.lines.uf1gLine.present());
  EXPECT_EQ(enabledView.Starting("SetEnabled shear_chbox").back(), "SetEnabled shear_chbox 0");
}

TEST_F(BucklingTest, SnipedGirderChecksPoint2Only) {
  s.girder.supportCondition = Sniped;
  s.girder.considerShear = 1;
  s.girder.p1 = 0.2;
  RecalculateGirder(s);
  EXPECT_EQ(s.buckling.UF1g, -2);
  EXPECT_EQ(s.buckling.UF1p, -2);
  EXPECT_FALSE(s.lines.uf1gLine.present());
  EXPECT_TRUE(s.lines.uf2gLine.present());
  EXPECT_EQ(s.lines.shearNote, "");
}

// Eq 7.50 with the numbers of the worked example.
TEST_F(BucklingTest, InteractionValueText) {
  BucklingResults& b = s.buckling;
  b.NSd = 250;
  b.NksRd1 = 4000;
  b.M1Sdmax = 300;
  b.zstar = 0.05;
  b.Ms1Rd = 900;
  b.Ne = 20000;
  b.NkpRd1 = b.NksRd2 = b.NkpRd2 = 4000;
  b.NRd1 = 5000;
  b.NRd2 = 5000;
  b.Mp1Rd = b.Mst2Rd = b.Mp2Rd = 900;
  CheckGirderContinuousPlateSide(s);
  EXPECT_EQ(s.lines.uf1gLine.text, "UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ");
  EXPECT_EQ(s.lines.uf1gLine.valueText,
            "250.0/4000.0+(300.0-250.0*0.050)/(900.0*(1-250.0/20000.0)) = ");
  EXPECT_EQ(s.lines.uf1gLine.reference, "  < 1.00 (Eq 7.50)");
  EXPECT_EQ(s.lines.uf1pLine.valueText.substr(0, 27), "250.0/4000.0-2*250.0/5000.0");
  const double expected = 250.0 / 4000 + (300 - 12.5) / (900 * (1 - 250.0 / 20000));
  EXPECT_DOUBLE_EQ(b.UF1g, expected);

  // A factor equal to the allowable one is green.
  s.girder.ufa = b.UF1g;
  CheckGirderContinuousPlateSide(s);
  EXPECT_EQ(s.lines.uf1gLine.colour, shell::Green);
}

TEST_F(BucklingTest, SnipedGirderSideBranches) {
  BucklingResults& b = s.buckling;
  b.NSd = 200;
  b.zstar = 0.5;
  b.M2Sdmin = 100;  // = NSd z: Eq 7.61 with a zero moment term
  b.NksRd2 = b.NkpRd2 = 4000;
  b.NRd2 = 5000;
  b.Ms2Rd = b.Mst2Rd = b.Mp2Rd = 900;
  b.Ne = 20000;
  CheckGirderSnipedGirderSide(s);
  EXPECT_EQ(s.lines.uf2gLine.reference.substr(9), "(Eq 7.61)");
  EXPECT_FLOAT_EQ(b.UF2g, 200.0f / 4000);
  b.M2Sdmin = 50;
  CheckGirderSnipedGirderSide(s);
  EXPECT_EQ(s.lines.uf2gLine.reference.substr(9), "(Eq 7.63)");
  EXPECT_EQ(s.lines.uf2pLine.valueText.substr(0, 26), "200.0/4000.0+(200.0*0.500-");
}

// At or beyond the Euler load 1 - NSd/Ne is zero or negative and the girder
// families gave small or negative usage factors in green (UF2g 0.94 for NSd
// 5850 above Ne 4909.4). No usage factor is formed there: every line of
// every family says why in red and the family counts as the one shown; just
// below the load the factors stand.
TEST_F(BucklingTest, NoUsageFactorAtOrBeyondTheEulerLoad) {
  using Check = float (*)(GirderState&, bool);
  struct Family {
    const char* name;
    Check check;
    float m2Sdmin;  // 50 or 200: the two branches of the sniped girder side
    std::vector<ResultLine ResultLines::*> lines;
  };
  const std::vector<ResultLine ResultLines::*> four{&ResultLines::uf1gLine, &ResultLines::uf1pLine,
                                                   &ResultLines::uf2gLine, &ResultLines::uf2pLine};
  const std::vector<ResultLine ResultLines::*> two{&ResultLines::uf2gLine, &ResultLines::uf2pLine};
  const Family families[] = {
      {"continuous, plate side", CheckGirderContinuousPlateSide, 200, four},
      {"continuous, girder side", CheckGirderContinuousGirderSide, 200, four},
      {"sniped, plate side", CheckGirderSnipedPlateSide, 200, two},
      {"sniped, girder side, Eq 7.61", CheckGirderSnipedGirderSide, 200, two},
      {"sniped, girder side, Eq 7.63", CheckGirderSnipedGirderSide, 50, two},
  };
  struct Load {
    const char* name;
    double ne;
    const char* cause;  // empty: formed
  };
  const Load loads[] = {
      {"just below", 250.01, ""},
      {"equal", 250, "the axial force NSd = 250.0 kN reaches the Euler load Ne = 250.0 kN"},
      {"above", 200, "the axial force NSd = 250.0 kN reaches the Euler load Ne = 200.0 kN"},
      {"Ne of zero", 0, "Ne = 0.0 kN is zero or negative: no usage factor"},
  };
  for (const Family& f : families) {
    for (const Load& load : loads) {
      SCOPED_TRACE(std::string(f.name) + ", " + load.name);
      s.run.lastCalculation.SetSucceeded();
      BucklingResults& b = s.buckling;
      b.NSd = 250;
      b.Ne = load.ne;
      b.zstar = 0.5;
      b.NksRd1 = b.NkpRd1 = b.NksRd2 = b.NkpRd2 = 4000;
      b.NRd1 = 5000;
      b.NRd2 = 5000;
      b.Ms1Rd = b.Ms2Rd = b.Mst1Rd = b.Mp1Rd = b.Mst2Rd = b.Mp2Rd = 900;
      b.M1Sdmax = b.M1Sdmin = b.M2Sdmax = 200;
      b.M2Sdmin = f.m2Sdmin;
      const bool formed = *load.cause == 0;
      EXPECT_EQ(std::isinf(f.check(s, true)), !formed);
      for (ResultLine ResultLines::*slot : f.lines) {
        const ResultLine& line = s.lines.*slot;
        EXPECT_EQ(line.failed, !formed) << line.text;
        if (formed) continue;
        EXPECT_EQ(line.valueText, load.cause);
        EXPECT_EQ(line.ratioText, " - ");
        EXPECT_EQ(line.colour, shell::Red);
      }
      EXPECT_EQ(s.run.lastCalculation.unmadeChecks(),
                formed ? std::vector<std::string>{} : std::vector<std::string>{load.cause});
    }
  }
}

// M2Sdmin is a 32-bit member: 2375.75 held as one shows 2375.8 in the value
// texts of the girder-side family (through a 64-bit number it would show
// 2375.7).
TEST_F(BucklingTest, GirderSideMomentShowsItsOwnDigits) {
  BucklingResults& b = s.buckling;
  b.NSd = 1000;
  b.Ne = 20000;
  b.zstar = 0;
  b.NksRd1 = b.NkpRd1 = b.NksRd2 = b.NkpRd2 = 4000;
  b.NRd1 = 5000;
  b.NRd2 = 5000;
  b.Mst1Rd = b.Mp1Rd = b.Ms2Rd = b.Mp2Rd = 900;
  b.M2Sdmin = 2375.75f;
  CheckGirderContinuousGirderSide(s);
  EXPECT_EQ(s.lines.uf2gLine.valueText, "1000.0/4000.0+(2375.8-1000.0*0.000)/(900.0*(1-1000.0/20000.0)) = ");
  EXPECT_EQ(s.lines.uf2pLine.valueText,
            "1000.0/4000.0-2*1000.0/5000.0+(2375.8-1000.0*0.000)/(900.0*(1-1000.0/20000.0)) = ");
}

// NSd = Ne, a zero resistance: no usage factor, the line says why; never an
// infinite or a run-time error's factor.
TEST_F(BucklingTest, NoUsageFactorAtTheEulerLoadOrAgainstAZeroResistance) {
  BucklingResults& b = s.buckling;
  b.NSd = 250;
  b.Ne = 250;
  b.NksRd1 = b.NkpRd1 = b.NksRd2 = b.NkpRd2 = 4000;
  b.NRd1 = 5000;
  b.NRd2 = 5000;
  b.Ms1Rd = b.Mp1Rd = b.Mst2Rd = b.Mp2Rd = 900;
  EXPECT_TRUE(std::isinf(CheckGirderContinuousPlateSide(s)));
  for (const ResultLine* line : {&s.lines.uf1gLine, &s.lines.uf1pLine, &s.lines.uf2gLine, &s.lines.uf2pLine}) {
    EXPECT_TRUE(line->failed);
    EXPECT_EQ(line->valueText, "the axial force NSd = 250.0 kN reaches the Euler load Ne = 250.0 kN");
  }
  EXPECT_EQ(b.UF1g, -2);
  b.Ne = 20000;
  b.NksRd1 = 0;
  EXPECT_TRUE(std::isinf(CheckGirderContinuousPlateSide(s)));
  EXPECT_EQ(s.lines.uf1gLine.valueText, "NksRd1 = 0.0 kN is zero or negative: no usage factor");
  EXPECT_FALSE(s.lines.uf1pLine.failed);

  // A box stiffener as wide as the spacing leaves no plate between its webs.
  s.girder.stiffenerType = section::Rhs;
  s.girder.stiffenerRhsDims.B = 600;
  EXPECT_THROW(RecalculateGirder(s), platform::RunError);
}

class ZStarTest : public BucklingTest {
 protected:
  void SetUp() override {
    BucklingTest::SetUp();
    s.girder.optimizeZstar = 1;
  }
};

TEST_F(ZStarTest, OptimumAndCurves) {
  RecalculateGirder(s);
  const BucklingResults& b = s.buckling;
  const ZStarScan& scan = s.zscan;
  // The optimum is a scanned z and the lines show the factors there.
  const double z = b.zstar;
  const auto i = static_cast<int32_t>(std::lround(z * 1000)) - 1;
  ASSERT_GE(i, -b.ztInt);
  ASSERT_LT(i, b.zpInt);
  float maximum = scan.uf1gCurve[scan.Index(i)];
  for (const auto* curve : {&scan.uf1pCurve, &scan.uf2gCurve, &scan.uf2pCurve}) {
    maximum = std::max(maximum, (*curve)[scan.Index(i)]);
  }
  for (int32_t k = -b.ztInt; k < b.zpInt; ++k) {
    float m = scan.uf1gCurve[scan.Index(k)];
    for (const auto* curve : {&scan.uf1pCurve, &scan.uf2gCurve, &scan.uf2pCurve}) {
      m = std::max(m, (*curve)[scan.Index(k)]);
    }
    // Ties go to the lowest z.
    if (k < i) {
      EXPECT_GT(m, maximum) << k;
    } else if (k > i) {
      EXPECT_GE(m, maximum) << k;
    }
  }
  EXPECT_NE(s.lines.uf1gLine.valueText.find("*" + platform::FormatNumber(z, "0.000")),
            std::string::npos);
}

// At or beyond the Euler load the optimisation forms no usage factor. With
// sigy1 -200 MPa the girder carries NSd = 12192 kN, and its buckling length
// puts Ne on either side: to the bit at Lk = 16835.354673422837 mm, one bit
// above and below NSd at the next shorter and longer lengths. Below the load
// the scan runs, every scanned factor is a number and z* is the first step
// with the smallest largest factor under 2 (none so close to the load: z*
// stays). At and beyond it nothing is scanned, no run-time error, the lines
// and the outcome name NSd and Ne, and z* and the lines are those of the
// check without the optimisation.
TEST_F(ZStarTest, NothingToOptimiseAtOrBeyondTheEulerLoad) {
  constexpr double kEulerLength = 16835.354673422837;
  constexpr float kUntouched = 9.0f;
  struct Load {
    const char* name;
    double lk;
    int side;           // the sign of NSd - Ne
    const char* cause;  // empty: the scan runs
  };
  const Load loads[] = {
      {"well below", 6000, -1, ""},
      {"just below", 16835, -1, ""},
      {"the last bit below", std::nextafter(kEulerLength, 0.0), -1, ""},
      {"equal", kEulerLength, 0, "the axial force NSd = 12192.0 kN reaches the Euler load Ne = 12192.0 kN"},
      {"the first bit above", std::nextafter(kEulerLength, 1e9), 1,
       "the axial force NSd = 12192.0 kN reaches the Euler load Ne = 12192.0 kN"},
      {"above", 17000, 1, "the axial force NSd = 12192.0 kN reaches the Euler load Ne = 11957.0 kN"},
  };
  s.girder.contUserValues = UserValues;
  s.girder.sigy1 = -200;
  for (const Load& load : loads) {
    SCOPED_TRACE(load.name);
    s.girder.lkc = load.lk;
    s.girder.optimizeZstar = 0;
    RecalculateGirder(s);
    const double sectionZStar = s.buckling.zstar;
    const ResultLines plain = s.lines;

    s.girder.optimizeZstar = 1;
    ZStarScan& scan = s.zscan;
    const auto curves = [&scan] {
      return std::vector<std::vector<float>*>{&scan.uf1gCurve, &scan.uf1pCurve, &scan.uf2gCurve,
                                              &scan.uf2pCurve};
    };
    for (std::vector<float>* curve : curves()) std::fill(curve->begin(), curve->end(), kUntouched);
    RecalculateGirder(s);

    const BucklingResults& b = s.buckling;
    ASSERT_FALSE(s.run.lastCalculation.failed());
    ASSERT_EQ((b.NSd > b.Ne) - (b.NSd < b.Ne), load.side) << "NSd " << b.NSd << ", Ne " << b.Ne;
    if (*load.cause == 0) {
      float best = 2;
      double bestZ = sectionZStar;
      for (int32_t i = -b.ztInt; i < b.zpInt; ++i) {
        const std::size_t k = scan.Index(i);
        for (const std::vector<float>* curve : curves()) {
          ASSERT_NE((*curve)[k], kUntouched) << "z* = " << i + 1 << " mm not scanned";
          EXPECT_TRUE(std::isfinite((*curve)[k])) << "z* = " << i + 1 << " mm";
        }
        const float largest = std::max({scan.uf1gCurve[k], scan.uf1pCurve[k], scan.uf2gCurve[k], scan.uf2pCurve[k]});
        if (largest < best) {
          best = largest;
          bestZ = static_cast<float>(i * 0.001 + 0.001);
        }
      }
      EXPECT_EQ(b.zstar, bestZ);
      EXPECT_FALSE(s.lines.uf1gLine.failed);
      EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{});
      continue;
    }
    for (const std::vector<float>* curve : curves()) {
      EXPECT_TRUE(std::all_of(curve->begin(), curve->end(), [](float v) { return v == kUntouched; }))
          << "a scan wrote a usage factor";
    }
    EXPECT_EQ(b.zstar, sectionZStar);
    for (ResultLine ResultLines::*line : {&ResultLines::uf1gLine, &ResultLines::uf1pLine,
                                          &ResultLines::uf2gLine, &ResultLines::uf2pLine}) {
      EXPECT_TRUE((s.lines.*line).failed);
      EXPECT_EQ((s.lines.*line).valueText, load.cause);
      EXPECT_EQ((s.lines.*line).reference, (plain.*line).reference);
    }
    EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{load.cause});
  }
}

// The girder's side of the rule of the z* optimisation that it shares with
// the panel (shell/zstar_rule_cases.h).
class GirderZStarRule : public ZStarTest, public ::testing::WithParamInterface<shell::testing::ZStarRuleCase> {
 public:
  void Prepare() {
    s.girder.optimizeZstar = 0;
    RecalculateGirder(s);
  }
  void SetPressures(double psdMax, double psdMin) {
    s.buckling.psdMax = psdMax;
    s.buckling.psdMin = static_cast<float>(psdMin);
  }
  void SetResistance(const std::string& name, double value) {
    BucklingResults& b = s.buckling;
    if (name == "NRd1") {
      b.NRd1 = static_cast<float>(value);
    } else if (name == "Mst2Rd") {
      b.Mst2Rd = static_cast<float>(value);
    } else if (name == "Ms1Rd") {
      b.Ms1Rd = value;
    } else if (name == "Ms2Rd") {
      b.Ms2Rd = value;
    } else if (name == "Mst1Rd") {
      b.Mst1Rd = value;
    } else {
      FAIL() << "no resistance " << name;
    }
  }
  std::vector<std::vector<float>*> Curves() {
    return {&s.zscan.uf1gCurve, &s.zscan.uf1pCurve, &s.zscan.uf2gCurve, &s.zscan.uf2pCurve};
  }
  void Choose() { ChooseGirderZStar(s); }
  std::vector<std::string> UnmadeChecks() const { return s.run.lastCalculation.unmadeChecks(); }
};

TEST_P(GirderZStarRule, ScansTheFamiliesThatCanBeOptimised) { shell::testing::ExpectZStarRule(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(SharedWithThePanel, GirderZStarRule, ::testing::ValuesIn(shell::testing::kZStarRuleCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZStarTest, EmptyRangeChangesNothing) {
  RecalculateGirder(s);
  BucklingResults& b = s.buckling;
  const std::vector<float> before = s.zscan.uf2pCurve;
  b.zpInt = -5;
  b.ztInt = 0;
  b.zstar = 0.123;
  EXPECT_EQ(ScanGirderZStarPlateSide(s), 2);
  EXPECT_EQ(b.zstar, 0.123);
  EXPECT_EQ(s.zscan.uf2pCurve, before);
}

// Deep sections never index outside the curve store: the scan covers -ztInt
// to zpInt - 1 whatever the depth, and the store keeps the range.
TEST_F(ZStarTest, DeepSectionScanStaysInsideTheStore) {
  s.girder.girderTbDims.H = 9000;
  s.girder.girderTbDims.tw = 60;
  s.girder.girderTbDims.B = 2000;
  s.girder.girderTbDims.tf = 60;
  s.girder.lg = 60000;
  s.girder.lpp = 120000;
  RecalculateGirder(s);
  const BucklingResults& b = s.buckling;
  ASSERT_GT(b.ztInt, 3000);
  EXPECT_LE(s.zscan.iFirst, -b.ztInt);
  EXPECT_GE(s.zscan.iLast(), static_cast<int32_t>(b.zpInt) - 1);
  // The value at the deepest z was written by this scan.
  EXPECT_NE(s.zscan.uf1gCurve[s.zscan.Index(-b.ztInt)], 0.0f);
}

TEST(ZStarScanStore, GrowingKeepsEarlierValues) {
  ZStarScan scan;
  scan.uf2gCurve[scan.Index(-3000)] = 1.5f;
  scan.uf2gCurve[scan.Index(3000)] = 2.5f;
  scan.Cover(-4000, 100);
  EXPECT_EQ(scan.iFirst, -4000);
  EXPECT_EQ(scan.iLast(), 3000);
  EXPECT_EQ(scan.uf2gCurve[scan.Index(-3000)], 1.5f);
  EXPECT_EQ(scan.uf2gCurve[scan.Index(3000)], 2.5f);
  scan.Cover(0, 5000);
  EXPECT_EQ(scan.iLast(), 5000);
  EXPECT_EQ(scan.uf2gCurve[scan.Index(3000)], 2.5f);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The family that runs last: the plate side only when its result is larger;
// a tie and no pressure case end with the girder side.
TEST_F(BucklingTest, GoverningFamilyRunsLast) {
  s.girder.p1 = 2;  // psdMin > 0: only the plate side applies
  RecalculateGirder(s);
  ASSERT_GT(s.buckling.psdMin, 0);
  EXPECT_EQ(s.lines.uf1gLine.reference.substr(9), "(Eq 7.50)");
  s.girder.p1 = -2;  // psdMax < 0: only the girder side
  RecalculateGirder(s);
  ASSERT_LT(s.buckling.psdMax, 0);
  EXPECT_EQ(s.lines.uf1gLine.reference.substr(9), "(Eq 7.54)");
  s.girder.supportCondition = Sniped;
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.uf2pLine.reference.substr(9, 7), "(Eq 7.6");
  s.girder.p1 = 2;
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.uf2gLine.reference.substr(9), "(Eq 7.59)");
}

TEST_F(ZStarTest, PressureCasesChooseTheScans) {
  // Only the plate side applies and governs.
  s.girder.p1 = 2;
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.uf1gLine.reference.substr(9), "(Eq 7.50)");
  // Only the girder side.
  s.girder.p1 = -2;
  RecalculateGirder(s);
  EXPECT_EQ(s.lines.uf1gLine.reference.substr(9), "(Eq 7.54)");
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

class FamilyTest : public BucklingTest {
 protected:
  void SetUp() override {
    BucklingTest::SetUp();
    BucklingResults& b = s.buckling;
    b.NksRd1 = b.NkpRd1 = b.NksRd2 = b.NkpRd2 = 4000;
    b.NRd1 = 5000;
    b.NRd2 = 5000;
    b.Ms1Rd = b.Mp1Rd = b.Mst1Rd = b.Ms2Rd = b.Mst2Rd = b.Mp2Rd = 900;
    b.Ne = 20000;
    b.M1Sdmax = b.M1Sdmin = 450;
    b.M2Sdmax = 90;
    b.M2Sdmin = 90;
    b.zstar = 0.1;
  }
};

// No axial force: each factor is the moment over its resistance.
TEST_F(FamilyTest, NoAxialForce) {
  s.buckling.NSd = 0;
  CheckGirderContinuousGirderSide(s);
  EXPECT_DOUBLE_EQ(s.buckling.UF1g, 0.5);
  EXPECT_DOUBLE_EQ(s.buckling.UF2p, 0.1);
}

// A tensile axial force enters with its sign.
TEST_F(FamilyTest, TensileForceKeepsItsSign) {
  s.buckling.NSd = -100;
  CheckGirderContinuousPlateSide(s);
  const double F = 1 + 100.0 / 20000;
  EXPECT_DOUBLE_EQ(s.buckling.UF1g, -100.0 / 4000 + (450 + 10) / (900 * F));
  EXPECT_EQ(s.lines.uf1gLine.valueText.substr(0, 14), "-100.0/4000.0+");
}

// Only point 2: the point-1 lines are not listed, yet a large point-1 factor
// is still the family's result.
TEST_F(FamilyTest, OnlyPoint2StillCountsPoint1) {
  s.girder.onlyPoint2 = 1;
  s.buckling.NSd = 100;
  const float result = CheckGirderContinuousPlateSide(s);
  EXPECT_FALSE(s.lines.uf1gLine.present());
  EXPECT_FALSE(s.lines.uf1pLine.present());
  EXPECT_FALSE(s.lines.uf1gLine.ratioText.empty());
  EXPECT_FLOAT_EQ(result, static_cast<float>(s.buckling.UF1g));
  EXPECT_GT(s.buckling.UF1g, s.buckling.UF2p);
}

// The 32-bit members of the value texts are shown from their own digits:
// 16249.05f is 16249.0498 in binary, its 7 digits 16249.05 give "16249.1".
TEST_F(FamilyTest, SinglePrecisionMembersShowTheirOwnDigits) {
  struct Case {
    float BucklingResults::*member;
    float (*family)(GirderState&, bool);
    ResultLine ResultLines::*line;
    const char* valueText;
  };
  const Case cases[] = {
      {&BucklingResults::NRd1, CheckGirderContinuousPlateSide, &ResultLines::uf1pLine,
       "100.0/4000.0-2*100.0/16249.1+(450.0-100.0*0.100)/(900.0*(1-100.0/20000.0)) = "},
      {&BucklingResults::Mst2Rd, CheckGirderContinuousPlateSide, &ResultLines::uf2gLine,
       "100.0/4000.0-2*100.0/5000.0+(90.0+100.0*0.100)/(16249.1*(1-100.0/20000.0)) = "},
      {&BucklingResults::Mp2Rd, CheckGirderContinuousPlateSide, &ResultLines::uf2pLine,
       "100.0/4000.0+(90.0+100.0*0.100)/(16249.1*(1-100.0/20000.0)) = "},
      {&BucklingResults::M2Sdmin, CheckGirderContinuousGirderSide, &ResultLines::uf2gLine,
       "100.0/4000.0+(16249.1-100.0*0.100)/(900.0*(1-100.0/20000.0)) = "},
      {&BucklingResults::Mst2Rd, CheckGirderSnipedPlateSide, &ResultLines::uf2gLine,
       "100.0/4000.0-2*100.0/5000.0+(90.0+100.0*0.100)/(16249.1*(1-100.0/20000.0)) = "},
      {&BucklingResults::M2Sdmin, CheckGirderSnipedGirderSide, &ResultLines::uf2pLine,
       "100.0/4000.0-2*100.0/5000.0+(16249.1-100.0*0.100)/(900.0*(1-100.0/20000.0)) = "},
  };
  s.buckling.NSd = 100;
  const BucklingResults base = s.buckling;
  for (const Case& c : cases) {
    s.buckling = base;
    s.buckling.*c.member = 16249.05f;
    c.family(s, true);
    EXPECT_EQ((s.lines.*c.line).valueText, c.valueText);
  }
}

// UFlv is a 32-bit float: 0.30499998 (7 digits 0.3050000) shows 0.31.
TEST_F(BucklingTest, ShearRatioOfItsOwnDigits) {
  RecalculateGirder(s);
  s.buckling.UFlv = std::nextafter(0.305f, 0.0f);
  CheckGirderBuckling(s);
  EXPECT_EQ(s.lines.shearLine.ratioText, "0.31");
}

// Equal point-2 factors of a sniped family return UF2g.
TEST_F(FamilyTest, SnipedTieReturnsUF2g) {
  BucklingResults& b = s.buckling;
  b.NSd = 0;
  const float result = CheckGirderSnipedPlateSide(s);
  EXPECT_EQ(b.UF2g, static_cast<float>(b.UF2p));
  EXPECT_EQ(result, b.UF2g);
  EXPECT_EQ(s.lines.uf2pLine.text, "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ");
  EXPECT_EQ(s.lines.uf2pLine.reference, "  < 1.00 (Eq 7.60)");
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST(GirderEquations, ShearFactorsAndTorsionalLength) {
  EXPECT_NEAR(FactorQ(0.2f), 0, 1e-8);  // the 32-bit 0.2 lies just above 0.2
  EXPECT_EQ(FactorQ(0.1f), 0);
  EXPECT_EQ(FactorQ(1.2f), 1);
  EXPECT_EQ(FactorQ(2.0f), 1);
  EXPECT_NEAR(FactorQ(0.7f), 0.5, 1e-7);
  // τ equal to τcrg gives no C; above it C grows with the excess.
  EXPECT_EQ(FactorC(1, 600, 3000, 67.99f, 67.99f, 207), 0);
  EXPECT_NEAR(FactorC(0.5, 600, 3000, 40, 0, 200), 0.5 * 6.8 * 0.04, 1e-12);
  EXPECT_EQ(TorsionalLength(2400, 0.4 * 6000), 2400.0f);
  EXPECT_EQ(TorsionalLength(2000, 0.4 * 6000), 2000.0f);
  EXPECT_EQ(TorsionalLength(3000, 0.4 * 6000), 2400.0f);
}

}  // namespace
}  // namespace solvane
