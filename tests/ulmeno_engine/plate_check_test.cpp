// CheckPlate: design stresses, lateral pressure, stress control and the
// buckling line of each stress case, to the digits the result panel prints.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plate_fixture.h"
#include "platform/run_error.h"

namespace ulmeno {
namespace {

using platform::ErrorCode;
using platform::RunError;
using testing::PlateTest;

struct Line {
  const char* text;
  const char* valueText;
  const char* ratioText;
  const char* reference;
  int16_t colour;
};

void ExpectLine(const ResultLine& line, const Line& e) {
  EXPECT_EQ(line.text, e.text);
  EXPECT_EQ(line.valueText, e.valueText);
  EXPECT_EQ(line.ratioText, e.ratioText);
  EXPECT_EQ(line.reference, e.reference);
  EXPECT_EQ(line.colour, e.colour);
}

void ExpectNoLateralLine(const PlateResults& r) {
  EXPECT_EQ(r.lateralLine.text, "");
  EXPECT_EQ(r.lateralLine.valueText, "");
  EXPECT_EQ(r.lateralLine.ratioText, "");
  EXPECT_EQ(r.lateralLine.reference, "");
  EXPECT_EQ(r.lateralNote, "");
  EXPECT_EQ(r.UFlat, 0.0);
}

TEST_F(PlateTest, NewFilePlateGivesPointAAndChapter62) {
  EXPECT_EQ(s.plate.fyk, 355);
  RecalculatePlate(s);
  const PlateResults& r = s.results;
  ExpectLine(r.stressLine, {"UF = Sigj/SigRd = ", "30.0/308.7 = ", "0.10", " < 1.00  (Point A)", 2});
  EXPECT_NEAR(r.UFyield, 1.15 * 30 / 355, 1e-7);
  ExpectLine(r.bucklingLine, {"UF = Sigx/SigxRd = ", "30.0/128.4 = ", "0.23", " < 1.00  (Ch 6.2)", 2});
  EXPECT_EQ(r.stressCase, 1);
  EXPECT_EQ(r.stFactor, 42.0f);
  EXPECT_NEAR(r.lamda, 2.1586, 5e-5);
  EXPECT_NEAR(r.Cx, 0.4161, 5e-5);
  EXPECT_NEAR(r.SigxRd, 128.43, 5e-3);
  EXPECT_NEAR(r.UFbuck, 0.234, 5e-4);
  ExpectNoLateralLine(r);
  EXPECT_EQ(s.run.figureOffsetY, 0);
}

// One derived case per stress case, from the New-file plate.
struct DerivedCase {
  const char* name;
  float sigx1, sigx2, sigy1, sigy3, tau;
  int16_t stressCase;
  Line buckling;
};

class DerivedStressCase : public PlateTest, public ::testing::WithParamInterface<DerivedCase> {};

TEST_P(DerivedStressCase, PrintsItsBucklingLine) {
  const DerivedCase& d = GetParam();
  s.plate.sigx1 = d.sigx1;
  s.plate.sigx2 = d.sigx2;
  s.plate.sigy1 = d.sigy1;
  s.plate.sigy3 = d.sigy3;
  s.plate.tau = d.tau;
  RecalculatePlate(s);
  EXPECT_EQ(s.results.stressCase, d.stressCase);
  ExpectLine(s.results.bucklingLine, d.buckling);
}

constexpr const char* kInteraction = "UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = ";

INSTANTIATE_TEST_SUITE_P(
    NewFilePlate, DerivedStressCase,
    ::testing::Values(
        DerivedCase{"Case1", -30, -30, 0, 0, 0, 1,
                    {"UF = Sigx/SigxRd = ", "30.0/128.4 = ", "0.23", " < 1.00  (Ch 6.2)", 2}},
        DerivedCase{"Case2", 0, 0, -30, -30, 0, 2,
                    {"UF = Sigy/SigyRd = ", "30.0/73.3 = ", "0.41", " < 1.00  (Ch 6.3)", 2}},
        DerivedCase{"Case3", 0, 0, 0, 0, 50, 3,
                    {"UF = Tau/TauRd = ", "50.0/123.6 = ", "0.40", " < 1.00  (Ch 6.4)", 2}},
        DerivedCase{"Case3NegativeShear", 0, 0, 0, 0, -50, 3,
                    {"UF = Tau/TauRd = ", "50.0/123.6 = ", "0.40", " < 1.00  (Ch 6.4)", 2}},
        DerivedCase{"Case4", -30, -30, -10, -10, 20, 4,
                    {kInteraction,
                     "(30.0/128.4)^2+(10.0/73.3)^2-0.17(30.0/128.4)(10.0/73.3)+(20.0/105.8)^2 = ", "0.10",
                     " < 1.00  (Ch 6.5)", 2}},
        DerivedCase{"Case5", -100, 100, 0, 0, 0, 5,
                    {"UF = Sigx/SigxRd = ", "100.0/305.5 = ", "0.33", " < 1.00  (Ch 6.6)", 2}},
        DerivedCase{"Case6", 0, 0, -40, 0, 0, 6,
                    {"UF = SigySd/SigyRd = ", "30.0/73.3 = ", "0.41", " < 1.00  (Ch 6.3/6.8)", 2}},
        DerivedCase{"Case7", -60, -30, -20, -20, 0, 7,
                    {kInteraction,
                     "(60.0/147.3)^2+(20.0/73.3)^2-0.17(60.0/147.3)(20.0/73.3)+(0.0/105.8)^2 = ", "0.22",
                     " < 1.00  (Ch 6.5)", 2}},
        // Over the allowable factor the line turns red.
        DerivedCase{"Case1Red", -150, -150, 0, 0, 0, 1,
                    {"UF = Sigx/SigxRd = ", "150.0/128.4 = ", "1.17", " < 1.00  (Ch 6.2)", 4}},
        // Only tension, or nothing at all: case 4 (7 when varying), no compression.
        DerivedCase{"AllZeroIsCase4", 0, 0, 0, 0, 0, 4,
                    {kInteraction,
                     "(0.0/308.7)^2+(0.0/308.7)^2-1.00(0.0/308.7)(0.0/308.7)+(0.0/123.6)^2 = ", "0.00",
                     " < 1.00  (Ch 6.5)", 2}},
        DerivedCase{"TensionVaryingIsCase7", 50, 10, 0, 0, 0, 7,
                    {kInteraction,
                     "(-10.0/308.7)^2+(0.0/308.7)^2-1.00(-10.0/308.7)(0.0/308.7)+(0.0/123.6)^2 = ", "0.00",
                     " < 1.00  (Ch 6.5)", 2}}),
    [](const ::testing::TestParamInfo<DerivedCase>& param) { return std::string(param.param.name); });

// Shear alone divides in double as every other case: |tau|/TauRd here is
// 1.6550000057, which a single-precision quotient would print as 1.65.
TEST_F(PlateTest, ShearAloneDividesInDouble) {
  s.plate.fykMatIndex = s.materials.matLast;
  s.plate.fyk = 476;
  s.plate.e = 100000;
  s.plate.gm = 1.15f;
  s.plate.uf = 0.75f;
  s.plate.a = 1162;
  s.plate.b = 357;
  s.plate.t = 23.3f;
  s.plate.sigx1 = s.plate.sigx2 = s.plate.sigy1 = s.plate.sigy3 = 0;
  s.plate.tau = -395.5f;
  RecalculatePlate(s);
  EXPECT_EQ(s.results.stressCase, 3);
  EXPECT_EQ(s.results.bucklingLine.ratioText, "1.66");
}

TEST_F(PlateTest, LateralPressureLine) {
  s.plate.p = 0.05f;
  RecalculatePlate(s);
  const PlateResults& r = s.results;
  EXPECT_EQ(r.lateralNote, "Sigj = 30.0 MPa");
  ExpectLine(r.lateralLine, {"UF = p/pRd = ", "0.050/0.154 = ", "0.33", " < 1.00  (Ch 5)", 2});
  EXPECT_FALSE(r.lateralNoCapacity);
}

TEST_F(PlateTest, UsageFactorEqualToAllowableIsGreen) {
  // gM 1, fy 355 typed, Sigj 177.5: UFyield is exactly 0.5.
  s.plate.fykMatIndex = s.materials.matLast;
  s.plate.fyk = 355;
  s.plate.gm = 1;
  s.plate.uf = 0.5f;
  s.plate.sigx1 = s.plate.sigx2 = -177.5f;
  RecalculatePlate(s);
  EXPECT_EQ(s.results.UFyield, 0.5);
  ExpectLine(s.results.stressLine, {"UF = Sigj/SigRd = ", "177.5/355.0 = ", "0.50", " < 0.50  (Point A)", 2});
  s.plate.sigx1 = s.plate.sigx2 = -177.6f;
  RecalculatePlate(s);
  EXPECT_EQ(s.results.stressLine.colour, 4);
}

// Design stresses of step 5 and step 6.
struct LongitudinalCase {
  float sigx1, sigx2, Sigx, psi;
};

TEST_F(PlateTest, LongitudinalStressAndRatio) {
  const LongitudinalCase cases[] = {
      {-100, -50, -100, 0.5f}, {50, 10, 10, 2}, {0, -80, -80, 0}, {-80, 0, -80, 0}, {50, 0, 0, 1},
  };
  for (const LongitudinalCase& c : cases) {
    s.plate.sigx1 = c.sigx1;
    s.plate.sigx2 = c.sigx2;
    CheckPlate(s);
    SCOPED_TRACE(std::to_string(c.sigx1) + " / " + std::to_string(c.sigx2));
    EXPECT_EQ(s.results.psi, c.psi);
    EXPECT_EQ(std::fabs(s.results.Sigx), std::fabs(c.Sigx));  // the case turns its sign
  }
}

struct TransverseCase {
  float sigy1, sigy3, a, Sigy, sigyDist;
};

TEST_F(PlateTest, DesignTransverseStressAndItsDistance) {
  const TransverseCase cases[] = {
      {-100, 0, 2000, -75, 500},     // v = 0.75 sigma1 exactly: v is taken
      {-100, 100, 2000, -75, 250},   // v above 0.75 sigma1: capped, distance of 0.75 sigma1
      {-100, 0, 4000, -87.5f, 500},  // v below 0.75 sigma1
      {20, 40, 2000, 30, 500},       // both in tension: the mean, distance of the 0.75 rule
  };
  for (const TransverseCase& c : cases) {
    s.plate.sigx1 = s.plate.sigx2 = 0;
    s.plate.sigy1 = c.sigy1;
    s.plate.sigy3 = c.sigy3;
    s.plate.a = c.a;
    CheckPlate(s);
    SCOPED_TRACE(std::to_string(c.sigy1) + " / " + std::to_string(c.sigy3) + " L " + std::to_string(c.a));
    EXPECT_EQ(s.results.sigyDist, c.sigyDist);
    // The uniaxial case 6 turns Sigy to its magnitude; case 7 to its negative.
    EXPECT_FLOAT_EQ(std::fabs(s.results.Sigy), std::fabs(c.Sigy));
  }
}

// Two stresses near the limit of a float (3E38) are added in double: their
// float sum overflowed to infinity, so the mean of the point Mid (and the
// mean of two tensile ends) stopped the check with "Overflow" although every
// value it shows is in range.
TEST_F(PlateTest, HugeStressesAreAddedInDoublePrecision) {
  const struct {
    const char* name;
    float sigx1, sigx2, sigy1, sigy3;
    const char* point;
    float Sigy;  // magnitude of the design transverse stress
  } cases[] = {
      {"SigxA = SigxB", 3E38f, 3E38f, -1E38f, -1E38f, "A", 1E38f},
      {"SigyA = SigyC", -1E38f, -1E38f, 3E38f, 3E38f, "A", 3E38f},
      {"both ends in tension", 0, 0, 3E38f, 3.2E38f, "C", 3.1E38f},
  };
  const PlateState start = s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s = start;
    s.plate.sigx1 = c.sigx1;
    s.plate.sigx2 = c.sigx2;
    s.plate.sigy1 = c.sigy1;
    s.plate.sigy3 = c.sigy3;
    ASSERT_NO_THROW(RecalculatePlate(s));
    const PlateResults& r = s.results;
    EXPECT_FALSE(s.run.lastCalculation.failed());
    EXPECT_TRUE(std::isfinite(r.SigjMax));
    EXPECT_EQ(r.stressLine.reference, std::string(" < 1.00  (Point ") + c.point + ")");
    EXPECT_EQ(r.stressLine.colour, shell::Red);
    EXPECT_FLOAT_EQ(std::fabs(r.Sigy), c.Sigy);
    EXPECT_TRUE(std::isfinite(r.UFbuck));
  }
}

TEST_F(PlateTest, SigxAndSigyBeforeTheBucklingSteps) {
  // The buckling steps turn Sigx and Sigy; the figure reads them afterwards.
  s.plate.sigx1 = -100;
  s.plate.sigx2 = -50;
  s.plate.sigy1 = -100;
  s.plate.sigy3 = 100;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressCase, 7);
  EXPECT_EQ(s.results.Sigx, 100.0f);  // compression positive after the interaction
  EXPECT_EQ(s.results.Sigy, 75.0f);
  EXPECT_EQ(s.results.sigyDist, 250.0f);
  EXPECT_EQ(s.results.sigxMax, -100.0f);
  EXPECT_EQ(s.results.sigyMax, 100.0f);  // equal magnitudes: SigyC
}

