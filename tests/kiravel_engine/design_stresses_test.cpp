// Design stresses of the panel: the stress at the stiffener, the governing
// stresses of the two plate fields and the varying transverse stress rule.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

struct StressCase {
  std::string name;
  // Inputs.
  double sigx1, sigx2, sigy1, sigy3, s1, s2, l;
  // Expected.
  double Sigxsd, Sigxsd1, Sigxsd2, Sigysd1, Sigysd2;
  double SigxAbsMax1, SigxAbsMax2, SigyAbsMax, SigyEndGov, SigyEndOther, smean;
};

void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

class DesignStresses : public ::testing::TestWithParam<StressCase> {};

TEST_P(DesignStresses, MatchCase) {
  const StressCase& c = GetParam();
  PanelState s;
  s.panel.sigx1 = c.sigx1;
  s.panel.sigx2 = static_cast<float>(c.sigx2);
  s.panel.sigy1 = c.sigy1;
  s.panel.sigy3 = static_cast<float>(c.sigy3);
  s.panel.s1 = c.s1;
  s.panel.s2 = c.s2;
  s.panel.l = c.l;

  ComputePanelDesignStresses(s);

  const BucklingResults& r = s.buckling;
  constexpr double tol = 1e-4;
  EXPECT_NEAR(r.Sigxsd, c.Sigxsd, tol);
  EXPECT_NEAR(r.Sigxsd1, c.Sigxsd1, tol);
  EXPECT_NEAR(r.Sigxsd2, c.Sigxsd2, tol);
  EXPECT_NEAR(r.Sigysd1, c.Sigysd1, tol);
  EXPECT_NEAR(r.Sigysd2, c.Sigysd2, tol);
  EXPECT_NEAR(r.SigxAbsMax1, c.SigxAbsMax1, tol);
  EXPECT_NEAR(r.SigxAbsMax2, c.SigxAbsMax2, tol);
  EXPECT_NEAR(r.SigyAbsMax, c.SigyAbsMax, tol);
  EXPECT_NEAR(r.SigyEndGov, c.SigyEndGov, tol);
  EXPECT_NEAR(r.SigyEndOther, c.SigyEndOther, tol);
  EXPECT_NEAR(r.smean, c.smean, tol);
  EXPECT_EQ(s.panel.s1s2, c.s1 + c.s2);
}

// Columns: sigx1, sigx2, sigy1, sigy3, s1, s2, l |
//   Sigxsd, Sigxsd1, Sigxsd2, Sigysd1, Sigysd2, SigxAbsMax1, SigxAbsMax2, SigyAbsMax, SigyEndGov, SigyEndOther, smean
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignStresses,
    ::testing::Values(
        StressCase{"NewFile", -100, -100, -30, -30, 600, 700, 3000,  //
                   -100, -100, -100, -30, -30, -100, -100, -30, -30, -30, 650},
        // The stress at the stiffener lies between the edge values.
        StressCase{"LinearAcross", -200, 0, -30, -30, 500, 500, 3000,  //
                   -100, -200, -100, -30, -30, -200, -100, -30, -30, -30, 500},
        // |sigx1| = |Sigxsd|: the stress at the stiffener wins the tie.
        StressCase{"AbsMaxTie", 100, -300, -30, -30, 500, 500, 3000,  //
                   -100, -100, -300, -30, -30, -100, -300, -30, -30, -30, 500},
        // PL1: v = -90 below 0.75 sigma_e; PL2: h limited to l/4, v = -75.
        StressCase{"VaryingCompression", -100, -100, -100, 0, 600, 2000, 3000,  //
                   -100, -100, -100, -90, -75, -100, -100, -100, -100, 0, 1300},
        // PL1: v = -50 is held at 0.75 * -100; PL2: v = -80.
        StressCase{"VaryingThroughZero", -100, -100, -100, 100, 2000, 600, 3000,  //
                   -100, -100, -100, -75, -80, -100, -100, 100, -100, 100, 1300},
        // Both ends in tension: the mean; the larger end governs.
        StressCase{"BothTension", -100, -100, 40, 20, 600, 700, 3000,  //
                   -100, -100, -100, 30, 30, -100, -100, 40, 40, 20, 650},
        // The compressive end C governs.
        StressCase{"CompressionAtEndC", -100, -100, 20, -60, 600, 700, 3000,  //
                   -100, -100, -100, -52, -50.666668, -100, -100, -60, -60, 20, 650}),
    [](const ::testing::TestParamInfo<StressCase>& p) { return p.param.name; });

// Spans and spacings of zero divide by zero; the calculation stops with a
// run-time error instead of producing NaN.
TEST(DesignStressesFailure, ZeroWidthsOrSpanRaise) {
  PanelState s;
  s.panel.sigx1 = -100;
  s.panel.sigx2 = -50;
  s.panel.sigy1 = -30;
  s.panel.sigy3 = -10;
  s.panel.l = 3000;
  s.panel.s1 = 0;
  s.panel.s2 = 0;
  EXPECT_THROW(ComputePanelDesignStresses(s), platform::RunError);

  s.panel.s1 = 600;
  s.panel.s2 = 700;
  s.panel.l = 0;
  EXPECT_THROW(ComputePanelDesignStresses(s), platform::RunError);

  // Equal end values need no division by the span.
  s.panel.sigy3 = -30;
  EXPECT_NO_THROW(ComputePanelDesignStresses(s));
  EXPECT_EQ(s.buckling.Sigysd1, -30);
}

}  // namespace
}  // namespace kiravel
