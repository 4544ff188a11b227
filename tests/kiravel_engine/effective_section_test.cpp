// Section of the stiffener with its effective plate, the yield section, the
// shear of the web with its reduction, z*, the proportion checks (Eq 9.1,
// 9.2) and the data of the section figure.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// The flat bar of the worked example: H = hw = 200, tw = 12, As = Aw = 2400,
// ez = 100, Iy = 8.0E+6 on a continuous stiffener with t = 20, se = 600,
// leYield = smean = 650, l = 3000, psd = 0.03, fys = 355, gamma_M = 1.15.
void SetUpFlatBar(PanelState& s) {
  platform::SetDecimalSeparator('.');
  s.panel.stiffenerType = section::FlatbarTable;
  s.panel.supportCondition = Continuous;
  s.panel.t = 20;
  s.panel.l = 3000;
  s.panel.p1 = 0.03;
  s.panel.fys = 355;
  s.panel.gm = 1.15f;
  StiffenerProfile& st = s.stiffener;
  st.H = 200;
  st.hw = 200;
  st.tw = 12;
  st.tf = 0;
  st.B = 0;
  st.As = 2400;
  st.Aw = 2400;
  st.centroid = 100;
  st.Iy = 8.0e6;
  s.width.se = 600;
  s.yield.leYield = 650;
  s.buckling.smean = 650;
}

// The default L 200x90x9x12 from the table on the worked example's panel
// (se = 628.37).
void SetUpAngle(PanelState& s) {
  SetUpFlatBar(s);
  s.panel.stiffenerType = section::LTable;
  StiffenerProfile& st = s.stiffener;
  st.H = 200;
  st.B = 90;
  st.tw = 9;
  st.tf = 12;
  st.hw = 188;
  st.As = 2772;
  st.Aw = 1692;
  st.centroid = 132.96;
  st.Iy = 1.1589e7;
  s.width.se = 628.37f;
}

TEST(EffectiveSection, FlatBarWorkedExample) {
  PanelState s;
  SetUpFlatBar(s);
  s.buckling.zstar = 0.5f;
  ComputeStiffenerEffectiveSection(s);

  const EffectiveSection& es = s.section;
  EXPECT_NEAR(es.Ae, 14400, 0.5);
  EXPECT_NEAR(es.zp, 18.333, 5e-4);
  EXPECT_NEAR(es.zt, 191.667, 5e-4);
  EXPECT_NEAR(es.Ie, 3.2600e7, 5e2);
  EXPECT_NEAR(es.ieff, 47.58, 5e-3);
  EXPECT_NEAR(es.Wep2, 1.7782e6, 50);
  EXPECT_NEAR(es.Wes2, 1.7009e5, 5);
  EXPECT_EQ(es.Wep1, es.Wep2);
  EXPECT_EQ(es.Wes1, es.Wes2);
  EXPECT_EQ(es.AeShear, 14400);
  EXPECT_EQ(es.AsShear, 2400);
  EXPECT_EQ(es.webReduction, 0);

  const BucklingResults& r = s.buckling;
  EXPECT_EQ(r.zpInt, 18);
  EXPECT_EQ(r.ztInt, 191);
  EXPECT_EQ(r.zstar, 0);
  EXPECT_NEAR(r.Vrd, 427.74, 5e-3);
  EXPECT_NEAR(r.Vsd, 29.25, 5e-3);
  EXPECT_NEAR(r.UFv, 0.0684, 5e-5);

  const YieldSection& ys = s.yield;
  EXPECT_NEAR(ys.IyYield, 3.2948e7, 5e2);
  EXPECT_NEAR(ys.WypField, 1.9219e6, 50);
  EXPECT_NEAR(ys.WysField, 1.7084e5, 5);
  EXPECT_EQ(ys.WypYield, ys.WypField);
  EXPECT_EQ(ys.WysYield, ys.WysField);

  // A flat bar has no proportion checks.
  EXPECT_EQ(s.proportions.webCheckText, " ");
  EXPECT_EQ(s.proportions.flangeCheckText, " ");

  // Plate strip and web as rectangles.
  const StiffenerOutline& o = s.outline;
  EXPECT_EQ(o.figRectCount, 2);
  EXPECT_EQ(o.figHeight, 220);
  EXPECT_EQ(o.figWidth, 600);
  EXPECT_NEAR(o.figCy, 28.333, 5e-4);
  EXPECT_EQ(o.figCx, 300);
  const std::vector<FigurePoint> expected{{0, 0}, {600, 20}, {294, 20}, {306, 220}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(o.figOutline[i + 1].x, expected[i].x) << "point " << i + 1;
    EXPECT_EQ(o.figOutline[i + 1].y, expected[i].y) << "point " << i + 1;
  }
}

