// The panel program's current stiffener and yield strengths: the case's
// profile choice turned into the current stiffener, its text and picture, and
// fyp and fys looked up by thickness and shown "#000".

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "panel_fixture.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// Keeps only the last text shown per control name, so each check sees the value a call left
// behind; the profile text and picture are likewise overwritten on every call.
class RecordingView : public PanelView {
 public:
  void ShowText(std::string_view control, const std::string& text) override {
    texts[std::string(control)] = text;
  }
  void ShowStiffenerProfile(const std::string& text, std::string_view picture) override {
    profileText = text;
    profilePicture = std::string(picture);
  }
  std::map<std::string, std::string> texts;
  std::string profileText, profilePicture;
};

// The view pointer is set after the base SetUp, so every engine call in these tests reports to the
// recorder.
class CurrentStiffenerTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    s.view = &view;
  }
  RecordingView view;
};

// The plate's 20 mm and the stiffener's 12 mm fall into different thickness bands of the same
// steel, which is why fyp is 345 and fys is 355.
TEST_F(CurrentStiffenerTest, NewFileShowsTheDefaultStiffenerAndStrengths) {
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFyp(s, s.panel.fypMatIndex);
  EXPECT_EQ(view.profileText, "L 200x90x9.0x12.0");
  EXPECT_EQ(view.profilePicture, "pic_small_l");
  EXPECT_EQ(s.stiffener.tGov, 12.0f);
  EXPECT_EQ(s.panel.fys, 355.0f);  // S355J2G3 at 12 mm
  EXPECT_EQ(view.texts["ifys"], "355");
  EXPECT_EQ(s.panel.fyp, 345.0f);  // S355J2G3 at the plate's 20 mm
  EXPECT_EQ(view.texts["ifyp"], "345");
}

// Each type takes its dimensions from its own table row or built-up instance of
// the case, and fys (S355J2G3) follows its governing thickness. The web
// heights were computed by hand from the dimensions.
struct TypeCase {
  const char* name;
  int16_t code;
  // Writes only the source for its own type (a table row or a built-up dims record), leaving the
  // other types' sources at their defaults.
  void (*choose)(PanelCase&);
  const char* text;
  const char* picture;
  double H, hw;
  float tGov, fys;
};

// Failures name the case.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// The web heights follow H minus the flanges: 250 - 16 = 234 for the L, 400 - 2 * 63.5 = 273 for
// the I, and 300 - 16.5 = 283.5 for the RHS. A flat bar keeps hw = H. Across these rows, fys is
// 355 up to 16 mm, 345 from 17 to 40 mm, and 325 at 63.5 mm.
const TypeCase kTypes[] = {
    {"LTableRow3", section::LTable, [](PanelCase& c) { c.stiffenerLRow = 3; },
     "L 250x90x11.5x16.0", "pic_small_l", 250, 234, 16, 355},
    {"LTableRow10", section::LTable, [](PanelCase& c) { c.stiffenerLRow = 10; },
     "L 400x120x11.5x23.0", "pic_small_l", 400, 377, 23, 345},
    {"LBuiltUp", section::LBuiltUp, [](PanelCase& c) { c.stiffenerLbDims = {260, 100, 10, 17, 5}; },
     "Built-up: L 260x100x10.0x17.0", "pic_small_l", 260, 243, 17, 345},
    {"TTableRow1", section::TTable, [](PanelCase& c) { c.stiffenerTRow = 1; },
     "T 300x200x12.0x20.0", "pic_small_t", 300, 280, 20, 345},
    {"TBuiltUp", section::TBuiltUp, [](PanelCase& c) { c.stiffenerTbDims = {250, 120, 16, 14, 0}; },
     "Built-up: T 250x120x16.0x14.0", "pic_small_t", 250, 236, 16, 355},
    {"FlatbarTableRow9", section::FlatbarTable, [](PanelCase& c) { c.stiffenerFbRow = 9; },
     "Fb 150x20.0", "pic_small_fb", 150, 150, 20, 345},
    {"FlatbarBuiltUp", section::FlatbarBuiltUp,
     [](PanelCase& c) { c.stiffenerFbDims = {180, 0, 16, 0, 0}; }, "Fb 180x16.0", "pic_small_fb",
     180, 180, 16, 355},
    // 200 x 11 (c 28, r 8, A 2766): B = 35.4, tf = 566 / 24.4 = 23.197.
    {"BulbFlatRow17", section::BulbFlat, [](PanelCase& c) { c.stiffenerBfRow = 17; }, "BF 200x11.0",
     "pic_small_hp", 200, 176.80, 11, 355},
    {"Rhs", section::Rhs, [](PanelCase& c) { c.stiffenerRhsDims = {300, 200, 16.5, 0, 0}; },
     "RHS 300x200x16.5", "pic_small_rhs", 300, 283.5, 16.5, 345},
    {"Trapez", section::Trapez, [](PanelCase& c) { c.stiffenerUspDims = {220, 300, 8, 0, 40}; },
     "Trapez 220x300/40x8.0", "pic_small_u", 220, 212, 8, 355},
    {"IBuiltUp", section::IBuiltUp, [](PanelCase& c) { c.stiffenerIbDims = {400, 150, 10, 63.5, 0}; },
     "I 400x150x10.0x63.5", "pic_small_i", 400, 273, 63.5, 325},
};

