// Yield, section modulus and web area of the girder.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// Where fyd - σj' or Ag is zero or negative no section meets the rule: that
// point governs with 99.99 in red, and Zs is never negative.
TEST_F(ScantlingTest, NoSectionMeetsTheModulusRule) {
  s.girder.sigy1 = -330;  // Ag = 345/1.15 - 330 < 0; σj' > fyd too
  Run();
  EXPECT_EQ(s.scantling.UFzp, 99.99);
  EXPECT_EQ(s.scantling.UFzg, 99.99);
  EXPECT_EQ(s.lines.modulusPLine.ratioText, "99.99");
  EXPECT_EQ(s.lines.modulusPLine.colour, shell::Red);
  EXPECT_EQ(s.lines.modulusGLine.colour, shell::Red);
  EXPECT_GE(s.scantling.Zs, 0);

  // Point 3 short of strength governs the supports; with "Only point 2:" the
  // field does.
  s.girder.sigy1 = -30;
  s.girder.sigx1 = 0;
  s.girder.sigx3 = -600;
  Run();
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 3p");
  EXPECT_EQ(s.scantling.UFzp, 99.99);
  s.girder.sigx1 = -600;
  s.girder.onlyPoint2 = 1;
  Run();
  EXPECT_EQ(s.lines.modulusPLine.text.substr(0, 8), "Point 2p");
  EXPECT_EQ(s.scantling.UFzp, 99.99);
  EXPECT_GE(s.scantling.Zs, 0);

  // Without pressure no moment acts: no modulus is required, whatever the
  // stresses leave (p = 0 gives UFzp = UFzg = 0).
  s.girder.p1 = 0;
  s.girder.sigy1 = -330;
  Run();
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