TEST_F(PlateTest, EqualStressesEverywhereNamePointA) {
  s.plate.sigx1 = s.plate.sigx2 = -50;
  s.plate.sigy1 = s.plate.sigy3 = -50;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressLine.reference, " < 1.00  (Point A)");
  s.plate.sigx1 = -40;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressLine.reference, " < 1.00  (Point B)");
  s.plate.sigx2 = -40;
  s.plate.sigy1 = 0;
  s.plate.sigy3 = -60;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressLine.reference, " < 1.00  (Point C)");
}

TEST_F(PlateTest, FigureOffset) {
  struct Offset {
    float sigy1, sigy3, a;
    int16_t offset;
  } const cases[] = {{-10, 0, 2000, -6}, {0, 5, 2000, -6}, {0, 0, 1500, -6}, {0, 0, 2000, 0}};
  for (const Offset& c : cases) {
    s.plate.sigy1 = c.sigy1;
    s.plate.sigy3 = c.sigy3;
    s.plate.a = c.a;
    RecalculatePlate(s);
    EXPECT_EQ(s.run.figureOffsetY, c.offset) << c.sigy1 << " " << c.sigy3 << " " << c.a;
  }
}

// Mends: the checks never print a value the arithmetic could not form.

TEST_F(PlateTest, StressBeyondLateralDomainWithoutPressureGivesEveryLine) {
  s.plate.sigx1 = s.plate.sigx2 = -420;  // 0.75 (420/355)^2 > 1
  RecalculatePlate(s);
  const PlateResults& r = s.results;
  ExpectLine(r.stressLine, {"UF = Sigj/SigRd = ", "420.0/308.7 = ", "1.36", " < 1.00  (Point A)", 4});
  EXPECT_EQ(r.bucklingLine.text, "UF = Sigx/SigxRd = ");
  EXPECT_EQ(r.bucklingLine.valueText, "420.0/128.4 = ");
  EXPECT_EQ(r.bucklingLine.colour, 4);
  ExpectNoLateralLine(r);
}