// A sniped stiffener starts z* at the neutral axis (in metres), keeps the scan
// range of the last continuous calculation and never reduces its web.
TEST(EffectiveSection, SnipedStiffener) {
  PanelState s;
  SetUpAngle(s);
  s.panel.supportCondition = Sniped;
  s.panel.considerShear = 1;
  s.panel.p1 = 0.4;  // UFv = 1.29
  s.buckling.zpInt = 7;
  s.buckling.ztInt = 8;
  ComputeStiffenerEffectiveSection(s);

  EXPECT_GT(s.buckling.UFv, 1);
  EXPECT_EQ(s.buckling.zstar, static_cast<float>(s.section.zp / 1000));
  EXPECT_EQ(s.buckling.zpInt, 7);
  EXPECT_EQ(s.buckling.ztInt, 8);
  EXPECT_EQ(s.section.webReduction, 0);
  EXPECT_EQ(s.section.Wes1, s.section.Wes2);
  EXPECT_EQ(s.section.AsShear, 2772);
}

// Web reduced for shear at the support (continuous stiffener, "Consider
// Vsd/Vrd > 0.5" ticked): only above UFv = 0.5, fully above UFv = 1, for both
// webs of a trapezoid.
struct ShearCase {
  std::string name;
  int16_t type;
  double psd;
  int16_t considerShear;
  double H, hw, tw, As, Aw, ez, Iy;
  double UFv, webReduction, Wep1, Wes1, WypYield, WysYield, AeShear, AsShear;
};

void PrintTo(const ShearCase& c, std::ostream* os) { *os << c.name; }

class WebReduction : public ::testing::TestWithParam<ShearCase> {};

TEST_P(WebReduction, MatchCase) {
  const ShearCase& c = GetParam();
  PanelState s;
  SetUpAngle(s);
  s.panel.stiffenerType = c.type;
  s.panel.p1 = c.psd;
  s.panel.considerShear = c.considerShear;
  StiffenerProfile& st = s.stiffener;
  st.H = c.H;
  st.hw = c.hw;
  st.tw = c.tw;
  st.As = c.As;
  st.Aw = c.Aw;
  st.centroid = c.ez;
  st.Iy = c.Iy;
  ComputeStiffenerEffectiveSection(s);

  const EffectiveSection& es = s.section;
  EXPECT_NEAR(s.buckling.UFv, c.UFv, 1e-12);
  EXPECT_NEAR(es.webReduction, c.webReduction, 1e-4);
  EXPECT_NEAR(es.Wep1, c.Wep1, 1e-6);
  EXPECT_NEAR(es.Wes1, c.Wes1, 1e-6);
  EXPECT_NEAR(s.yield.WypYield, c.WypYield, 1e-6);
  EXPECT_NEAR(s.yield.WysYield, c.WysYield, 1e-6);
  EXPECT_NEAR(es.AeShear, c.AeShear, 1e-3);
  EXPECT_NEAR(es.AsShear, c.AsShear, 1e-9);
  // The field section is never reduced.
  EXPECT_LE(es.Wep1, es.Wep2);
}

constexpr double kL[] = {200, 188, 9, 2772, 1692, 132.96, 1.1589e7};  // H, hw, tw, As, Aw, ez, Iy of the L

