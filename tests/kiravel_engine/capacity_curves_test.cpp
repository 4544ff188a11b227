// Capacity curves: the sigx limit, the sigy reached at each level, the sigy
// limit, the stresses given back, the hourglass, and the searches that would
// not end on their own.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "panel_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/result_text.h"

namespace kiravel::testing {
namespace {

// The stresses a curve varies, as the user entered them.
struct EnteredStresses {
  double sigx1 = -80;
  float sigx2 = -60;
  double sigy1 = -20;
  float sigy3 = -10;
  float tau1 = 30;

  void Apply(PanelCase& c) const {
    c.sigx1 = sigx1;
    c.sigx2 = sigx2;
    c.sigy1 = sigy1;
    c.sigy3 = sigy3;
    c.tau1 = tau1;
  }
  void ExpectRestored(const PanelCase& c) const {
    EXPECT_EQ(c.sigx1, sigx1);
    EXPECT_EQ(c.sigx2, sigx2);
    EXPECT_EQ(c.sigy1, sigy1);
    EXPECT_EQ(c.sigy3, sigy3);
    EXPECT_EQ(c.tau1, tau1);
  }
};

std::vector<float> PointYs(const std::vector<CurvePoint>& points) {
  std::vector<float> ys;
  for (const CurvePoint& p : points) ys.push_back(p.y);
  return ys;
}

// Point i of a curve with n levels lies at x = 10 i; the closing point n at x = 0.
void ExpectPointXs(const std::vector<CurvePoint>& points) {
  ASSERT_FALSE(points.empty());
  for (size_t i = 0; i + 1 < points.size(); ++i)
    EXPECT_EQ(points[i].x, 10.0f * static_cast<float>(i)) << "point " << i;
  EXPECT_EQ(points.back().x, 0.0f);
  EXPECT_EQ(points.back().y, 0.0f);
}

// ---------------------------------------------------------------------------
// Plate curve of the New-file case: U = tmin/t of the plate thickness rule.

struct PlateCurveCase {
  const char* name;
  int16_t safetyFormat;
  float gm, ufa;
  double p1;
  double sigxLimit;
  float sigyLimit;
  std::vector<float> y;  // points 0 to n
};

// New-file case: S355 plate of 20 mm, fyp = 345 MPa.
const PlateCurveCase kPlateCurveCases[] = {
    {"NewFileLrfd", Lrfd, 1.15f, 1.0f, 0.03, -290, -330, {285, 290, 295, 300, 305, 310, 315, 315,
                                                          320, 320, 325, 325, 330, 330, 330, 330,
                                                          330, 330, 330, 330, 330, 325, 325, 320,
                                                          315, 310, 305, 300, 290, 0}},
    // A pressure on the stiffener side needs the same thickness.
    {"SuctionLrfd", Lrfd, 1.15f, 1.0f, -0.03, -290, -330, {285, 290, 295, 300, 305, 310, 315, 315,
                                                           320, 320, 325, 325, 330, 330, 330, 330,
                                                           330, 330, 330, 330, 330, 325, 325, 320,
                                                           315, 310, 305, 300, 290, 0}},
    // WSD works with 0.8 fyp but stops at tmin/t = 1.0, not at 0.8.
    {"WsdStopsAtOne", Wsd, 1.0f, 0.8f, 0.03, -260, -305, {265, 265, 270, 275, 280, 285, 285,
                                                          290, 295, 295, 300, 300, 300, 300,
                                                          300, 305, 300, 300, 300, 300, 295,
                                                          295, 290, 285, 280, 270, 0}},
};

class PlateCurveCases : public PanelTest, public ::testing::WithParamInterface<PlateCurveCase> {};

TEST_P(PlateCurveCases, ReproducesTheCurve) {
  const PlateCurveCase& k = GetParam();
  s.panel.safetyFormat = k.safetyFormat;
  s.panel.gm = k.gm;
  s.panel.ufa = k.ufa;
  s.panel.p1 = k.p1;
  RecalculatePanel(s);
  ASSERT_EQ(s.panel.fyp, 345.0f);
  const EnteredStresses entered{-100, -100.0f, -30, -30.0f, 40.0f};
  entered.Apply(s.panel);

  ComputePlateCapacityCurve(s);

  const CapacityCurves& cc = s.curves;
  EXPECT_EQ(cc.plateCurveSigxLimit, k.sigxLimit);
  EXPECT_EQ(cc.plateCurveSigyLimit, k.sigyLimit);
  EXPECT_EQ(PointYs(cc.plateCurvePoints), k.y);
  ExpectPointXs(cc.plateCurvePoints);
  entered.ExpectRestored(s.panel);
  // The closing quiet recalculation ran with the level after the last one and
  // sigy = 5, and nothing recalculated the case afterwards.
  EXPECT_EQ(s.buckling.Sigxsd, k.sigxLimit - 0.5);
  EXPECT_EQ(s.buckling.SigyAbsMax, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Plate, PlateCurveCases, ::testing::ValuesIn(kPlateCurveCases),
                         [](const ::testing::TestParamInfo<PlateCurveCase>& p) {
                           return std::string(p.param.name);
                         });

// The plate curve's searches bisect; they must find the very points that
// stepping sigx by 10 and sigy by 5 MPa finds, calculation by calculation.
struct SteppedPlateCurve {
  double sigxLimit = 0;
  std::vector<float> y;
};

SteppedPlateCurve StepPlateCurve(PanelState& s) {
  PanelCase& c = s.panel;
  const double allowable = c.safetyFormat == Lrfd ? static_cast<double>(c.ufa) : 1.0;
  const auto at = [&](double sigx, double sigy) {
    c.sigx1 = sigx;
    c.sigx2 = static_cast<float>(sigx);
    c.sigy1 = sigy;
    c.sigy3 = static_cast<float>(sigy);
    s.run.calcError.clear();
    ComputePanelDesignStresses(s);
    CheckPlateScantling(s);
    return static_cast<double>(s.scantling.UFtCopy);
  };
  SteppedPlateCurve curve;
  int k = 1;
  while (at(-10.0 * k, 0) < allowable) ++k;
  curve.sigxLimit = -10.0 * k;
  for (int level = 0; level < k; ++level) {
    int j = 0;
    while (at(-0.5 - 10.0 * level, -5.0 * j) < allowable && s.run.calcError.empty()) ++j;
    curve.y.push_back(static_cast<float>(5.0 * j));
  }
  curve.y.push_back(0);
  return curve;
}

TEST_F(PanelTest, PlateCurveFindsThePointsThatSteppingFinds) {
  struct Case {
    float fyp;
    int16_t safetyFormat;
    double p1;
    float tau1;
  };
  const Case cases[] = {{235, Lrfd, 0.03, 0},     {355, Lrfd, 0.2, 40},    {690, Wsd, -0.1, 0},
                        {355, Wsd, 0.03, 60},      {1200, Lrfd, 0.05, 300}, {460, Lrfd, 0.4, 0}};
  const PanelCase newFile = s.panel;
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.fyp << " " << k.safetyFormat << " " << k.p1 << " " << k.tau1);
    s.panel = newFile;
    s.panel.fypMatIndex = s.materials.matLast[0];  // typed yield strength
    s.panel.fyp = k.fyp;
    s.panel.safetyFormat = k.safetyFormat;
    s.panel.p1 = k.p1;
    s.panel.tau1 = k.tau1;
    RecalculatePanel(s);
    ComputePlateCapacityCurve(s);
    const SteppedPlateCurve stepped = StepPlateCurve(s);
    EXPECT_EQ(s.curves.plateCurveSigxLimit, stepped.sigxLimit);
    EXPECT_EQ(PointYs(s.curves.plateCurvePoints), stepped.y);
  }
}

// The plate curve leaves the stiffened-panel curve alone.
TEST_F(PanelTest, PlateCurveLeavesTheStiffenerCurve) {
  RecalculatePanel(s);
  s.curves.stiffCurvePoints = {{0, 7}, {0, 0}};
  s.curves.stiffCurveSigxLimit = -10;
  s.curves.stiffCurveSigyLimit = -7;
  ComputePlateCapacityCurve(s);
  EXPECT_EQ(PointYs(s.curves.stiffCurvePoints), (std::vector<float>{7, 0}));
  EXPECT_EQ(s.curves.stiffCurveSigxLimit, -10);
  EXPECT_EQ(s.curves.stiffCurveSigyLimit, -7.0f);
}

// The curve sets every stress of its points itself, so the stresses entered
// for the case must not change it: a case whose own lateral-pressure check has
// no real root (sigy = -420 MPa) gets the same curve as the New-file case.
TEST_F(PanelTest, PlateCurveDoesNotDependOnTheEnteredStresses) {
  RecalculatePanel(s);
  ComputePlateCapacityCurve(s);
  const CapacityCurves newFile = s.curves;

  s.panel.sigy1 = -420;
  s.panel.sigy3 = -420;
  RecalculatePanel(s);
  ASSERT_NE(s.run.calcError, "");
  ComputePlateCapacityCurve(s);
  EXPECT_EQ(s.curves.plateCurveSigxLimit, newFile.plateCurveSigxLimit);
  EXPECT_EQ(s.curves.plateCurveSigyLimit, newFile.plateCurveSigyLimit);
  EXPECT_EQ(PointYs(s.curves.plateCurvePoints), PointYs(newFile.plateCurvePoints));
}

// With a pressure this small the plate thickness never reaches t, however
// large sigx gets: the search must stop with a message instead of running on.
TEST_F(PanelTest, PlateCurveWhoseUsageNeverReachesTheLimitStops) {
  s.panel.p1 = 1e-6;
  RecalculatePanel(s);
  const EnteredStresses entered;
  entered.Apply(s.panel);
  s.curves.plateCurveSigxLimit = -123;
  try {
    ComputePlateCapacityCurve(s);
    FAIL() << "the search did not stop";
  } catch (const platform::RunError& e) {
    EXPECT_NE(std::string(e.what()).find("Capacity curve stopped"), std::string::npos) << e.what();
  }
  entered.ExpectRestored(s.panel);
  EXPECT_EQ(s.curves.plateCurveSigxLimit, -123);
}

// A division error inside the curve (sigj equal to the reference stress of the
// thickness rule, fyp = 250 and tau = 0 under WSD at sigx = -250) ends the
// curve: the failure passes on and the stresses are given back.
TEST_F(PanelTest, PlateCurveGivesTheStressesBackWhenAPointFails) {
  s.panel.fypMatIndex = s.materials.matLast[0];  // typed yield strength
  s.panel.fyp = 250;
  s.panel.safetyFormat = Wsd;
  s.panel.gm = 1.0f;
  s.panel.ufa = 1.0f;
  RecalculatePanel(s);
  const EnteredStresses entered{-100, -100.0f, -30, -30.0f, 0.0f};
  entered.Apply(s.panel);
  EXPECT_THROW(ComputePlateCapacityCurve(s), platform::RunError);
  entered.ExpectRestored(s.panel);
}

// ---------------------------------------------------------------------------
// Stiffened-panel curve in the buckling view, with a usage factor scripted as
// a function of the stresses. The sketch is the last step of the quiet
// calculation's buckling branch, so the view's redraw sets U (and calcError)
// for the point that was just calculated.

class ScriptedUsageView : public PanelView {
 public:
  using Usage = std::function<double(double sigx, double sigy)>;
  using Error = std::function<bool(double sigx, double sigy)>;

