// The bracket guideline of the worked example: Zs 5.0E+6, tb 12, H 600.

#include <gtest/gtest.h>

#include "section/table_files.h"
#include "solvane/engine/bracket_guideline.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using section::testing::ExpectPrinted;
using testing::GirderTest;

// The base fixture runs first. Then the current girder is set from the case's girder type, and Zs,
// tb, E and the yield stress of the worked example are set on top.
class BracketTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    SetCurrentGirder(s, s.girder.girderType);
    s.scantling.Zs = 5.0e6f;
    s.bracket.tb = 12;
    s.girder.e = 210000;
    s.girder.fyp = 355;
  }
};

// Each bracket type fills its own d value and text fields. For type 1, a = 686.0 and d0 = 204.3 is
// printed rounded as "d0 <= 204 mm". tb 12 equals the recommended thickness, so c1 is OK, while c2
// is NOK for types 1 and 2 and OK for type 3.
TEST_F(BracketTest, WorkedExample) {
  s.bracket.bracketType = 1;
  BracketGuideline b = ComputeBracketGuideline(s);
  ExpectPrinted(b.a, "686.0");
  EXPECT_EQ(b.txtRec3, "Bracket length a >= 686 ==> d0 >= 485 (Ref C303)");
  EXPECT_EQ(b.txtRec1, "Recommended bracket thickness tb = 12.0 mm (= girder web thickness)");
  ExpectPrinted(b.d0, "204.3");
  EXPECT_EQ(b.od01, "d0 <= 204 mm");
  EXPECT_FALSE(b.osaVisible);
  EXPECT_EQ(b.os1, "");
  EXPECT_EQ(b.c1, " OK");
  EXPECT_EQ(b.c1Colour, shell::Green);
  EXPECT_EQ(b.c2, " NOK");
  EXPECT_EQ(b.c2Colour, shell::Red);
  EXPECT_EQ(b.txtRec2, "Note: Recommended Bracket length a = 580 mm ==> d = 410");

  s.bracket.bracketType = 2;
  b = ComputeBracketGuideline(s);
  ExpectPrinted(b.d1, "481.6");
  EXPECT_EQ(b.os1, "A = 1035.8 mm2 ");
  EXPECT_TRUE(b.osaVisible);
  EXPECT_FALSE(b.osbVisible);
  EXPECT_EQ(b.c2, " NOK");

  s.bracket.bracketType = 3;
  b = ComputeBracketGuideline(s);
  ExpectPrinted(b.d2, "394.0");
  ExpectPrinted(b.limit, "900.6");
  EXPECT_EQ(b.txtRec3, "Bracket length a >= 686.0 ==> d >= 485 (Ref C303)");
  EXPECT_EQ(b.od03, "==> d <= 901 mm");
  EXPECT_EQ(b.os2, "A = 825.6 mm2 ");
  EXPECT_EQ(b.c2, " OK");

  // Setting otherGirder raises the bracket length a from 686.0 to 1196.3.
  s.bracket.otherGirder = 1;
  b = ComputeBracketGuideline(s);
  ExpectPrinted(b.a, "1196.3");
}

// A tb of 11.9, just under the recommended 12, turns c1 NOK and red. A Zs of 1000 makes a
// negative, and c2 then reads " OK".
TEST_F(BracketTest, ThinBracketAndSmallModulus) {
  s.bracket.tb = 11.9;
  BracketGuideline b = ComputeBracketGuideline(s);
  EXPECT_EQ(b.c1, " NOK");
  EXPECT_EQ(b.c1Colour, shell::Red);
  s.bracket.tb = 12;
  s.scantling.Zs = 1000;
  b = ComputeBracketGuideline(s);
  EXPECT_LT(b.a, 0);
  EXPECT_EQ(b.c2, " OK");
}

// tb <= 0 shows no guideline texts and both marks " NOK".
TEST_F(BracketTest, NoGuidelineWithoutThickness) {
  // Zero and negative thickness are both checked, and each gives the same empty texts and NOK
  // marks.
  for (double tb : {0.0, -3.0}) {
    s.bracket.tb = tb;
    const BracketGuideline b = ComputeBracketGuideline(s);
    EXPECT_EQ(b.txtRec1, "");
    EXPECT_EQ(b.txtRec3, "");
    EXPECT_EQ(b.od01, "");
    EXPECT_EQ(b.c1, " NOK");
    EXPECT_EQ(b.c2, " NOK");
    EXPECT_EQ(b.c2Colour, shell::Red);
  }
}

}  // namespace
}  // namespace solvane
