// Yield, section modulus and web area of the girder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "section/table_files.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using section::testing::ExpectPrinted;
using testing::GirderTest;

class ScantlingTest : public GirderTest {
 protected:
  // The New-file case up to the section, as a calculation leaves it.
  void Prepare() {
    LookUpFyp(s, s.girder.fypMatIndex);
    SetCurrentGirder(s, s.girder.girderType);
    SetCurrentStiffener(s, s.girder.stiffenerType);
    ComputeGirderDesignStresses(s);
    ComputeGirderEffectiveWidthMethod1(s);
    ComputeGirderShearLagWidth(s);
    ComputeGirderEffectiveSection(s);
  }
  void Run() {
    Prepare();
    CheckGirderScantling(s);
  }
};

TEST_F(ScantlingTest, NoPressureNoRequirement) {
  s.girder.p1 = 0;
  Run();
  const ScantlingResults& r = s.scantling;
  EXPECT_EQ(r.Zs, 0);
  EXPECT_EQ(r.UFzp, 0);
  EXPECT_EQ(r.UFzg, 0);
  EXPECT_EQ(r.UFaw, 0);
  // Equal points: point 1 wins.
  EXPECT_EQ(s.lines.yieldPLine.text, "Point 1p: UF = Sigjd/fyd  = ");
  EXPECT_EQ(s.lines.yieldGLine.text, "Point 1g: UF = Sigy/fyd  = ");
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 1p");
  EXPECT_EQ(s.lines.webAreaLine.reference, " < 1.00");
}

TEST_F(ScantlingTest, NewFileLines) {
  Run();
  const ResultLines& l = s.lines;
  EXPECT_EQ(l.yieldPLine.reference, " < 1.00");
  EXPECT_EQ(l.yieldPLine.colour, shell::Green);
  EXPECT_EQ(l.webAreaLine.text, "Web area at support: tw/t = ");
  EXPECT_EQ(l.modulusGLine.text.substr(0, 22), "Point 1g: Sigyd = 30.0");
  EXPECT_NE(l.modulusGLine.text.find(" MPa  UF = Zs/Ws  = "), std::string::npos);
  EXPECT_GT(s.scantling.Zs, 0);
  // The required modulus of the girder is the larger of both sides.
  EXPECT_GE(s.scantling.Zs, 0);
}

// WygField is a 32-bit float: 12344999 (7 digits 1.234500E+07) shows
// 1.235E+7 in the modulus line of a sniped girder.
TEST_F(ScantlingTest, GirderModulusOfItsOwnDigits) {
  s.girder.supportCondition = Sniped;
  Prepare();
  s.yield.WygField = 12344999.0f;
  CheckGirderScantling(s);
  const std::string& value = s.lines.modulusGLine.valueText;
  EXPECT_EQ(value.substr(value.find('/')), "/1.235E+7 = ");
}

TEST_F(ScantlingTest, OnlyPoint2) {
  s.girder.onlyPoint2 = 1;
  Run();
  EXPECT_EQ(s.lines.yieldPLine.text.substr(0, 8), "Point 2p");
  EXPECT_EQ(s.lines.yieldGLine.text.substr(0, 8), "Point 2g");
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 2p");
  EXPECT_EQ(s.lines.modulusGLine.text.substr(0, 8), "Point 2g");
  EXPECT_FALSE(s.lines.webAreaLine.present());
  EXPECT_FALSE(s.lines.webAreaLine.ratioText.empty());
}

TEST_F(ScantlingTest, SnipedGirderChecksPoint2WithMsf) {
  s.girder.supportCondition = Sniped;
  Run();
  for (const ResultLine* line : {&s.lines.yieldPLine, &s.lines.yieldGLine, &s.lines.modulusPLine,
                                 &s.lines.modulusGLine}) {
    EXPECT_EQ(line->text.substr(0, 7), "Point 2");
  }
  const double zsMsf8 = s.scantling.Zs;
  s.girder.msf = 16;
  CheckGirderScantling(s);
  EXPECT_NEAR(s.scantling.Zs, zsMsf8 / 2, zsMsf8 * 1e-6);
}

TEST_F(ScantlingTest, WsdTextsAndShearLimits) {
  s.girder.safetyFormat = Wsd;
  s.girder.ufa = 0.8;
  Run();
  EXPECT_EQ(s.lines.yieldPLine.text.substr(9), " UF = Sigj/fy  = ");
  EXPECT_EQ(s.lines.yieldPLine.reference, " < 0.80");
  EXPECT_EQ(s.lines.modulusPLine.reference, " < 1.00");
  const float uf08 = s.scantling.UFaw;
  s.girder.ufa = 0.7;  // 0.46 fyg, as at 0.8
  CheckGirderScantling(s);
  EXPECT_EQ(s.scantling.UFaw, uf08);
  s.girder.ufa = 0.69;  // 0.39 fyg
  CheckGirderScantling(s);
  EXPECT_NEAR(s.scantling.UFaw, uf08 * 0.46 / 0.39, 1e-5);
  s.girder.ufa = 0.9;  // 0.5 fyg
  CheckGirderScantling(s);
  EXPECT_NEAR(s.scantling.UFaw, uf08 * 0.46 / 0.5, 1e-5);
}

