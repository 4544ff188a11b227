// The girder program's state: New-file defaults, current girder and stiffener
// with their window effects, yield strengths, and the recalculation spine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_error.h"
#include "section/table_files.h"
#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using testing::GirderTest;

TEST_F(GirderTest, NewFileDefaults) {
  const GirderCase& c = s.girder;
  EXPECT_EQ(c.girderType, section::TBuiltUp);
  EXPECT_EQ(c.stiffenerType, section::LTable);
  EXPECT_EQ(c.girderLRow, 4);
  EXPECT_EQ(c.girderBfRow, 16);
  EXPECT_EQ(c.stiffenerBfRow, 12);
  EXPECT_EQ(c.fypMatIndex, 2);
  EXPECT_EQ(c.fysMatIndex, 2);
  EXPECT_EQ(c.supportCondition, Continuous);
  EXPECT_EQ(c.safetyFormat, Lrfd);
  EXPECT_EQ(c.gm, 1.15f);
  EXPECT_EQ(c.e, 210000.0f);
  EXPECT_EQ(c.ufa, 1.0);
  EXPECT_EQ(c.l1, 3000);
  EXPECT_EQ(c.l2, 2000);
  EXPECT_EQ(c.lg, 6000);
  EXPECT_EQ(c.lpp, 12000);
  EXPECT_EQ(c.lt, 3000);
  EXPECT_EQ(c.s1, 600);
  EXPECT_EQ(c.t, 20);
  EXPECT_EQ(c.sigx1, -100);
  EXPECT_EQ(c.sigx3, -100.0f);
  EXPECT_EQ(c.sigy1, -30);
  EXPECT_EQ(c.tau1, 40.0f);
  EXPECT_EQ(c.p1, 0.05);
  EXPECT_EQ(c.lkc, 6000);
  EXPECT_EQ(c.mcs, 12);
  EXPECT_EQ(c.mcf, 24.0f);
  EXPECT_EQ(c.lks, 6000);
  EXPECT_EQ(c.msf, 8.0f);
  EXPECT_EQ(c.girderUspDims.a, 50);
  EXPECT_EQ(c.stiffenerIbDims.tf, 12);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(s.run.figureMode, StoredPicture);
  EXPECT_EQ(s.profile.tw, 12);
  EXPECT_EQ(s.profile.c, 1);
  EXPECT_EQ(s.profile.r, 10);
  EXPECT_EQ(s.profile.tGov, 12);
  EXPECT_EQ(s.stiffener.H, 200);
  EXPECT_EQ(s.bracket.tb, 12);
  EXPECT_EQ(s.bracket.bracketType, 1);
  EXPECT_EQ(s.bracket.otherGirder, 0);
  EXPECT_TRUE(view.calls.empty());  // touches no control
}

// New keeps the folders, fyp and fys until the next look-up.
TEST_F(GirderTest, NewFileKeepsFoldersAndYieldStrengths) {
  s.run.lastDir = "/elsewhere";
  s.girder.fyp = 123;
  s.girder.fys = 456;
  s.run.calcError = "x";
  NewGirderFileDefaults(s);
  EXPECT_EQ(s.run.lastDir, "/elsewhere");
  EXPECT_EQ(s.girder.fyp, 123);
  EXPECT_EQ(s.girder.fys, 456);
  EXPECT_EQ(s.run.calcError, "x");
}

TEST_F(GirderTest, CurrentGirderShowsItsTextEverywhere) {
  SetCurrentGirder(s, section::TBuiltUp);
  EXPECT_EQ(view.Starting("ShowGirderProfile"),
            std::vector<std::string>{"ShowGirderProfile Built-up: T 600x200x12.0x20.0 pic_gird_small_t"});
  EXPECT_EQ(s.girder.fys, 345);  // S355 above 16 mm, tGov = 20
  EXPECT_EQ(view.Starting("ShowText ifys"), std::vector<std::string>{"ShowText ifys 345"});
}