class CurrentStiffenerTypes : public CurrentStiffenerTest,
                              public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CurrentStiffenerTypes, TakesItsOwnSourceAndLooksUpFys) {
  const TypeCase& c = GetParam();
  // The choice is written before the type code so that SetCurrentPanelStiffener finds its own
  // source already filled in.
  c.choose(s.panel);
  s.panel.stiffenerType = c.code;
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  EXPECT_EQ(view.profileText, c.text);
  EXPECT_EQ(view.profilePicture, c.picture);
  EXPECT_EQ(s.stiffener.H, c.H);
  // Uses a tolerance rather than equality because the bulb flat's hw is derived (200 - 23.197 =
  // 176.803), not a whole number.
  EXPECT_NEAR(s.stiffener.hw, c.hw, 0.005);
  EXPECT_EQ(s.stiffener.tGov, c.tGov);
  EXPECT_EQ(s.panel.fys, c.fys);
  // The shown strength is the whole-number part: fys 355 gives "355".
  EXPECT_EQ(view.texts["ifys"], std::to_string(static_cast<int>(c.fys)));
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, CurrentStiffenerTypes, ::testing::ValuesIn(kTypes),
    [](const ::testing::TestParamInfo<TypeCase>& c) { return std::string(c.param.name); });

// The fifth built-up dimension (10) becomes the flange offset a and changes Iz. Switching to the
// table angle resets a to 0 and gives a different Iz.
TEST_F(CurrentStiffenerTest, BuiltUpAngleCarriesItsFlangeOffset) {
  s.panel.stiffenerLbDims = {200, 90, 9, 12, 10};
  SetCurrentPanelStiffener(s, section::LBuiltUp);
  EXPECT_EQ(s.stiffener.a, 10);
  EXPECT_NEAR(s.stiffener.Iz, 1.3422e6, 50);
  // A rolled angle chosen afterwards has no offset: table angles have none.
  SetCurrentPanelStiffener(s, section::LTable);
  EXPECT_EQ(s.stiffener.a, 0);
  EXPECT_NEAR(s.stiffener.Iz, 1.8103e6, 50);
}

TEST_F(CurrentStiffenerTest, PlateStrengthAtTheBandEdges) {
  struct Case {
    int16_t row;
    double t;
    float fyp;
    const char* shown;
  };
  // Each band's upper thickness belongs to that band: in row 2, 16 mm gives 355 and 40 mm gives
  // 345, while 40.5 mm drops to 335. 200 and 250 both give 295, and row 0 at 250.5 mm falls to
  // 165.
  const Case cases[] = {
      {0, 16, 235, "235"},  {0, 16.5, 225, "225"}, {2, 16, 355, "355"}, {2, 40, 345, "345"},
      {2, 40.5, 335, "335"}, {2, 200, 295, "295"}, {2, 250, 295, "295"}, {0, 250.5, 165, "165"},
  };
  for (const Case& c : cases) {
    s.panel.fypMatIndex = c.row;
    s.panel.t = c.t;
    LookUpFyp(s, s.panel.fypMatIndex);
    EXPECT_EQ(s.panel.fyp, c.fyp) << s.materials.matNames[c.row] << " at " << c.t << " mm";
    EXPECT_EQ(view.texts["ifyp"], c.shown);
  }
}

TEST_F(CurrentStiffenerTest, UserDefinedMaterialKeepsTheTypedValue) {
  // Guards the rows below: 17 must be the last table row, so that 17 and 18 both count as
  // user-defined.
  ASSERT_EQ(s.materials.matLast[0], 17);
  struct Case {
    int16_t row;  // 17 "General", or beyond it
    float typed;
    const char* shown;
  };
  // Values are shown with at least three digits: 355.4 gives "355", 50 gives "050" and 1000 gives
  // "1000".
  const Case cases[] = {{17, 355.4f, "355"}, {17, 50, "050"}, {17, 1000, "1000"}, {18, 420, "420"}};
  for (const Case& c : cases) {
    s.panel.fyp = c.typed;
    s.panel.fys = c.typed;
    LookUpFyp(s, c.row);
    LookUpFys(s, c.row);
    EXPECT_EQ(s.panel.fyp, c.typed);
    EXPECT_EQ(s.panel.fys, c.typed);
    EXPECT_EQ(view.texts["ifyp"], c.shown);
    EXPECT_EQ(view.texts["ifys"], c.shown);
  }
  // The stiffener keeps its typed strength through a profile change too.
  s.panel.fysMatIndex = 17;
  s.panel.fys = 300;
  s.panel.stiffenerLRow = 10;
  // Row 10 has a tGov of 23, which would give 345 from the table; row 17 keeps the typed 300
  // instead.
  SetCurrentPanelStiffener(s, section::LTable);
  EXPECT_EQ(s.panel.fys, 300.0f);
}

TEST_F(CurrentStiffenerTest, NegativeMaterialRowIsOutOfRange) {
  // FAIL inside the try ends the test if no error is raised, and the catch checks that a negative
  // row reports IndexOutOfRange rather than some other error.
  try {
    LookUpFys(s, -1);
    FAIL() << "row -1 was looked up";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
  }
}

}  // namespace
}  // namespace kiravel