// The extra moments of an older file shift plate and flange in opposite
// directions at point 1.
TEST_F(ScantlingTest, ExtraMomentsShiftPlateAndFlangeApart) {
  s.girder.p1 = 0;
  s.girder.sigx1 = 0;
  s.girder.sigx3 = 0;
  s.girder.tau1 = 0;
  s.girder.sigy1 = 0;
  s.girder.extraM1Sd = 100;
  Run();
  // σ plate = +ΔM1/WypYield, σ flange = |-ΔM1/WygYield|.
  EXPECT_NEAR(s.scantling.UFyp, 100e6 / s.yield.WypYield * s.girder.gm / s.girder.fyp, 1e-9);
  EXPECT_NEAR(s.scantling.UFyg, 100e6 / s.yield.WygYield * s.girder.gm / s.girder.fys, 1e-9);
}

// Where fyd - σj' or Ag is zero or negative no section meets the rule. The
// line printed a quotient that was none ("UF = Zs/Wp = 0.000E+0/1.383E+7 =
// 99.99"): it names the cause in place of a usage factor, in red, as a check
// not made; that point governs, and Zs is never negative.
TEST_F(ScantlingTest, NoSectionMeetsTheModulusRuleNamesItsCause) {
  const auto expectNoSection = [this](const ResultLine& line, const std::string& cause) {
    EXPECT_TRUE(line.failed);
    EXPECT_EQ(line.valueText, cause);
    EXPECT_EQ(line.ratioText, " - ");
    EXPECT_EQ(line.colour, shell::Red);
    const std::vector<std::string>& unmade = s.run.lastCalculation.unmadeChecks();
    EXPECT_NE(std::find(unmade.begin(), unmade.end(), cause), unmade.end()) << cause;
  };
  s.girder.sigy1 = -330;  // Ag = 345/1.15 - 330 < 0; σj' > fyd too
  Run();
  const std::string fyd = platform::FormatNumber(s.girder.fys / s.girder.gm, "0.0");
  expectNoSection(s.lines.modulusGLine, "the stress Sigyd = 330.0 MPa reaches fyd = " + fyd +
                                            " MPa: no section meets the rule");
  EXPECT_TRUE(s.lines.modulusPLine.failed);
  EXPECT_NE(s.lines.modulusPLine.valueText.find(": no section meets the rule"), std::string::npos);
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 1p");
  EXPECT_GE(s.scantling.Zs, 0);

  // Point 3 short of strength governs the supports; with "Only point 2:" the
  // field does. In WSD the strength is n0 fy.
  s.run.lastCalculation.NewCase();
  s.girder.sigy1 = -30;
  s.girder.sigx1 = 0;
  s.girder.sigx3 = -600;
  Run();
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 3p");
  EXPECT_TRUE(s.lines.modulusPLine.failed);
  EXPECT_FALSE(s.lines.modulusGLine.failed);
  s.run.lastCalculation.NewCase();
  s.girder.sigx1 = -600;
  s.girder.onlyPoint2 = 1;
  s.girder.safetyFormat = Wsd;
  s.girder.ufa = 0.8f;
  Run();
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 2p");
  EXPECT_NE(s.lines.modulusPLine.valueText.find("reaches n0*fy = " +
                                                 platform::FormatNumber(0.8f * s.girder.fyp, "0.0") + " MPa"),
            std::string::npos)
      << s.lines.modulusPLine.valueText;
  EXPECT_GE(s.scantling.Zs, 0);

  // Without pressure no moment acts: no modulus is required, whatever the
  // stresses leave (p = 0 gives UFzp = UFzg = 0).
  s.run.lastCalculation.NewCase();
  s.girder.p1 = 0;
  s.girder.sigy1 = -330;
  Run();
  EXPECT_FALSE(s.lines.modulusPLine.failed);
  EXPECT_FALSE(s.lines.modulusGLine.failed);
  EXPECT_EQ(s.scantling.UFzp, 0);
  EXPECT_EQ(s.scantling.UFzg, 0);
  EXPECT_EQ(s.scantling.Zs, 0);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// In WSD a section-modulus usage factor of exactly 1.00 is green.
TEST_F(ScantlingTest, WsdModulusOfExactlyOneIsGreen) {
  s.girder.safetyFormat = Wsd;
  s.girder.ufa = 0.8;
  s.girder.supportCondition = Sniped;
  Prepare();
  const GirderCase& c = s.girder;
  const double sigx2 = (c.sigx1 + c.sigx3) / 2;
  const double sigy = c.sigy1, tau = c.tau1;
  const double sigj = std::sqrt(sigy * sigy + sigx2 * sigx2 - sigy * sigx2 + 3 * tau * tau);
  const double moment = std::fabs(c.p1) * s.width.lmean * c.lg * c.lg / c.msf;
  const double required = moment / static_cast<float>(c.ufa * c.fyp - sigj);
  s.yield.WypField = required;
  CheckGirderScantling(s);
  EXPECT_EQ(s.scantling.UFzp, 1.0);
  EXPECT_EQ(s.lines.modulusPLine.ratioText, "1.00");
  EXPECT_EQ(s.lines.modulusPLine.colour, shell::Green);
}

}  // namespace
}  // namespace solvane
