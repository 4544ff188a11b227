// Torsional and column buckling strengths of the stiffener (Ch 7.5): the
// restraint factors, fET, fT at the three torsional lengths, and the
// characteristic strengths of the stiffener and the plate side.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "kiravel/engine/buckling_strengths.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

struct Profile {
  int16_t type;
  double H, tw, tf, Aw, Af, As, Iz;
  double ieff, zp, zt;  // effective section
};

// The default L 200x90x9x12, a flat bar 200x12, an I 300x150x8x15 and an RHS.
constexpr Profile kAngle{0, 200, 9, 12, 1692, 1080, 2772, 1.8103e6, 60.0, 25.0, 185.0};
constexpr Profile kFlatBar{4, 200, 12, 0, 2400, 0, 2400, 28800, 47.58034141206733, 18.333333333333332,
                           191.66666666666666};
constexpr Profile kIBeam{9, 300, 8, 15, 2160, 1800, 5760, 2.025e6, 90.0, 40.0, 270.0};
constexpr Profile kRhs{7, 200, 8, 8, 2944, 0, 5000, 0, 70.0, 30.0, 180.0};

// The plate of the worked example (t = 20, l = 3000, smean = 650,
// se = 628.37, eta of PL1 and PL2 from its plate buckling check).
void SetUpStiffener(PanelState& s, const Profile& p, float lt, double Lk) {
  s.panel.stiffenerType = p.type;
  s.panel.e = 210000;
  s.panel.fyp = 355;
  s.panel.fys = 355;
  s.panel.t = 20;
  s.panel.l = 3000;
  s.panel.lt = lt;
  s.buckling.smean = 650;
  s.buckling.eta1 = 0.3738163411617279;
  s.buckling.eta2 = 0.41740521788597107;
  s.buckling.Lk = Lk;
  s.width.se = 628.37f;
  StiffenerProfile& st = s.stiffener;
  st.H = p.H;
  st.tw = p.tw;
  st.tf = p.tf;
  st.Aw = p.Aw;
  st.Af = p.Af;
  st.As = p.As;
  st.Iz = p.Iz;
  s.section.ieff = p.ieff;
  s.section.zp = p.zp;
  s.section.zt = p.zt;
}

struct StrengthCase {
  std::string name;
  Profile profile;
  float lt;
  double Lk;
  double eta12, Ctors, Beta, fe, fT, fET, lamdast, fks, fT1, fT2, lamdapl, fkp;
};

void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.name; }

class BucklingStrengths : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(BucklingStrengths, MatchCase) {
  const StrengthCase& c = GetParam();
  PanelState s;
  SetUpStiffener(s, c.profile, c.lt, c.Lk);
  ComputeStiffenerBucklingStrengths(s);

  const BucklingResults& r = s.buckling;
  auto near = [](double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-9 * (1 + expected)); };
  near(r.eta12, c.eta12);
  near(r.Ctors, c.Ctors);
  near(r.Beta, c.Beta);
  near(r.fe, c.fe);
  near(r.fT, c.fT);
  EXPECT_NEAR(r.fET, c.fET, 1e-4);
  near(r.lamdast, c.lamdast);
  near(r.fks, c.fks);
  near(r.fT1, c.fT1);
  near(r.fT2, c.fT2);
  EXPECT_NEAR(r.lamdapl, c.lamdapl, 1e-7);
  near(r.fkp, c.fkp);
}

// Columns: profile, lt, Lk | eta12, Ctors, Beta, fe, fT, fET, lamdast, fks, fT1, fT2, lamdapl, fkp
INSTANTIATE_TEST_SUITE_P(
    Cases, BucklingStrengths,
    ::testing::Values(
        // lt >= 0.8 l: fT1 at 0.4 l (no reduction there), fT2 at 0.8 l.
        StrengthCase{"AngleLtAboveField", kAngle, 3000, 2850,  //
                     0.3956107795238495, 2.4675462768062477, 2.8500494617552032, 918.6115697136097,
                     322.12687549182743, 639.9462280273438, 0.592171530988875, 245.1800040847249, 355,
                     339.56602045474347, 0.6216532588005066, 288.71854704532035},
        // A flat bar: Eq 7.34 and hw = H in C.
        StrengthCase{"FlatBar", kFlatBar, 3000, 2850,  //
                     0.3956107795238495, 1.107442644178336, 2.6940592371060528, 577.6762571887284,
                     339.8910895636206, 785.9341430664062, 0.7670569877737915, 213.09288318428978,
                     341.1785410523437, 340.03138641207295, 0.7839202880859375, 255.67779571398077},
        // lt < 0.4 l: fT1 = fT2 = fT.
        StrengthCase{"FlatBarShortLt", kFlatBar, 1000, 2850,  //
                     0.3956107795238495, 1.107442644178336, 2.6940592371060528, 577.6762571887284,
                     341.8337880253761, 806.611083984375, 0.7692459789398451, 213.8387355886062,
                     341.8337880253761, 341.8337880253761, 0.7839202880859375, 255.67779571398077},
        // An I: hw = H - 2 tf in fET but H - tf in C; 0.4 l <= lt < 0.8 l.
        StrengthCase{"IBuiltUp", kIBeam, 2000, 3000,  //
                     0.3956107795238495, 5.326106966845183, 2.9276163124601338, 1865.3556187496986,
                     323.55581765603085, 649.4526977539062, 0.41647965084821803, 281.86565760382484, 355,
                     323.55581765603085, 0.43624791502952576, 320.6456160033825},
        // No torsional buckling of a hollow section: fET = 0, every fT = fys, even with a tiny lt.
        StrengthCase{"HollowSection", kRhs, 0.0001f, 2850,  //
                     0.3956107795238495, 3.588114167137808, 2.8944065615893964, 1250.3324143324132, 355, 0,
                     0.5328456582751583, 287.2594351714413, 355, 355, 0.532845675945282, 304.78989102954256}),
    [](const ::testing::TestParamInfo<StrengthCase>& p) { return p.param.name; });