TEST_F(PlateTest, ShearAboveTheLateralDomainWithoutPressureGivesEveryLine) {
  s.plate.sigx1 = s.plate.sigx2 = 0;
  s.plate.tau = 210;  // above fy / sqrt(3)
  RecalculatePlate(s);
  EXPECT_EQ(s.results.stressLine.valueText, "363.7/308.7 = ");
  EXPECT_EQ(s.results.bucklingLine.valueText, "210.0/123.6 = ");
  ExpectNoLateralLine(s.results);
}

TEST_F(PlateTest, PressureWithSigjAtFyHasNoCapacity) {
  s.plate.sigx1 = s.plate.sigx2 = -420;
  s.plate.p = 0.05f;
  RecalculatePlate(s);
  const PlateResults& r = s.results;
  EXPECT_EQ(r.lateralNote, "Sigj = 420.0 MPa");
  ExpectLine(r.lateralLine, {"UF = p/pRd = ", "", "no capacity, Sigj >= fy", "  (Ch 5)", 4});
  EXPECT_TRUE(r.lateralNoCapacity);
  EXPECT_GT(r.UFlat, s.plate.uf);
  // Exactly at fy the factor c is 0: no capacity either, never a green 0.
  s.plate.sigx1 = s.plate.sigx2 = -355;
  RecalculatePlate(s);
  EXPECT_TRUE(s.results.lateralNoCapacity);
  EXPECT_EQ(s.results.lateralLine.colour, 4);
  // And back below fy the ordinary line returns.
  s.plate.sigx1 = s.plate.sigx2 = -30;
  RecalculatePlate(s);
  EXPECT_FALSE(s.results.lateralNoCapacity);
  EXPECT_EQ(s.results.lateralLine.valueText, "0.050/0.154 = ");
}