// Columns: type, psd, considerShear, H, hw, tw, As, Aw, ez, Iy |
//   UFv, webReduction, Wep1, Wes1, WypYield, WysYield, AeShear, AsShear
INSTANTIATE_TEST_SUITE_P(
    Cases, WebReduction,
    ::testing::Values(
        // UFv = 0.5 exactly: the test is strict, no reduction.
        ShearCase{"AtHalf", 0, 0.15464491624098559, 1, kL[0], kL[1], kL[2], kL[3], kL[4], kL[5], kL[6],  //
                  0.5, 0, 2261437.6621790426, 317231.0192721381, 2336964.3834997728, 317612.03125, 15339.400390625,
                  2772},
        ShearCase{"Partial", 0, 0.232, 1, kL[0], kL[1], kL[2], kL[3], kL[4], kL[5], kL[6],  //
                  0.750105485648396, 25.021101, 2248172.4749650885, 303965.83205818414, 2323699.1962858187,
                  304346.84403604607, 14916.04296875, 2348.6429612567895},
        // UFv > 1: the whole web area is removed.
        ShearCase{"Full", 0, 0.4, 1, kL[0], kL[1], kL[2], kL[3], kL[4], kL[5], kL[6],  //
                  1.2932853200834413, 100, 2208421.6621790426, 264215.0192721381, 2283948.3834997728, 264596.03125,
                  13647.400390625, 1080},
        // The same without the option ticked: nothing removed.
        ShearCase{"NotConsidered", 0, 0.4, 0, kL[0], kL[1], kL[2], kL[3], kL[4], kL[5], kL[6],  //
                  1.2932853200834413, 0, 2261437.6621790426, 317231.0192721381, 2336964.3834997728, 317612.03125,
                  15339.400390625, 2772},
        // Two webs of a trapezoid.
        ShearCase{"TrapezoidTwoWebs", 8, 0.3, 1, 200, 194, 6, 4000, 2300, 110, 2.0e7,  //
                  0.7135561250652908, 18.242487, 2199123.8004635563, 340425.23517969885, 2269949.070423899,
                  341015.01486834383, 16142.71484375, 3575.3148928353758}),
    [](const ::testing::TestParamInfo<ShearCase>& p) { return p.param.name; });

TEST(EffectiveSection, NoPressureNoShear) {
  PanelState s;
  SetUpAngle(s);
  s.panel.p1 = 0;
  s.panel.considerShear = 1;
  ComputeStiffenerEffectiveSection(s);
  EXPECT_EQ(s.buckling.Vsd, 0);
  EXPECT_EQ(s.buckling.UFv, 0);
  EXPECT_EQ(s.section.webReduction, 0);
}

// Proportion checks: hw <= 42 tw eps (Eq 9.2) and the flange outstand c
// against 15 tf eps (rolled angle) or 14 tf eps (Eq 9.1), eps = sqrt(235/fys).
struct ProportionCase {
  std::string name;
  int16_t type;
  std::string webText, flangeText;
  double flangeValue;
  float flangeLimit;
};

void PrintTo(const ProportionCase& c, std::ostream* os) { *os << c.name; }

class Proportions : public ::testing::TestWithParam<ProportionCase> {};