// Plate fields at or beyond eta = 1 give no torsional restraint: C = 0, beta = 1.
TEST(BucklingStrengthsRestraint, NoRestraintFromBuckledPlate) {
  PanelState s;
  SetUpStiffener(s, kAngle, 3000, 2850);
  s.buckling.eta1 = 1.2;
  s.buckling.eta2 = 1.2;
  ComputeStiffenerBucklingStrengths(s);
  EXPECT_EQ(s.buckling.eta12, 1);
  EXPECT_EQ(s.buckling.Ctors, 0);
  EXPECT_EQ(s.buckling.Beta, 1);
}

// Below lamdapl = 0.2 the plate side takes the plate's own yield strength,
// not the weighted one of stiffener and plate.
TEST(BucklingStrengthsPlateSide, StockyColumnTakesPlateYield) {
  PanelState s;
  SetUpStiffener(s, kAngle, 3000, 100);
  s.panel.fyp = 235;
  ComputeStiffenerBucklingStrengths(s);
  EXPECT_LT(s.buckling.lamdapl, 0.2f);
  EXPECT_EQ(s.buckling.fkp, 235);
  // The stiffener side: lamdast <= 0.2 leaves fks = fT.
  EXPECT_LE(s.buckling.lamdast, 0.2);
  EXPECT_EQ(s.buckling.fks, s.buckling.fT);
}

TEST(BucklingStrengthsFk, ColumnCurve) {
  // lamdaT = 1.0, mu = 0.35 (1.0 - 0.6) = 0.14: fT = 0.6893 fys.
  EXPECT_NEAR(fk(355, 1.0, 0.14) / 355, 0.6893, 5e-5);
  // lamdast = 1.0 with zt/ieff = 2: mu = (0.34 + 0.16) 0.8 = 0.4, fks = 0.5367 fT.
  EXPECT_NEAR(fk(300, 1.0, 0.4) / 300, 0.5367, 5e-5);
}

// fT(lT) for the reduced torsional lengths agrees with the strength at lt.
TEST(BucklingStrengthsFunctions, FtAtLtMatchesStored) {
  PanelState s;
  SetUpStiffener(s, kAngle, 3000, 2850);
  ComputeStiffenerBucklingStrengths(s);
  EXPECT_EQ(fT(s, 3000), s.buckling.fT);
  EXPECT_EQ(static_cast<float>(fET(s, 3000)), s.buckling.fET);
  EXPECT_EQ(fT(s, 1200), s.buckling.fT1);
}

// A torsional length, buckling length, web thickness, spacing or radius of
// gyration of 0 stops the calculation with a run-time error.
struct StrengthFailure {
  std::string name;
  std::function<void(PanelState&)> change;
};

void PrintTo(const StrengthFailure& c, std::ostream* os) { *os << c.name; }

class BucklingStrengthFailures : public ::testing::TestWithParam<StrengthFailure> {};

TEST_P(BucklingStrengthFailures, Raise) {
  PanelState s;
  SetUpStiffener(s, kAngle, 3000, 2850);
  GetParam().change(s);
  EXPECT_THROW(ComputeStiffenerBucklingStrengths(s), platform::RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BucklingStrengthFailures,
    ::testing::Values(StrengthFailure{"ZeroLt", [](PanelState& s) { s.panel.lt = 0; }},
                      StrengthFailure{"ZeroLtFlatBar",
                                      [](PanelState& s) {
                                        SetUpStiffener(s, kFlatBar, 0, 2850);
                                      }},
                      StrengthFailure{"ZeroLk", [](PanelState& s) { s.buckling.Lk = 0; }},
                      StrengthFailure{"ZeroWebThickness", [](PanelState& s) { s.stiffener.tw = 0; }},
                      StrengthFailure{"ZeroSpacing", [](PanelState& s) { s.buckling.smean = 0; }},
                      StrengthFailure{"ZeroRadiusOfGyration", [](PanelState& s) { s.section.ieff = 0; }},
                      // A negative fET under the root of lamdaT.
                      StrengthFailure{"NegativeTorsionalStrength", [](PanelState& s) { s.stiffener.Iz = -1e9; }}),
    [](const ::testing::TestParamInfo<StrengthFailure>& p) { return p.param.name; });

}  // namespace
}  // namespace kiravel