  ScriptedUsageView(PanelState& s, Usage usage, Error error = {})
      : s_(s), usage_(std::move(usage)), error_(std::move(error)) {}

  void RedrawPanelSketch() override {
    ++points;
    if (busy) ++busyPoints;
    if (failAtBusyPoint != 0 && busyPoints == failAtBusyPoint) {
      throw platform::RunError(platform::ErrorCode::DivisionByZero);
    }
    const double sigx = s_.panel.sigx1;
    const double sigy = s_.panel.sigy1;
    EXPECT_EQ(s_.panel.sigx2, static_cast<float>(sigx));
    EXPECT_EQ(s_.panel.sigy3, static_cast<float>(sigy));
    // The script is the whole outcome of the point: what the real checks
    // could not make (far into compression the axial force reaches the
    // Euler load) does not count.
    s_.run.lastCalculation.ClearNotices();
    s_.buckling.ufStiffener = usage_(sigx, sigy);
    // An infinite usage factor stands for a check that could not be made.
    if (std::isinf(s_.buckling.ufStiffener)) {
      shell::SetFailedLine(s_.run.lastCalculation, s_.lines.uf2sLine, "UF2s = ", "scripted: not made", " (Eq 7.52)");
    }
    s_.run.calcError = error_ && error_(sigx, sigy) ? "Error: scripted" : "";
  }
  void SetWaitCursor(bool on) override {
    busy = on;
    cursorLog.push_back(on);
    if (on) pointsBeforeBusy = points;
  }

