// Web-stiffener stiffness IsR/Is (Eq 9.3 transverse, Eq 9.4 longitudinal) of
// the flat bar 200 x 12 on a 20 mm plate made sniped: As = 2400 mm2,
// ez = 100 mm, Iy = 8.0E+6 mm4, fy = 355 MPa, E = 210000 MPa, l = 3000 mm.

#include <gtest/gtest.h>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/run_error.h"
#include "result_line_expect.h"

namespace kiravel::testing {
namespace {

void SetFlatBarRecords(PanelState& s) {
  PanelCase& c = s.panel;
  c.supportCondition = Sniped;
  c.stiffnessControl = 1;
  c.t = 20;
  c.l = 3000;
  c.fys = 355;
  c.e = 210000;
  c.ufa = 1.0f;
  StiffenerProfile& p = s.stiffener;
  p.H = 200;
  p.tw = 12;
  p.As = 2400;
  p.centroid = 100;
  p.Iy = 8.0e6;
  s.buckling.smean = 650;
}

struct StiffnessCase {
  const char* name;
  int16_t direction;
  double smean;
  float ufa;
  ExpectedLine line;
};

// IsR = 0.3 l s^2 tw (2.5 l/s - 2 s/l) fy/E (Eq 9.3) or 0.25 l^2 (As + s tw) fy/E
// (Eq 9.4); with s = l, Eq 9.3 gives 0.3 l^3 tw 0.5 fy/E = 8.216E+7.
const StiffnessCase kStiffnessCases[] = {
    {"Transverse",
     Transverse,
     650,
     1.0f,
     {"IsR/Is = ", "8.566E+7/3.295E+7 = ", "2.60", " < 1.00  (Eq 9.3)", Red}},
    {"Longitudinal",
     Longitudinal,
     650,
     1.0f,
     {"IsR/Is = ", "3.880E+7/3.295E+7 = ", "1.18", " < 1.00  (Eq 9.4)", Red}},
    {"AnyOtherDirectionIsLongitudinal",
     2,
     650,
     1.0f,
     {"IsR/Is = ", "3.880E+7/3.295E+7 = ", "1.18", " < 1.00  (Eq 9.4)", Red}},
    {"SpacingEqualToSpan",
     Transverse,
     3000,
     1.0f,
     {"IsR/Is = ", "8.216E+7/3.792E+7 = ", "2.17", " < 1.00  (Eq 9.3)", Red}},
    // The usage factor 8.566E+7/3.2948E+7 held as a 32-bit float, exactly.
    {"UsageEqualToLimitIsGreen",
     Transverse,
     650,
     2.59991455078125f,
     {"IsR/Is = ", "8.566E+7/3.295E+7 = ", "2.60", " < 2.60  (Eq 9.3)", Green}},
    {"UsageAboveLimitIsRed",
     Transverse,
     650,
     2.5999143f,
     {"IsR/Is = ", "8.566E+7/3.295E+7 = ", "2.60", " < 2.60  (Eq 9.3)", Red}},
    {"LongitudinalWithinLimit",
     Longitudinal,
     650,
     1.2f,
     {"IsR/Is = ", "3.880E+7/3.295E+7 = ", "1.18", " < 1.20  (Eq 9.4)", Green}},
};

class StiffnessCases : public PanelTest, public ::testing::WithParamInterface<StiffnessCase> {};

TEST_P(StiffnessCases, ReproducesTheStiffnessLine) {
  const StiffnessCase& k = GetParam();
  SetFlatBarRecords(s);
  s.panel.webStiffenerDirection = k.direction;
  s.buckling.smean = k.smean;
  s.panel.ufa = k.ufa;
  CheckWebStiffenerStiffness(s);
  ExpectLine(s.lines.stiffnessLine, k.line, "stiffnessLine");
}

INSTANTIATE_TEST_SUITE_P(WebStiffener, StiffnessCases, ::testing::ValuesIn(kStiffnessCases),
                         [](const ::testing::TestParamInfo<StiffnessCase>& p) {
                           return std::string(p.param.name);
                         });

// Is with the full plate width is a working value: the effective section and
// the plate check's Is must stay as they were.
TEST_F(PanelTest, StiffnessCheckLeavesTheSectionAlone) {
  SetFlatBarRecords(s);
  s.section.zp = 18.333;
  s.section.Ie = 3.26e7;
  s.stiffener.Is = 1.0e7f;
  CheckWebStiffenerStiffness(s);
  EXPECT_EQ(s.section.zp, 18.333);
  EXPECT_EQ(s.section.Ie, 3.26e7);
  EXPECT_EQ(s.stiffener.Is, 1.0e7f);
}

// A zero spacing or modulus would divide by zero: the check raises and leaves
// the line empty instead of showing inf or NaN.
TEST_F(PanelTest, StiffnessCheckRaisesAtZeroDivisors) {
  struct Limit {
    const char* what;
    int16_t direction;
    void (*apply)(PanelState&);
  };
  const Limit limits[] = {
      {"zero spacing, Eq 9.3", Transverse, [](PanelState& st) { st.buckling.smean = 0; }},
      {"zero modulus, Eq 9.3", Transverse, [](PanelState& st) { st.panel.e = 0; }},
      {"zero modulus, Eq 9.4", Longitudinal, [](PanelState& st) { st.panel.e = 0; }},
      {"zero span, Eq 9.3", Transverse, [](PanelState& st) { st.panel.l = 0; }},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.what);
    SetFlatBarRecords(s);
    CheckWebStiffenerStiffness(s);
    ASSERT_TRUE(s.lines.stiffnessLine.present());
    s.panel.webStiffenerDirection = limit.direction;
    limit.apply(s);
    EXPECT_THROW(CheckWebStiffenerStiffness(s), platform::RunError);
    EXPECT_FALSE(s.lines.stiffnessLine.present());
  }
}

}  // namespace
}  // namespace kiravel::testing