// The checks themselves raise (the window's recalculation refuses most of
// these values before it reaches them); the window's recalculation shows no
// result either way.
void ExpectRunError(PlateState& s) {
  PlateState engine = s;
  try {
    LookUpFyk(engine, engine.plate.fykMatIndex);
    CheckPlate(engine);
    ADD_FAILURE() << "no run-time error";
  } catch (const RunError&) {
  }
  EXPECT_TRUE(std::isfinite(engine.results.UFbuck));
  EXPECT_TRUE(std::isfinite(engine.results.UFyield));
  try {
    RecalculatePlate(s);
  } catch (const RunError&) {
  }
  EXPECT_TRUE(s.run.lastCalculation.failed());
}

TEST_F(PlateTest, InputsOutsideTheFormulasRaiseARunError) {
  const PlateState start = s;
  const auto reset = [&] { s = start; };
  reset(); s.plate.fykMatIndex = s.materials.matLast; s.plate.fyk = 0; ExpectRunError(s);
  reset(); s.plate.fykMatIndex = s.materials.matLast; s.plate.fyk = -355; ExpectRunError(s);
  reset(); s.plate.e = 0; ExpectRunError(s);
  reset(); s.plate.t = 0; ExpectRunError(s);
  reset(); s.plate.t = -10; ExpectRunError(s);
  reset(); s.plate.b = 0; ExpectRunError(s);
  reset(); s.plate.a = -1; s.plate.b = -2; ExpectRunError(s);
  reset(); s.plate.gm = 0; ExpectRunError(s);
  // fy above 8191 with pressure: 4 fy overflows 16 bits.
  reset(); s.plate.fykMatIndex = s.materials.matLast; s.plate.fyk = 8192; s.plate.p = 0.05f; ExpectRunError(s);
  // fy 8191 is still within (its field refuses it: the checks alone).
  reset(); s.plate.fykMatIndex = s.materials.matLast; s.plate.fyk = 8191; s.plate.p = 0.05f;
  EXPECT_NO_THROW(CheckPlate(s));
}