// The bracket window's girder label gets the profile text of every type, so
// it never shows the girder of an earlier type.
TEST_F(GirderTest, BracketGirderLabelFollowsEveryType) {
  const char* const texts[] = {"L 300x100x10.5x15.0", "Built-up: L 600x200x12.0x20.0",
                               "T 300x200x10.0x15.0", "Built-up: T 600x200x12.0x20.0",
                               "Fb 100x10.0",         "Fb 600x12.0",
                               "BF 200x10.0",         "RHS 600x200x12.0",
                               "Trapez 600x200x12.0"};
  for (int16_t type = 0; type <= 8; ++type) {
    view.calls.clear();
    SetCurrentGirder(s, type);
    EXPECT_EQ(view.Starting("ShowBracketGirder"),
              std::vector<std::string>{std::string("ShowBracketGirder ") + texts[type]});
  }
}

TEST_F(GirderTest, GirderTypeOutsideTheRangeIsAnIndexError) {
  try {
    SetCurrentGirder(s, 9);
    ADD_FAILURE();
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
  }
  EXPECT_TRUE(view.Starting("ShowGirderProfile").empty());
}

TEST_F(GirderTest, CurrentStiffener) {
  s.girder.stiffenerType = section::TBuiltUp;
  SetCurrentStiffener(s, s.girder.stiffenerType);
  EXPECT_EQ(s.stiffener.As, 2772);
  EXPECT_EQ(view.Starting("ShowStiffenerProfile"),
            std::vector<std::string>{"ShowStiffenerProfile Built-up: T 200x90x9.0x12.0 pic_small_t"});
  SetCurrentStiffener(s, section::LTable);
  EXPECT_EQ(view.Starting("ShowStiffenerProfile").back(),
            "ShowStiffenerProfile L 200x90x9.0x12.0 pic_small_l");
}

// The plate's yield strength follows t, the girder's its governing thickness;
// the user-defined last row keeps the typed value.
TEST_F(GirderTest, YieldStrengthLookUps) {
  s.girder.t = 50;
  LookUpFyp(s, 2);
  const float thick = s.girder.fyp;
  s.girder.t = 16;
  LookUpFyp(s, 2);
  EXPECT_EQ(s.girder.fyp, 355);
  EXPECT_LT(thick, 345);
  s.girder.fys = 321;
  LookUpFys(s, s.materials.matLast[1]);
  EXPECT_EQ(s.girder.fys, 321);
  EXPECT_EQ(view.Starting("ShowText ifys").back(), "ShowText ifys 321");
  EXPECT_THROW(LookUpFys(s, -1), platform::RunError);
}

// One run: the error frame hidden first, the look-ups, what the window shows
// of the input (both profile texts, the recommended buckling values, the
// sketch) before any check, then the view of the check mode; the chart only
// in the buckling view.
TEST_F(GirderTest, RecalculationOrderByCheckMode) {
  s.run.calcError = "old";
  RecalculateGirder(s);
  EXPECT_EQ(s.run.calcError, "");
  const std::vector<std::string> expected{
      "SetVisible fr_err 0",
      "ShowText ifyp 345",
      "ShowText ifys 355",  // the governing thickness of the New-file defaults, 12
      "ShowGirderProfile Built-up: T 600x200x12.0x20.0 pic_gird_small_t",
      "ShowBracketGirder Built-up: T 600x200x12.0x20.0",
      "ShowStiffenerProfile L 200x90x9.0x12.0 pic_small_l",
      "ShowText ilkc 6000",
      "ShowText imcs 12.0",
      "ShowText imcf 24.0",
      "ShowText ilks 6000",
      "ShowText imsf 8.0",
      "ShowText olk 6000 mm",
      "RedrawGirderSketch",
      "ShowText ifys 345",
      "ListResults 0",
      "RefreshUsageFactorChart"};
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(s.buckling.Lk, 6000);

  for (const int16_t mode : {Yield, BucklingAndYield}) {
    view.calls.clear();
    s.run.checkMode = mode;
    RecalculateGirder(s);
    EXPECT_EQ(view.calls.back(), "ListResults " + std::to_string(mode));
    EXPECT_EQ(view.Starting("RedrawGirderSketch").size(), 1u);
    EXPECT_TRUE(view.Starting("RefreshUsageFactorChart").empty());
  }
}

}  // namespace
}  // namespace solvane