  int points = 0;
  int busyPoints = 0;
  int pointsBeforeBusy = -1;
  int failAtBusyPoint = 0;
  bool busy = false;
  std::vector<bool> cursorLog;

 private:
  PanelState& s_;
  Usage usage_;
  Error error_;
};

struct ScriptedCurveCase {
  const char* name;
  ScriptedUsageView::Usage usage;
  ScriptedUsageView::Error error;
  double sigxLimit;
  float sigyLimit;
  std::vector<float> y;
  // Why the curve has no capacity to draw; empty where it has one.
  std::string noCapacity;
};

// U = (-sigx - 2 sigy)/250 reaches 1 at sigx = -250 with sigy = 0, and at
// level i (sigx = -0.5 - 10 i) at sigy = -(124.75 - 5 i), stepped to -(125 - 5 i).
double Linear(double sigx, double sigy) { return (-sigx - 2 * sigy) / 250; }

const ScriptedCurveCase kScriptedCurveCases[] = {
    {"LimitAtMinus250", Linear, {}, -250, -125, {125, 120, 115, 110, 105, 100, 95, 90, 85,
                                                 80,  75,  70,  65,  60,  55,  50, 45, 40,
                                                 35,  30,  25,  20,  15,  10,  5,  0}, ""},
    // calcError ends a level (at sigy = -50, and at once from sigx = -100.5 on)
    // but not the search for the sigx limit.
    {"CalculationErrorEndsALevel",
     Linear,
     [](double sigx, double sigy) { return sigy <= -50 || sigx <= -100; },
     -250,
     -50,
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     ""},
    // Every level reaches the allowable value at sigy = 0: the sigy limit is -0.1.
    {"EveryLevelReachesAtZero",
     [](double sigx, double) { return std::fmod(-sigx, 10.0) != 0 ? 1.0 : -sigx / 30; },
     {},
     -30,
     -0.1f,
     {0, 0, 0, 0},
     ""},
    // A usage factor equal to the allowable value ends both searches.
    {"EqualityReaches",
     [](double sigx, double sigy) { return sigx <= -20 || sigy <= -10 ? 1.0 : 0.5; },
     {},
     -20,
     -10,
     {10, 10, 0},
     ""},
    // The limit at the first step and the first level ending at sigy = 0: a
    // bare stretch of the sigx axis, no capacity to draw, and why.
    {"NoCapacityAtTheFirstPoint",
     [](double, double) { return 1.25; },
     {},
     -10,
     -0.1f,
     {0, 0},
     "the usage factor 1.25 reaches the allowable value 1.00 at Sigx = -0.5 MPa and Sigy = 0.0 MPa"},
    {"CheckNotMadeAtTheFirstPoint",
     [](double, double) { return std::numeric_limits<double>::infinity(); },
     {},
     -10,
     -0.1f,
     {0, 0},
     "scripted: not made"},
    {"ConditionAtTheFirstPoint",
     [](double sigx, double) { return sigx <= -10 ? 1.0 : 0.5; },
     [](double, double) { return true; },
     -10,
     -0.1f,
     {0, 0},
     "Error: scripted"},
    // A first level that reaches below sigy = 0 is a capacity, however small.
    {"SmallCapacity",
     [](double sigx, double sigy) { return sigx <= -10 || sigy <= -5 ? 1.0 : 0.5; },
     {},
     -10,
     -5,
     {5, 0},
     ""},
};

class ScriptedCurveCases : public PanelTest,
                           public ::testing::WithParamInterface<ScriptedCurveCase> {};

TEST_P(ScriptedCurveCases, FollowsTheUsageFactor) {
  const ScriptedCurveCase& k = GetParam();
  ScriptedUsageView view(s, k.usage, k.error);
  s.view = &view;
  s.run.checkMode = Buckling;
  const EnteredStresses entered;
  entered.Apply(s.panel);

  ComputeStiffenerCapacityCurve(s);

  const CapacityCurves& cc = s.curves;
  EXPECT_EQ(cc.stiffCurveSigxLimit, k.sigxLimit);
  EXPECT_EQ(cc.stiffCurveSigyLimit, k.sigyLimit);
  EXPECT_EQ(PointYs(cc.stiffCurvePoints), k.y);
  EXPECT_EQ(cc.stiffCurveNoCapacity, k.noCapacity);
  ExpectPointXs(cc.stiffCurvePoints);
  entered.ExpectRestored(s.panel);
  // The hourglass shows during the levels only, not during the sigx search.
  EXPECT_EQ(view.cursorLog, (std::vector<bool>{true, false}));
  EXPECT_EQ(view.pointsBeforeBusy, static_cast<int>(-k.sigxLimit / 10));
}

INSTANTIATE_TEST_SUITE_P(Stiffener, ScriptedCurveCases, ::testing::ValuesIn(kScriptedCurveCases),
                         [](const ::testing::TestParamInfo<ScriptedCurveCase>& p) {
                           return std::string(p.param.name);
                         });

// Searches that the usage factor would never end stop with a message; the
// stresses and the mouse pointer are given back either way.
TEST_F(PanelTest, StiffenerCurveSearchesWithoutEndStop) {
  struct Endless {
    const char* what;
    ScriptedUsageView::Usage usage;
    std::vector<bool> cursorLog;
  };
  const Endless cases[] = {
      {"sigx search", [](double, double) { return 0.0; }, {}},
      {"sigy search at the first level",
       [](double sigx, double) { return -sigx / 250; },
       {true, false}},
  };
  for (const Endless& k : cases) {
    SCOPED_TRACE(k.what);
    ScriptedUsageView view(s, k.usage);
    s.view = &view;
    s.run.checkMode = Buckling;
    const EnteredStresses entered;
    entered.Apply(s.panel);
    try {
      ComputeStiffenerCapacityCurve(s);
      ADD_FAILURE() << "the search did not stop";
    } catch (const platform::RunError& e) {
      EXPECT_NE(std::string(e.what()).find("Capacity curve stopped"), std::string::npos)
          << e.what();
    }
    entered.ExpectRestored(s.panel);
    EXPECT_EQ(view.cursorLog, k.cursorLog);
    EXPECT_FALSE(view.busy);
  }
}

// A failure at a point of the levels ends the curve: the error passes on, the
// stresses and the mouse pointer are given back, and the points filled before
// the failure stay.
TEST_F(PanelTest, StiffenerCurveGivesTheStressesBackWhenAPointFails) {
  ScriptedUsageView view(s, Linear);
  s.view = &view;
  s.run.checkMode = Buckling;
  // Level 0 takes 25 points (sigy = 0 to -120 below the limit, -125 reaches),
  // so point 27 is the second one of level 1.
  view.failAtBusyPoint = 27;
  const EnteredStresses entered;
  entered.Apply(s.panel);

  EXPECT_THROW(ComputeStiffenerCapacityCurve(s), platform::RunError);

  entered.ExpectRestored(s.panel);
  EXPECT_EQ(view.cursorLog, (std::vector<bool>{true, false}));
  EXPECT_EQ(s.curves.stiffCurveSigxLimit, -250);
  ASSERT_EQ(s.curves.stiffCurvePoints.size(), 26u);
  EXPECT_EQ(s.curves.stiffCurvePoints[0].y, 125.0f);
  EXPECT_EQ(s.curves.stiffCurvePoints[1].y, 0.0f);
}

}  // namespace
}  // namespace kiravel::testing