// A resistance of zero gives no usage factor: the line names it (the check
// used to stop with "Division by zero"), and nothing is divided by it.
TEST_F(PlateTest, ZeroTransverseResistanceGivesNoUsageFactor) {
  // s/t = 100: halpha = 4.25; kp = 0 from p >= fy (1/halpha + 2 (t/s)^2) = 83.6.
  s.plate.sigx1 = s.plate.sigx2 = 0;
  s.plate.sigy1 = s.plate.sigy3 = -30;
  s.plate.p = 90;
  RecalculatePlate(s);
  const shell::ResultLine& line = s.results.bucklingLine;
  EXPECT_TRUE(line.failed);
  EXPECT_EQ(line.valueText, "SigyRd = 0.0 MPa is zero or negative: no usage factor");
  EXPECT_EQ(line.ratioText, " - ");
  EXPECT_EQ(line.colour, shell::Red);
  EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{line.valueText});
  // The same pressure with tensile transverse stress in case 4 uses fy / gM.
  s.plate.sigy1 = s.plate.sigy3 = 10;
  EXPECT_NO_THROW(RecalculatePlate(s));
}

// A thickness of 1E-45 (the smallest float) leaves the longitudinal and the
// shear resistance zero: the line names the resistance in place of
// "Overflow" from dividing by it. (The transverse resistance keeps the
// 0.07 fy/gM of its reduction factor at any slenderness.)
TEST_F(PlateTest, ThicknessOfTheSmallestFloatNamesItsZeroResistance) {
  const struct {
    const char* name;
    float sigx, sigy, tau, p;
  } cases[] = {
      {"sigx", -30, 0, 0, 0}, {"tau", 0, 0, 30, 0}, {"all", -30, -30, 10, 0.01f}};
  const PlateState start = s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s = start;
    s.plate.t = 1E-45f;
    s.plate.sigx1 = s.plate.sigx2 = c.sigx;
    s.plate.sigy1 = s.plate.sigy3 = c.sigy;
    s.plate.tau = c.tau;
    s.plate.p = c.p;
    // The checks alone: the window's field refuses the thickness.
    ASSERT_NO_THROW(CheckPlate(s));
    const shell::ResultLine& line = s.results.bucklingLine;
    EXPECT_TRUE(line.failed);
    EXPECT_NE(line.valueText.find("Rd = 0.0 MPa is zero or negative: no usage factor"), std::string::npos)
        << line.valueText;
    EXPECT_EQ(line.ratioText, " - ");
    EXPECT_EQ(line.colour, shell::Red);
  }
}

}  // namespace
}  // namespace ulmeno
