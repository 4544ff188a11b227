// Stiffener scantling: yield of the plate side and the stiffener side and the
// section-modulus requirement, continuous and sniped, LRFD and WSD. The cases
// use the flat bar 200 x 12 on a 20 mm plate with the yield section of the
// New-file spacings (leYield = 650 mm), set by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "panel_fixture.h"
#include "platform/run_error.h"
#include "result_line_expect.h"

namespace kiravel::testing {
namespace {

// Writes the plate-side (Wyp) and stiffener-side (Wys) section moduli. In the cases, a Point 1
// modulus line divides by the Yield value and a Point 2 line by the Field value, as
// EqualRequirementsChooseSupport and ChoiceBeforeMinimum show.
void SetYieldSection(PanelState& s, double wypField, double wypYield, float wysField,
                     double wysYield) {
  s.yield.WypField = wypField;
  s.yield.WypYield = wypYield;
  s.yield.WysField = wysField;
  s.yield.WysYield = wysYield;
}

// The compressive stress -fy/gm, with fy/gm held as a 32-bit float as the checks hold it.
double CompressionAtDesignStress(float fy, float gm) {
  // Rounding fy/gm to float first makes the stress equal fyd to the bit. For 355/1.15 =
  // 308.6956..., the float is negated, so Sigxsd sits exactly at fyd and does not land a hair
  // beside it.
  return -static_cast<double>(static_cast<float>(static_cast<double>(fy) / gm));
}

// Base records shared by every case: continuous, LRFD, fyd = 355/1.15 = 308.7, spacing 650 mm,
// span 3000 mm, Sigxsd -100 MPa. Each case then overrides only what it names.
void SetFlatBarRecords(PanelState& s) {
  PanelCase& c = s.panel;
  c.supportCondition = Continuous;
  c.safetyFormat = Lrfd;
  c.fyp = 355;
  c.fys = 355;
  c.gm = 1.15f;
  c.ufa = 1.0f;
  c.tau1 = 40;
  c.sigy1 = -30;
  c.sigy3 = -30;
  c.p1 = 0.03;
  c.l = 3000;
  // mcs is the km1 divisor, mcf the continuous km2 and msf the sniped km2. The zero-divisor test
  // maps them that way.
  c.mcs = 12;
  c.mcf = 24;
  c.msf = 8;
  s.buckling.smean = 650;
  s.buckling.Sigxsd = -100;
  // The yield and field moduli are equal here, so the chosen point does not change the divisor in
  // the base case.
  SetYieldSection(s, 1.9219e6, 1.9219e6, 1.7084e5f, 1.7084e5f);
}

// One row per scenario: a setup applied after the base records, the four expected result lines,
// and the five usage factors compared with ExpectUsage.
struct StiffenerCase {
  const char* name;
  void (*setup)(PanelState&);
  ExpectedLine yieldPLine, yieldSLine, modulusPLine, modulusSLine;
  struct {
    double UFyp, UFys, UFzp, UFzs, ufScantlingMax;
  } uf;
};

// Worked trace of FlatBarContinuous, stiffener side: 0.03*650*3000^2/12 = 1.4625E+7, divided by
// (308.7-100) gives 7.008E+4. On the plate side the divisor is 308.7-112.7 = 196.0, giving
// 7.462E+4.
const StiffenerCase kStiffenerCases[] = {
    {"FlatBarContinuous",
     [](PanelState&) {},
     {"Point 2p: UF = Sigjd/fyd  = ", "115.6/308.7 = ", "0.37", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "185.6/308.7 = ", "0.60", " < 1.00", 2},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "7.462E+4/1.922E+6 = ", "0.04", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.008E+4/1.708E+5 = ", "0.41", " < 1.00", 2},
     {0.374449967, 0.601260206, 0.0388245091, 0.410197415, 0.601260206}},
    {"FlatBarSniped",
     [](PanelState& s) { s.panel.supportCondition = Sniped; },
     {"Point 2p: UF = Sigjd/fyd  = ", "121.5/308.7 = ", "0.39", " < 1.00", 2},
     {"Point 2s: UF = Sigx/fyd  = ", "28.4/308.7 = ", "0.09", " < 1.00", 2},
     {"Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.244E+5/1.922E+6 = ", "0.06", " < 1.00", 2},
     {"Point 2s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.168E+5/1.708E+5 = ", "0.68", " < 1.00", 2},
     {0.393704879, 0.0920311686, 0.064707517, 0.683662376, 0.683662376}},
    {"FlatBarWsd",
     [](PanelState& s) {
       // WSD compares against fy itself (gm 1) with the limit ufa 0.8, so the lines read Sigj/fy
       // and " < 0.80" instead of Sigjd/fyd.
       s.panel.safetyFormat = Wsd;
       s.panel.gm = 1.0f;
       s.panel.ufa = 0.8f;
     },
     {"Point 2p: UF = Sigj/fy  = ", "115.6/355.0 = ", "0.33", " < 0.80", 2},
     {"Point 1s: UF = Sigx/fy  = ", "185.6/355.0 = ", "0.52", " < 0.80", 2},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "8.537E+4/1.922E+6 = ", "0.04", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.948E+4/1.708E+5 = ", "0.47", " < 1.00", 2},
     {0.325608674, 0.522834973, 0.0444214991, 0.465252257, 0.522834973}},
    {"SnipedWsd",
     [](PanelState& s) {
       // Sniped moves both governing points to 2p and 2s and divides by msf = 8 instead of mcs =
       // 12, which raises the required Zs.
       s.panel.supportCondition = Sniped;
       s.panel.safetyFormat = Wsd;
       s.panel.gm = 1.0f;
       s.panel.ufa = 0.8f;
     },
     {"Point 2p: UF = Sigj/fy  = ", "121.5/355.0 = ", "0.34", " < 0.80", 2},
     {"Point 2s: UF = Sigx/fy  = ", "28.4/355.0 = ", "0.08", " < 0.80", 2},
     {"Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.423E+5/1.922E+6 = ", "0.07", " < 1.00", 2},
     {"Point 2s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.325E+5/1.708E+5 = ", "0.78", " < 1.00", 2},
     {0.342352076, 0.0800271048, 0.0740358338, 0.77542045, 0.77542045}},
    {"HighPressure",
     [](PanelState& s) { s.panel.p1 = 0.3; },
     {"Point 2p: UF = Sigjd/fyd  = ", "143.6/308.7 = ", "0.47", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "956.1/308.7 = ", "3.10", " < 1.00", 4},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "7.462E+5/1.922E+6 = ", "0.39", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "7.008E+5/1.708E+5 = ", "4.10", " < 1.00", 4},
     {0.465125793, 3.09710917, 0.388245091, 4.10197415, 4.10197415}},
    {"NoPressure",
     [](PanelState& s) { s.panel.p1 = 0; },
     {"Point 1p: UF = Sigjd/fyd  = ", "112.7/308.7 = ", "0.37", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "100.0/308.7 = ", "0.32", " < 1.00", 2},
     {"Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.500E+4/1.922E+6 = ", "0.01", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.500E+4/1.708E+5 = ", "0.09", " < 1.00", 2},
     {0.365065959, 0.323943655, 0.00780477652, 0.0878014517, 0.365065959}},
    {"PlateSideAtEndC",
     [](PanelState& s) {
       // A larger transverse stress at end 3 moves the plate-side governing point to 3p, with
       // Sigjd 149.3 MPa in the modulus line.
       s.panel.sigy3 = -150;
       // Pressure enters the requirement linearly: HighPressure's 0.3 gives exactly ten times the
       // 0.03 requirement (7.462E+5 against 7.462E+4).
       s.panel.p1 = 0.2;
     },
     {"Point 3p: UF = Sigjd/fyd  = ", "149.5/308.7 = ", "0.48", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "670.7/308.7 = ", "2.17", " < 1.00", 4},
     {"Point 3p: Sigjd = 149.3 MPa  UF = Zs/Wp  = ", "6.118E+5/1.922E+6 = ", "0.32", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "4.672E+5/1.708E+5 = ", "2.73", " < 1.00", 4},
     {0.48415313, 2.17272066, 0.318334825, 2.73464943, 2.73464943}},
    {"EqualRequirementsChooseSupport",
     [](PanelState& s) {
       // With km1 = km2 the requirement is the same at both points, and the line names Point 1.
       // Every factor is a power of two: 0.5*512*1024^2/8/(356-100) = 131072 exactly, shown as
       // 1.311E+5.
       s.panel.mcs = 8;
       s.panel.mcf = 8;
       s.panel.p1 = 0.5;
       s.buckling.smean = 512;
       s.panel.l = 1024;
       s.panel.gm = 1;
       s.panel.fyp = 356;
       s.panel.fys = 356;
       s.panel.tau1 = 0;
       s.panel.sigy1 = 0;
       s.panel.sigy3 = 0;
       // The yield and field moduli differ, so the chosen point shows in the divisor (1.500E+6 and
       // 1.500E+5).
       SetYieldSection(s, 1.6e6, 1.5e6, 1.6e5, 1.5e5);
     },
     {"Point 2p: UF = Sigjd/fyd  = ", "121.0/356.0 = ", "0.34", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "323.7/356.0 = ", "0.91", " < 1.00", 2},
     {"Point 1p: Sigjd = 100.0 MPa  UF = Zs/Wp  = ", "1.311E+5/1.500E+6 = ", "0.09", " < 1.00", 2},
     {"Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.311E+5/1.500E+5 = ", "0.87", " < 1.00", 2},
     {0.33980764, 0.909259026, 0.0873813333, 0.873813333, 0.909259026}},
    {"ChoiceBeforeMinimum",
     [](PanelState& s) {
       // Point 2's raw requirement (km 12) is twice point 1's (km 24), so point 2 is chosen. Only
       // then is the 15000 mm3 minimum applied, which is why the line divides by the field modulus
       // 1.922E+6 even though point 1's smaller yield modulus would give a larger ratio after the
       // minimum.
       s.panel.mcs = 24;
       s.panel.mcf = 12;
       s.panel.p1 = 0.001;
       SetYieldSection(s, 1.9219e6, 1.8e6, 1.7084e5, 1.6e5);
     },
     {"Point 2p: UF = Sigjd/fyd  = ", "112.9/308.7 = ", "0.37", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "101.5/308.7 = ", "0.33", " < 1.00", 2},
     {"Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ", "1.500E+4/1.922E+6 = ", "0.01", " < 1.00", 2},
     {"Point 2s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ", "1.500E+4/1.708E+5 = ", "0.09", " < 1.00", 2},
     {0.365686127, 0.328878734, 0.00780477652, 0.0878014517, 0.365686127}},
    {"UsageEqualToLimit",
     [](PanelState& s) {
       // Stress 200 against fyd 400 gives a usage factor of exactly 0.50 at a limit of 0.50. The
       // expected usage factors in this row are exactly 0.5.
       s.panel.fyp = 400;
       s.panel.fys = 400;
       s.panel.gm = 1;
       s.panel.ufa = 0.5f;
       s.panel.tau1 = 0;
       s.panel.sigy1 = 0;
       s.panel.sigy3 = 0;
       s.panel.p1 = 0;
       // Without pressure, both requirements fall to the 15000 mm3 minimum.
       s.buckling.Sigxsd = -200;
     },
     {"Point 1p: UF = Sigjd/fyd  = ", "200.0/400.0 = ", "0.50", " < 0.50", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "200.0/400.0 = ", "0.50", " < 0.50", 2},
     {"Point 1p: Sigjd = 200.0 MPa  UF = Zs/Wp  = ", "1.500E+4/1.922E+6 = ", "0.01", " < 0.50", 2},
     {"Point 1s: Sigxd = 200.0 MPa  UF = Zs/Ws  = ", "1.500E+4/1.708E+5 = ", "0.09", " < 0.50", 2},
     {0.5, 0.5, 0.00780477652, 0.0878014517, 0.5}},
    {"StiffenerSideAtDesignStress",
     [](PanelState& s) { s.buckling.Sigxsd = CompressionAtDesignStress(s.panel.fys, s.panel.gm); },
     {"Point 2p: UF = Sigjd/fyd  = ", "306.6/308.7 = ", "0.99", " < 1.00", 2},
     {"Point 1s: UF = Sigx/fyd  = ", "394.3/308.7 = ", "1.28", " < 1.00", 4},
     {"Point 1p: Sigjd = 302.9 MPa  UF = Zs/Wp  = ", "2.512E+6/1.922E+6 = ", "1.31", " < 1.00", 4},
     {"Point 1s: Sigxd = 308.7 MPa  UF = Zs/Ws  = ", "1.463E+9/1.708E+5 = ", "8560.64", " < 1.00",
      4},
     {0.993094879, 1.27731652, 1.30693602, 8560.64154, 8560.64154}},
};

// Combines the fixture's PanelState s with a StiffenerCase parameter.
class StiffenerScantlingCases : public PanelTest,
                                public ::testing::WithParamInterface<StiffenerCase> {};

// Order matters: the base records first, then the case's overrides, then the check, so each case
// differs from the base only in its setup.
TEST_P(StiffenerScantlingCases, ReproducesTheLinesAndUsageFactors) {
  const StiffenerCase& k = GetParam();
  SetFlatBarRecords(s);
  k.setup(s);
  CheckStiffenerScantling(s);

  ExpectLine(s.lines.yieldPLine, k.yieldPLine, "yieldPLine");
  ExpectLine(s.lines.yieldSLine, k.yieldSLine, "yieldSLine");
  ExpectLine(s.lines.modulusPLine, k.modulusPLine, "modulusPLine");
  ExpectLine(s.lines.modulusSLine, k.modulusSLine, "modulusSLine");
  const ScantlingResults& r = s.scantling;
  ExpectUsage(r.UFyp, k.uf.UFyp, "UFyp");
  ExpectUsage(r.UFys, k.uf.UFys, "UFys");
  ExpectUsage(r.UFzp, k.uf.UFzp, "UFzp");
  ExpectUsage(r.UFzs, k.uf.UFzs, "UFzs");
  ExpectUsage(r.ufScantlingMax, k.uf.ufScantlingMax, "ufScantlingMax");
}

// Names each instantiated test after the case's name field.
INSTANTIATE_TEST_SUITE_P(Stiffener, StiffenerScantlingCases, ::testing::ValuesIn(kStiffenerCases),
                         [](const ::testing::TestParamInfo<StiffenerCase>& p) {
                           return std::string(p.param.name);
                         });

// The requirement is formed as (((|psd| s l^2)/km)/sigpd2)/kps with l^2 taken
// first. With psd = 0.029 that differs in the last bit from multiplying by l
// twice; a section modulus equal to the requirement must give exactly 1.00,
// green (the other order gave a usage factor just above 1, red).
TEST_F(PanelTest, RequirementEqualToTheSectionModulusIsGreen) {
  SetFlatBarRecords(s);
  PanelCase& c = s.panel;
  c.p1 = 0.029;
  c.gm = 1.0f;  // fd = 355, sigpd2 = 355 - 100 = 255
  // Forms zs in the same order as the requirement, with l^2 taken first, so it matches the
  // computed value to the bit.
  const double zs = 0.029 * 650 * (3000.0 * 3000.0) / 12 / 255;
  // The Point 1s line divides by the stiffener-side yield modulus, so only WysYield needs to equal
  // the requirement.
  s.yield.WysYield = zs;
  CheckStiffenerScantling(s);
  // An exact comparison is required, because a usage factor even one bit above 1.0 would turn the
  // line red.
  EXPECT_EQ(s.scantling.UFzs, 1.0);
  EXPECT_EQ(s.lines.modulusSLine.text, "Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ");
  EXPECT_EQ(s.lines.modulusSLine.ratioText, "1.00");
  EXPECT_EQ(s.lines.modulusSLine.colour, ResultColour::Green);
}

// Values a user can type (the fields warn but keep them) that leave a divisor
// of zero: the check raises instead of writing inf or NaN.
TEST_F(PanelTest, StiffenerCheckRaisesAtZeroDivisors) {
  // Each entry names the zero it creates and the mutation that creates it.
  struct Limit {
    const char* what;
    void (*apply)(PanelState&);
  };
  const Limit limits[] = {
      {"fyp = 0", [](PanelState& st) { st.panel.fyp = 0; }},
      {"fys = 0", [](PanelState& st) { st.panel.fys = 0; }},
      {"gm = 0", [](PanelState& st) { st.panel.gm = 0; }},
      {"km1 = 0", [](PanelState& st) { st.panel.mcs = 0; }},
      {"km2 = 0", [](PanelState& st) { st.panel.mcf = 0; }},
      {"sniped km2 = 0",
       [](PanelState& st) {
         st.panel.supportCondition = Sniped;
         st.panel.msf = 0;
       }},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.what);
    // The fixture's state carries over between iterations, so each row rebuilds the base records
    // before breaking one input.
    SetFlatBarRecords(s);
    limit.apply(s);
    EXPECT_THROW(CheckStiffenerScantling(s), platform::RunError);
    // After the raise, the stiffener-side modulus line must stay absent rather than show inf or
    // NaN.
    EXPECT_FALSE(s.lines.modulusSLine.present());
  }
}

// A stress that leaves no strength for bending under a pressure (the stress
// without bending at or beyond fd) gave a negative requirement, which the
// 15000 mm3 minimum replaced: "Zs/Wp = 1.500E+4/1.922E+6 = 0.01" in green for
// a section that no size meets (or, exactly at fd on the plate side, a
// division by zero). Such a side names the cause in place of a usage factor,
// in red, and the calculation keeps it as a check not made; the stiffener
// side exactly at fd keeps its guard (0.01) and a very large usage factor.
TEST_F(PanelTest, NoSectionMeetsTheModulusRuleWhereTheStressLeavesNoStrength) {
  // Each row gives a support condition, an axial stress and the cause text expected on each
  // modulus line. A null cause means that side forms a usage factor.
  struct Row {
    const char* name;
    int16_t support;
    double sigxsd;
    const char* plate;      // the plate side's cause, or none
    const char* stiffener;  // the stiffener side's cause, or none
  };
  // With no shear or transverse stress, Sigjd equals |Sigxsd|. The first row puts it exactly at
  // fyd, while the stiffener side at fyd keeps its 0.01 guard.
  const Row rows[] = {
      {"plate side at fd", Continuous, CompressionAtDesignStress(355, 1.15f),
       "the stress Sigjd = 308.7 MPa reaches fyd = 308.7 MPa: no section meets the rule", nullptr},
      {"both sides beyond fd", Continuous, -350,
       "the stress Sigjd = 350.0 MPa reaches fyd = 308.7 MPa: no section meets the rule",
       "the stress Sigxd = 350.0 MPa reaches fyd = 308.7 MPa: no section meets the rule"},
      {"sniped, both sides beyond fd", Sniped, -350,
       "the stress Sigjd = 350.0 MPa reaches fyd = 308.7 MPa: no section meets the rule",
       "the stress Sigxd = 350.0 MPa reaches fyd = 308.7 MPa: no section meets the rule"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetFlatBarRecords(s);
    // Resets the record of the last calculation so that unmadeChecks holds only this row's causes.
    s.run.lastCalculation.NewCase();
    // support is a plain int16_t here and is assigned as it stands.
    s.panel.supportCondition = row.support;
    s.panel.tau1 = 0;
    s.panel.sigy1 = 0;
    s.panel.sigy3 = 0;
    s.buckling.Sigxsd = row.sigxsd;
    CheckStiffenerScantling(s);
    const ResultLines& l = s.lines;
    EXPECT_TRUE(l.yieldPLine.present());
    // Checks the plate-side and stiffener-side modulus lines in turn against their expected cause.
    for (const auto& [line, cause] : {std::pair{&l.modulusPLine, row.plate}, std::pair{&l.modulusSLine, row.stiffener}}) {
      if (cause == nullptr) {
        // No cause means the line is not marked failed. Its text and colour are not checked here.
        EXPECT_FALSE(line->failed);
        continue;
      }
      EXPECT_TRUE(line->failed);
      EXPECT_EQ(line->valueText, cause);
      EXPECT_EQ(line->ratioText, " - ");
      EXPECT_EQ(line->colour, ResultColour::Red);
      const std::vector<std::string>& unmade = s.run.lastCalculation.unmadeChecks();
      // The cause text itself must be listed among the checks not made.
      EXPECT_NE(std::find(unmade.begin(), unmade.end(), cause), unmade.end());
    }
    if (row.plate != nullptr) {
      // UFzp stays at -2 when the plate side forms no usage factor.
      EXPECT_EQ(s.scantling.UFzp, -2) << "no usage factor was formed";
    }
    if (row.stiffener == nullptr) {
      // The guard divisor 0.01 gives an enormous factor: 0.03*650*3000^2/12/0.01 = 1.463E+9, and
      // divided by 1.708E+5 that is about 8560, as in StiffenerSideAtDesignStress.
      EXPECT_GT(s.scantling.UFzs, 1000);
    }
  }
}

}  // namespace
}  // namespace kiravel::testing