namespace kiravel::testing {
namespace {

// Beyond the Euler load the interaction equations gave small and negative
// usage factors, so the search for the limit of Sigx stepped on past a
// slender stiffener's capacity. A point where the axial force reaches the
// Euler load is beyond the capacity: the limit is the first step there. With
// lateral pressure the usage factor reaches the allowable value at the
// curve's first point already: the curve has no capacity to draw and says
// why, in the locale's numbers.
TEST_F(PanelTest, StiffenerCurveEndsWhereTheAxialForceReachesTheEulerLoad) {
  struct Case {
    double p1;
    char separator;
    float firstSigy;
    std::string noCapacity;
  } cases[] = {
      {0, '.', 5, ""},
      {0.05, '.', 0, "the usage factor 29.69 reaches the allowable value 1.00 at Sigx = -0.5 MPa and Sigy = 0.0 MPa"},
      {0.05, ',', 0, "the usage factor 29,69 reaches the allowable value 1,00 at Sigx = -0,5 MPa and Sigy = 0,0 MPa"},
  };
  PanelCase& c = s.panel;
  MakeEulerFlatBarCase(s);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.noCapacity);
    platform::SetDecimalSeparator(k.separator);
    c.p1 = k.p1;
    c.sigx1 = c.sigx2 = -10;
    c.sigy1 = c.sigy3 = 0;
    RecalculatePanelQuietly(s);
    if (k.p1 == 0) {
      // At Sigx -10 the axial force of the flat bar with its plate is already
      // above the Euler load of its 14 m span.
      ASSERT_GE(s.buckling.NSd, s.buckling.Ne);
      ASSERT_FALSE(s.run.lastCalculation.unmadeChecks().empty());
    }
    ComputeStiffenerCapacityCurve(s);
    EXPECT_EQ(s.curves.stiffCurveSigxLimit, -10);
    ASSERT_EQ(s.curves.stiffCurvePoints.size(), 2u);
    EXPECT_EQ(s.curves.stiffCurvePoints[0].y, k.firstSigy);
    EXPECT_EQ(s.curves.stiffCurveNoCapacity, k.noCapacity);
  }
  platform::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace kiravel::testing
