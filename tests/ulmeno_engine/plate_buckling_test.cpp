// The buckling rules of the plate check: every branch limit, the stress-case
// classifier and the effective-width values of the figure.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plate_fixture.h"
#include "ulmeno/engine/plate_buckling.h"

namespace ulmeno {
namespace {

using testing::PlateTest;

TEST(PlateBucklingRules, BranchLimits) {
  // psi exactly 0 takes the middle formula; -1 the lower one (5.98 * 4).
  EXPECT_DOUBLE_EQ(SigmaBucklingCoefficient(0), 7.81);
  EXPECT_DOUBLE_EQ(SigmaBucklingCoefficient(-1), 23.92);
  EXPECT_DOUBLE_EQ(SigmaBucklingCoefficient(-0.5), 7.81 + 3.145 + 2.445);
  EXPECT_DOUBLE_EQ(SigmaBucklingCoefficient(1), 8.2 / 2.05);
  // lamdaP exactly 0.673 gives Cx 1; just above it the reduced value.
  EXPECT_EQ(ReductionCxUniform(0.673), 1.0);
  EXPECT_NEAR(ReductionCxUniform(1.0), 0.78, 1e-12);
  EXPECT_EQ(ReductionCxVarying(0.673, 1), 1.0);
  EXPECT_NEAR(ReductionCxVarying(1.0, -1), 1 - 0.11, 1e-12);
  // Cx never exceeds 1 just above the limit (the formulas give 1.00008 and 1.24).
  EXPECT_EQ(ReductionCxUniform(0.6731), 1.0);
  EXPECT_EQ(ReductionCxVarying(0.674, -1), 1.0);
  // kappa: 1 up to 0.2, exactly 0.195 at lamdaC 2, the middle formula between.
  EXPECT_EQ(ReductionKappa(0.2), 1.0);
  EXPECT_DOUBLE_EQ(ReductionKappa(2.0), 0.195);
  EXPECT_NEAR(ReductionKappa(1.0), 0.6656, 5e-5);
  // lamdaW exactly 1.2 takes the linear formulas.
  EXPECT_DOUBLE_EQ(ReductionCtau(1.2, false), 1 - 0.625 * 0.4);
  EXPECT_DOUBLE_EQ(ReductionCtau(1.2, true), 1 - 0.8 * 0.4);
  EXPECT_DOUBLE_EQ(ReductionCtau(1.5, false), 0.6);
  EXPECT_DOUBLE_EQ(ReductionCtau(2.0, true), 0.25);
  EXPECT_EQ(ReductionCtau(0.8, true), 1.0);
  // ci: s/t exactly 120 gives 0; tension in either direction gives 1.
  EXPECT_EQ(InteractionCi(-10, -10, 120), 0.0);
  EXPECT_EQ(InteractionCi(-10, -10, 121), 0.0);
  EXPECT_DOUBLE_EQ(InteractionCi(-10, -10, 60), 0.5);
  EXPECT_EQ(InteractionCi(0, -10, 60), 1.0);
  EXPECT_EQ(InteractionCi(-10, 5, 60), 1.0);
}

struct Classification {
  const char* name;
  float sigx1, sigx2, sigy1, sigy3, tau;
  int16_t stressCase;
  float stFactor;
};

class StressCaseRule : public PlateTest, public ::testing::WithParamInterface<Classification> {};

TEST_P(StressCaseRule, SelectsTheCase) {
  const Classification& c = GetParam();
  s.plate.sigx1 = c.sigx1;
  s.plate.sigx2 = c.sigx2;
  s.plate.sigy1 = c.sigy1;
  s.plate.sigy3 = c.sigy3;
  s.plate.tau = c.tau;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressCase, c.stressCase);
  EXPECT_EQ(s.results.stFactor, c.stFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StressCaseRule,
    ::testing::Values(Classification{"OneEdgeCompressed", 10, -10, 0, 0, 0, 5, 42},
                      Classification{"ShearWithUniformStressIsCase4", -30, -30, 0, 0, 5, 4, 5.4f},
                      Classification{"ShearWithVaryingStressIsCase7", -30, -20, 0, 0, 5, 7, 5.4f},
                      Classification{"ShearAloneIsCase3", 0, 0, 0, 0, 5, 3, 70},
                      Classification{"VaryingTransverseIsCase6", 0, 0, -10, 5, 0, 6, 5.4f},
                      Classification{"TensionOnlyUniformIsCase4", 20, 20, 10, 10, 0, 4, 5.4f},
                      Classification{"TransverseTensionVaryingIsCase7", 0, 0, 10, 20, 0, 7, 5.4f},
                      Classification{"BothDirectionsIsCase4", -30, -30, -20, -20, 0, 4, 5.4f}),
    [](const ::testing::TestParamInfo<Classification>& param) { return std::string(param.param.name); });

TEST_F(PlateTest, Case5WithPsiMinusOne) {
  s.plate.sigx1 = -100;
  s.plate.sigx2 = 100;
  CheckPlate(s);
  const PlateResults& r = s.results;
  EXPECT_EQ(r.psi, -1.0f);
  // lamdaP = (s/t) / (28.4 epsilon sqrt(23.92))
  EXPECT_NEAR(r.lamda, 100 / (28.4 * std::sqrt(235.0 / 355) * std::sqrt(23.92)), 1e-6);
  // psi < 0 and SigxA the more compressed edge: the strip lies inside the compression zone.
  EXPECT_EQ(r.bc, 500.0f);
  EXPECT_EQ(r.bt, 500.0f);
  EXPECT_FLOAT_EQ(r.be1, 0.4f * r.beff);
  EXPECT_FLOAT_EQ(r.ineffFrom, r.be1);
  EXPECT_FLOAT_EQ(r.ineffTo, r.bc - r.be2);
}

TEST_F(PlateTest, EffectiveWidthsOfTheMoreCompressedEdge) {
  s.plate.sigx1 = -50;
  s.plate.sigx2 = -100;  // SigxB the more compressed: psi 0.5
  CheckPlate(s);
  const PlateResults& r = s.results;
  EXPECT_EQ(r.psi, 0.5f);
  EXPECT_FLOAT_EQ(r.beff, r.Cx * 1000);
  EXPECT_FLOAT_EQ(r.be1, r.beff / 2.25f);
  EXPECT_FLOAT_EQ(r.ineffFrom, r.be2);
  EXPECT_FLOAT_EQ(r.ineffTo, 1000 - r.be1);
  EXPECT_EQ(r.bt, 0.0f);

  // SigxB in tension, psi < 0, SigxA not the more compressed: mirrored.
  s.plate.sigx1 = 100;
  s.plate.sigx2 = -100;
  CheckPlate(s);
  EXPECT_FLOAT_EQ(r.ineffFrom, r.bt + r.be2);
  EXPECT_FLOAT_EQ(r.ineffTo, 1000 - r.be1);

  // A fully tensile plate keeps the widths of the previous check, with Cx 1.
  const float beff = r.beff;
  s.plate.sigx1 = s.plate.sigx2 = 20;
  s.plate.sigy1 = s.plate.sigy3 = -20;
  CheckPlate(s);
  EXPECT_EQ(r.Cx, 1.0f);
  EXPECT_EQ(r.beff, beff);
  EXPECT_EQ(r.stressCase, 4);
}

TEST_F(PlateTest, Case7WithTensileLongitudinalStressHasFullResistanceAndCi1) {
  s.plate.sigx1 = 20;
  s.plate.sigx2 = 10;
  s.plate.sigy1 = -20;
  s.plate.sigy3 = -10;
  CheckPlate(s);
  EXPECT_EQ(s.results.stressCase, 7);
  EXPECT_EQ(s.results.Cx, 1.0f);
  EXPECT_NE(s.results.bucklingLine.valueText.find("-1.00("), std::string::npos);
}

TEST_F(PlateTest, SlendernessWithPressureReducesTheTransverseResistance) {
  s.plate.sigx1 = s.plate.sigx2 = 0;
  s.plate.sigy1 = s.plate.sigy3 = -30;
  CheckPlate(s);
  const double unreduced = s.results.SigyRd;
  s.plate.p = 0.07f;  // at or below 2 (t/s)^2 fy = 0.071: no reduction
  CheckPlate(s);
  EXPECT_EQ(s.results.SigyRd, unreduced);
  s.plate.p = 10;  // kp = 1 - 4.25 (10/355 - 0.0002)
  CheckPlate(s);
  EXPECT_NEAR(s.results.SigyRd, unreduced * (1 - 4.25 * (10.0 / 355 - 0.0002)), 1e-9);
}

}  // namespace
}  // namespace ulmeno