TEST_P(Proportions, MatchCase) {
  const ProportionCase& c = GetParam();
  PanelState s;
  SetUpAngle(s);
  s.panel.stiffenerType = c.type;
  s.proportions.flangeCheckText = "old";
  ComputeStiffenerEffectiveSection(s);
  const ProportionChecks& pc = s.proportions;
  EXPECT_EQ(pc.webCheckText, c.webText);
  EXPECT_EQ(pc.flangeCheckText, c.flangeText);
  if (c.flangeText != " ") {
    EXPECT_EQ(pc.flangeCheckValue, c.flangeValue);
    EXPECT_NEAR(pc.flangeCheckLimit, c.flangeLimit, 1e-4);
  }
  EXPECT_EQ(pc.webCheckValue, 188);
  EXPECT_NEAR(pc.webCheckLimit, 307.54704209046065, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Proportions,
    ::testing::Values(
        ProportionCase{"LTable", 0, "Web: hw = 188.0 <= 307.5", "Flange: c = 81.0 <= 146.5", 81, 146.45097f},
        ProportionCase{"LBuiltUp", 1, "Web: hw = 188.0 <= 307.5", "Flange: c = 81.0 <= 136.7", 81, 136.68758f},
        ProportionCase{"TTable", 2, "Web: hw = 188.0 <= 307.5", "Flange: c = 40.5 <= 136.7", 40.5, 136.68758f},
        ProportionCase{"IBuiltUp", 9, "Web: hw = 188.0 <= 307.5", "Flange: c = 40.5 <= 136.7", 40.5, 136.68758f},
        ProportionCase{"BulbFlatNoFlange", 6, "Web: hw = 188.0 <= 307.5", " ", 0, 0},
        ProportionCase{"TrapezoidNoFlange", 8, "Web: hw = 188.0 <= 307.5", " ", 0, 0}),
    [](const ::testing::TestParamInfo<ProportionCase>& p) { return p.param.name; });

// The rolled angle is drawn as a polygon with a fillet of radius 2 tw.
TEST(SectionFigure, AngleFromTable) {
  PanelState s;
  SetUpAngle(s);
  s.stiffener.r = 5;
  ComputeStiffenerEffectiveSection(s);

  EXPECT_EQ(s.stiffener.r, 18);
  const StiffenerOutline& o = s.outline;
  EXPECT_EQ(o.figRectCount, 1);
  EXPECT_EQ(o.figPointCount, 9);
  EXPECT_EQ(o.figHeight, 220);
  EXPECT_EQ(o.figWidth, 628.37f);
  EXPECT_NEAR(o.figCx, 341.185, 1e-3);  // 0.3 B + se/2
  EXPECT_NEAR(o.figCy, 10 + s.section.zp, 1e-12);
  const std::vector<FigurePoint> expected{{309.685f, 20},  {318.685f, 20},  {318.685f, 190}, {324.085f, 202.6f},
                                          {336.685f, 208}, {399.685f, 208}, {399.685f, 220}, {309.685f, 220},
                                          {309.685f, 20},  {0, 0},          {628.37f, 20}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(o.figOutline[i + 1].x, expected[i].x, 1e-3) << "point " << i + 1;
    EXPECT_NEAR(o.figOutline[i + 1].y, expected[i].y, 1e-3) << "point " << i + 1;
  }
}

// A trapezoid: outer then inner outline, then the plate strip; the T after it
// carries no polygon points (a kept count of 8 made the height dimension start
// at a stale point instead of the T's own plate corner).
TEST(SectionFigure, TrapezoidThenTee) {
  PanelState s;
  SetUpAngle(s);
  s.panel.stiffenerType = section::Trapez;
  s.stiffener.B = 100;
  s.stiffener.c = 50;
  s.stiffener.tw = 6;
  ComputeStiffenerEffectiveSection(s);

  const StiffenerOutline& o = s.outline;
  EXPECT_EQ(o.figRectCount, 1);
  EXPECT_EQ(o.figPointCount, 8);
  EXPECT_NEAR(o.figCx, 314.185, 1e-3);
  const std::vector<FigurePoint> expected{{214.185f, 20}, {264.185f, 220}, {364.185f, 220}, {414.185f, 20},
                                          {220.185f, 20}, {270.185f, 214}, {358.185f, 214}, {408.185f, 20},
                                          {0, 0},         {628.37f, 20}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(o.figOutline[i + 1].x, expected[i].x, 1e-3) << "point " << i + 1;
    EXPECT_NEAR(o.figOutline[i + 1].y, expected[i].y, 1e-3) << "point " << i + 1;
  }

  s.panel.stiffenerType = section::TTable;
  s.stiffener.B = 90;
  s.stiffener.tw = 9;
  ComputeStiffenerEffectiveSection(s);
  EXPECT_EQ(o.figRectCount, 3);
  EXPECT_EQ(o.figPointCount, 0);
  EXPECT_NEAR(o.figOutline[5].x, 314.185 - 45, 1e-3);
  EXPECT_NEAR(o.figOutline[5].y, 208, 1e-3);
  EXPECT_NEAR(o.figOutline[6].x, 314.185 + 45, 1e-3);
  EXPECT_NEAR(o.figOutline[6].y, 220, 1e-3);
}

// Inputs outside the limits of the formulas stop the calculation with a
// run-time error instead of leaving NaN or infinity in the section.
struct SectionFailure {
  std::string name;
  std::function<void(PanelState&)> change;
};

void PrintTo(const SectionFailure& c, std::ostream* os) { *os << c.name; }

class EffectiveSectionFailures : public ::testing::TestWithParam<SectionFailure> {};

TEST_P(EffectiveSectionFailures, Raise) {
  PanelState s;
  SetUpAngle(s);
  GetParam().change(s);
  EXPECT_THROW(ComputeStiffenerEffectiveSection(s), platform::RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EffectiveSectionFailures,
    ::testing::Values(SectionFailure{"ZeroYieldStrength", [](PanelState& s) { s.panel.fys = 0; }},
                      SectionFailure{"NegativeYieldStrength", [](PanelState& s) { s.panel.fys = -355; }},
                      SectionFailure{"ZeroMaterialFactor", [](PanelState& s) { s.panel.gm = 0; }},
                      SectionFailure{"NoWebArea", [](PanelState& s) { s.stiffener.Aw = 0; }},
                      // An all-zero profile (a table row beyond the last one read).
                      SectionFailure{"NoStiffenerArea", [](PanelState& s) { s.stiffener.As = 0; }}),
    [](const ::testing::TestParamInfo<SectionFailure>& p) { return p.param.name; });

}  // namespace
}  // namespace kiravel
