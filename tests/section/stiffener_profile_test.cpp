// Section properties of the ten stiffener profile types, their texts and
// pictures, and the degenerate profiles that must stop with a run-time error.
//
// The default L and the bulb flat 160 x 8 reproduce the printed worked
// examples; every other expected value was computed by hand from the section
// formulas of its type and is given to five significant digits.

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/profile_tables.h"
#include "section/stiffener_profile.h"
#include "table_files.h"

namespace section {
namespace {

using platform::ErrorCode;
using platform::RunError;
using testing::ExpectPrinted;

ProfileTables ShippedTables() {
  ProfileTables t;
  ReadBulbFlatTable(t, SUITE_DATA_DIR);
  ReadAngleTable(t, SUITE_DATA_DIR);
  ReadTeeTable(t, SUITE_DATA_DIR);
  ReadFlatBarTable(t, SUITE_DATA_DIR);
  return t;
}

// The stiffener of a new file, with Af and Iz marked so that a type that does
// not compute them shows it.
StiffenerProfile StartProfile() {
  StiffenerProfile p;
  p.H = 200;
  p.B = 90;
  p.tw = 9;
  p.tf = 12;
  p.a = 0;
  p.c = 50;
  p.r = 10;
  p.tGov = 12;
  p.Af = 111;
  p.Iz = 222;
  return p;
}

// Rows: L 200x90x9x12, T 300x200x10x15, flat bar 100x10, bulb flat 160x8
// (c 22, r 6, A 1620). Built-up dimensions as typed in the cases.
StiffenerSource Source() {
  StiffenerSource s;
  s.lRow = 0;
  s.tRow = 0;
  s.fbRow = 0;
  s.bfRow = 10;
  s.lbDims = {200, 90, 9, 12, 10};
  s.tbDims = {200, 90, 9, 12, 0};
  s.fbDims = {200, 0, 9, 0, 0};
  s.rhsDims = {200, 90, 9, 0, 0};
  s.uspDims = {200, 90, 9, 0, 50};
  s.ibDims = {200, 90, 9, 12, 0};
  return s;
}

struct ProfileCase {
  const char* name;
  int16_t code;
  double heldA;   // flange offset the profile holds before the call
  double uspA;    // the trapezoid's typed a
  // Expected values as printed.
  const char *H, *B, *tw, *tf, *hw, *Aw, *Af, *As, *weight, *ez, *Iy, *Iz, *tGov;
  const char* text;
  const char* picture;
};

// Failures name the case.
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

const ProfileCase kProfiles[] = {
    {"LTableDefault", LTable, 0, 50, "200", "90", "9", "12", "188", "1692", "1080", "2772", "21.76",
     "132.96", "1.1589E+7", "1.8103E+6", "12", "L 200x90x9.0x12.0", "pic_small_l"},
    // A rolled angle has no flange offset, whatever the profile held before.
    {"LTableHeldOffset", LTable, 10, 50, "200", "90", "9", "12", "188", "1692", "1080", "2772",
     "21.76", "132.96", "1.1589E+7", "1.8103E+6", "12", "L 200x90x9.0x12.0", "pic_small_l"},
    {"LBuiltUpOffset10", LBuiltUp, 0, 50, "200", "90", "9", "12", "188", "1692", "1080", "2772",
     "21.76", "132.96", "1.1589E+7", "1.3422E+6", "12", "Built-up: L 200x90x9.0x12.0",
     "pic_small_l"},
    {"TTable", TTable, 0, 50, "300", "200", "10", "15", "285", "2850", "3000", "5850", "45.9225",
     "219.42", "5.2232E+7", "1.0000E+7", "15", "T 300x200x10.0x15.0", "pic_small_t"},
    {"TBuiltUp", TBuiltUp, 0, 50, "200", "90", "9", "12", "188", "1692", "1080", "2772", "21.76",
     "132.96", "1.1589E+7", "729000", "12", "Built-up: T 200x90x9.0x12.0", "pic_small_t"},
    // B and tf are not the flat bar's and keep their values.
    {"FlatbarTable", FlatbarTable, 0, 50, "100", "90", "10", "12", "100", "1000", "0", "1000",
     "7.85", "50", "8.3333E+5", "8333.3", "10", "Fb 100x10.0", "pic_small_fb"},
    {"FlatbarBuiltUp", FlatbarBuiltUp, 0, 50, "200", "90", "9", "12", "200", "1800", "0", "1800",
     "14.13", "100", "6.0000E+6", "12150", "9", "Fb 200x9.0", "pic_small_fb"},
    {"BulbFlat160x8", BulbFlat, 0, 50, "160", "27.3", "8", "17.62", "142.38", "1139.1", "480.93",
     "1620", "12.717", "94.941", "4.1010E+6", "61360", "8", "BF 160x8.0", "pic_small_hp"},
    // Af and Iz are not computed and keep the marks.
    {"Rhs", Rhs, 0, 50, "200", "90", "9", "9", "191", "3276", "111", "4896", "38.434", "100",
     "2.3829E+7", "222", "9", "RHS 200x90x9.0", "pic_small_rhs"},
    {"Trapez", Trapez, 0, 50, "200", "90", "9", "9", "191", "3335.3", "111", "4353.8", "34.177",
     "114.10", "1.7372E+7", "222", "9", "Trapez 200x90/50x9.0", "pic_small_u"},
    // Vertical webs (cos theta = 1) and no "/" part in the text.
    {"TrapezVerticalWebs", Trapez, 0, 0, "200", "90", "9", "9", "191", "3438", "111", "4248",
     "33.347", "114.57", "1.7013E+7", "222", "9", "Trapez 200x90x9.0", "pic_small_u"},
    {"IBuiltUp", IBuiltUp, 0, 50, "200", "90", "9", "12", "176", "1584", "1080", "3744", "29.390",
     "100", "2.3201E+7", "729000", "12", "I 200x90x9.0x12.0", "pic_small_i"},
};

class StiffenerProfileTypes : public ::testing::TestWithParam<ProfileCase> {
 protected:
  void SetUp() override { platform::SetDecimalSeparator('.'); }
};

TEST_P(StiffenerProfileTypes, SectionPropertiesTextAndPicture) {
  const ProfileCase& c = GetParam();
  const ProfileTables tables = ShippedTables();
  StiffenerSource source = Source();
  source.uspDims.a = c.uspA;
  StiffenerProfile p = StartProfile();
  p.a = c.heldA;

  ComputeStiffenerProfile(p, c.code, tables, source);

  ExpectPrinted(p.H, c.H, "H");
  ExpectPrinted(p.B, c.B, "B");
  ExpectPrinted(p.tw, c.tw, "tw");
  ExpectPrinted(p.tf, c.tf, "tf");
  ExpectPrinted(p.hw, c.hw, "hw");
  ExpectPrinted(p.Aw, c.Aw, "Aw");
  ExpectPrinted(p.Af, c.Af, "Af");
  ExpectPrinted(p.As, c.As, "As");
  ExpectPrinted(p.weight, c.weight, "weight");
  ExpectPrinted(p.centroid, c.ez, "ez");
  ExpectPrinted(p.Iy, c.Iy, "Iy");
  ExpectPrinted(p.Iz, c.Iz, "Iz");
  ExpectPrinted(p.tGov, c.tGov, "tGov");
  EXPECT_EQ(StiffenerProfileText(p, c.code), c.text);
  EXPECT_STREQ(StiffenerPictureName(c.code), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, StiffenerProfileTypes, ::testing::ValuesIn(kProfiles),
    [](const ::testing::TestParamInfo<ProfileCase>& c) { return std::string(c.param.name); });

TEST(StiffenerProfile, GoverningThicknessIsTheThickerOfWebAndFlange) {
  struct Case {
    int16_t code;
    double tw, tf;
    float tGov;
  };
  const Case cases[] = {
      {LBuiltUp, 14, 12, 14}, {LBuiltUp, 12, 12, 12}, {LBuiltUp, 9, 12, 12},
      {TBuiltUp, 14, 12, 14}, {TBuiltUp, 12.5, 12.5, 12.5},
      {IBuiltUp, 14, 12, 12},  // the I takes its flange whatever the web
  };
  const ProfileTables tables;
  for (const Case& c : cases) {
    StiffenerSource source;
    source.lbDims = source.tbDims = source.ibDims = {200, 90, c.tw, c.tf, 0};
    StiffenerProfile p;
    ComputeStiffenerProfile(p, c.code, tables, source);
    EXPECT_EQ(p.tGov, c.tGov) << "type " << c.code << ", tw " << c.tw << ", tf " << c.tf;
  }
}

TEST(StiffenerProfile, SwitchingToABulbFlatSetsItsWebHeightAtOnce) {
  const ProfileTables tables = ShippedTables();
  const StiffenerSource source = Source();
  StiffenerProfile p = StartProfile();
  ComputeStiffenerProfile(p, LTable, tables, source);
  ComputeStiffenerProfile(p, BulbFlat, tables, source);
  ExpectPrinted(p.hw, "142.38", "hw");
}

TEST(StiffenerProfileText, UsesTheLocaleSeparator) {
  platform::SetDecimalSeparator(',');
  StiffenerProfile p = StartProfile();
  p.tw = 11.5;
  p.tf = 16;
  EXPECT_EQ(StiffenerProfileText(p, LTable), "L 200x90x11,5x16,0");
  EXPECT_EQ(StiffenerProfileText(p, FlatbarBuiltUp), "Fb 200x11,5");
  platform::SetDecimalSeparator('.');
}

// A page printed a typed flange width of 90.4 as "B = 90" while the case
// calculated with 90.4: a dimension prints in its pattern with the further
// decimals the (32-bit) value holds, in both locales.
TEST(StiffenerProfileText, PagesShowTheDimensionsTheCaseHolds) {
  const struct {
    double value;
    const char* pattern;
    const char* shown;  // with the separator "."
  } cases[] = {
      {90, "#0", "90"},          {90.4f, "#0", "90.4"},     {90.45f, "#0", "90.45"},
      {200.6f, "00", "200.6"},   {8.5f, "#00", "08.5"},     {8, "#00", "08"},
      {12, "#0.0", "12.0"},      {10.25f, "#0.0", "10.25"}, {10.5f, "0.0", "10.5"},
      {0.05f, "#0.0", "0.05"},   {-20, "#0", "-20"},        {-0.5f, "#0", "-0.5"},
      {1e6, "#0", "1000000"},    {90.4, "#0", "90.4"},
  };
  for (const char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    for (const auto& c : cases) {
      std::string expected = c.shown;
      std::replace(expected.begin(), expected.end(), '.', separator);
      EXPECT_EQ(DimensionText(c.value, c.pattern), expected) << c.value << " in " << c.pattern;
    }
    StiffenerProfile p = StartProfile();
    p.H = 200.6f, p.B = 90.4f, p.tw = 10.25f, p.tf = 12;
    std::string held = "Built-up: T 200.6x90.4x10.25x12.0";
    std::replace(held.begin(), held.end(), '.', separator);
    EXPECT_EQ(StiffenerProfileText(p, TBuiltUp, true), held);
    std::string label = "Built-up: T 201x90x10.3x12.0";
    std::replace(label.begin(), label.end(), '.', separator);
    EXPECT_EQ(StiffenerProfileText(p, TBuiltUp), label) << "the labels keep their patterns";
  }
  platform::SetDecimalSeparator('.');
}

// Profiles that real input can bring and whose formulas have no value.
TEST(StiffenerProfile, DegenerateProfilesStopWithARunError) {
  ProfileTables tables;
  // A bulb flat with c = 0.45 r has the equivalent flange width b = tw.
  tables.bfprof[0] = {160, 8, 9, 20, 1620};
  // A zero row inside the rows read: no area.
  tables.lprof[0] = {0, 0, 0, 0};
  tables.bfprofLast = 0;
  tables.lprofLast = 0;
  tables.tprofLast = -1;  // an empty table

  struct Case {
    const char* name;
    int16_t code;
    StiffenerSource source;
    ErrorCode error;
  };
  StiffenerSource base;
  base.lbDims = {12, 90, 9, 12, 0};  // H = tf: no web, the flange eccentricity divides by Aw = 0
  base.uspDims = {0, 90, 9, 0, 50};  // a trapezoid without height
  StiffenerSource rowBeyondLast = base;
  rowBeyondLast.bfRow = 1;
  StiffenerSource negativeRow = base;
  negativeRow.lRow = -1;
  StiffenerSource rowOutsideTable = base;
  rowOutsideTable.fbRow = 41;

  const Case cases[] = {
      {"bulb flat with b = tw", BulbFlat, base, ErrorCode::DivisionByZero},
      {"zero row of the L table", LTable, base, ErrorCode::Overflow},  // 0/0
      {"built-up L without web", LBuiltUp, base, ErrorCode::InvalidCall},
      {"trapezoid of height 0", Trapez, base, ErrorCode::InvalidCall},
      {"row beyond the last row read", BulbFlat, rowBeyondLast, ErrorCode::IndexOutOfRange},
      {"empty table", TTable, base, ErrorCode::IndexOutOfRange},
      {"negative row", LTable, negativeRow, ErrorCode::IndexOutOfRange},
      {"row outside the table", FlatbarTable, rowOutsideTable, ErrorCode::IndexOutOfRange},
      {"type code 10", 10, base, ErrorCode::InvalidCall},
  };
  for (const Case& c : cases) {
    StiffenerProfile p = StartProfile();
    try {
      ComputeStiffenerProfile(p, c.code, tables, c.source);
      ADD_FAILURE() << c.name << ": computed As " << p.As << ", Iz " << p.Iz;
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), c.error) << c.name;
    }
  }
}

// A built-up section that cannot exist (a web of height zero or less once
// the flanges are taken off) gave negative areas and usage factors that read
// as a pass ("hw = -10.0 <= 588.0 OK", UF1s -3.12 green): the set-up step of
// every program refuses it, naming why; one just able to exist is set up.
// A refused section kept the area of the profile before it, which a saved
// case then wrote beside its dimensions: it has no section properties.
TEST(StiffenerProfile, ImpossibleBuiltUpSectionsAreRefusedNamingWhy) {
  platform::SetDecimalSeparator('.');
  struct Case {
    const char* name;
    int16_t code;
    BuiltUpDims dims;
    const char* cause;  // empty: the section can exist
  };
  const Case cases[] = {
      {"T, H above tf", TBuiltUp, {20.1, 90, 12, 20, 0}, ""},
      {"T, H = tf", TBuiltUp, {20, 90, 12, 20, 0}, "built-up T: web height H - tf = 0.0 mm is zero or negative"},
      {"T, H below tf", TBuiltUp, {10, 90, 14, 20, 0}, "built-up T: web height H - tf = -10.0 mm is zero or negative"},
      // Not the "0.0" its pattern shows: the web height held.
      {"T, H just below tf", TBuiltUp, {19.96, 90, 14, 20, 0},
       "built-up T: web height H - tf = -0.04 mm is zero or negative"},
      {"L, H = tf", LBuiltUp, {12, 90, 9, 12, 0}, "built-up L: web height H - tf = 0.0 mm is zero or negative"},
      {"I, H above 2 tf", IBuiltUp, {40.1, 90, 12, 20, 0}, ""},
      {"I, H = 2 tf", IBuiltUp, {40, 90, 12, 20, 0}, "built-up I: web height H - 2*tf = 0.0 mm is zero or negative"},
      {"I, H below 2 tf", IBuiltUp, {30, 90, 12, 20, 0},
       "built-up I: web height H - 2*tf = -10.0 mm is zero or negative"},
      {"RHS, H = 2 tw", Rhs, {20, 90, 10, 0, 0}, "RHS: web height H - 2*tw = 0.0 mm is zero or negative"},
      {"RHS, B = 2 tw", Rhs, {200, 20, 10, 0, 0}, "RHS: inner width B - 2*tw = 0.0 mm is zero or negative"},
      {"trapezoid, H = tw", Trapez, {10, 90, 10, 0, 50}, "trapezoid: web height H - tw = 0.0 mm is zero or negative"},
      {"flat bar, tw = 0", FlatbarBuiltUp, {200, 0, 0, 0, 0}, "built-up flat bar: tw = 0.0 mm is zero or negative"},
      {"T, B negative", TBuiltUp, {200, -5, 12, 20, 0}, "built-up T: B = -5.0 mm is zero or negative"},
      {"table L, keys only", LTable, {0, 0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImpossibleBuiltUpSection(c.code, c.dims), c.cause);
    StiffenerSource source;
    source.lbDims = source.tbDims = source.fbDims = source.rhsDims = source.uspDims = source.ibDims = c.dims;
    if (*c.cause == 0) {
      EXPECT_NO_THROW(CheckBuiltUpDimensions(c.code, source));
      continue;
    }
    try {
      CheckBuiltUpDimensions(c.code, source);
      ADD_FAILURE() << "set up";
    } catch (const platform::NamedCause& e) {
      EXPECT_EQ(e.what(), std::string(c.cause));
      EXPECT_EQ(platform::RunTimeErrorText(e, " "), c.cause) << "told by its cause alone";
    }
    // After a profile with a section: its dimensions, and none of that section.
    StiffenerProfile p = StartProfile();
    p.As = 2772;
    p.weight = 21.76;
    p.Aw = 1692;
    p.centroid = 132.96;
    p.Iy = 1.1589e7;
    EXPECT_THROW(ComputeStiffenerProfile(p, c.code, ProfileTables(), source), platform::NamedCause);
    EXPECT_EQ(p.H, c.dims.H);
    EXPECT_EQ(p.tw, c.dims.tw);
    for (const double property : {static_cast<double>(p.tGov), p.As, p.weight, p.Aw, p.Af, p.centroid, p.Iy, p.Iz}) {
      EXPECT_EQ(property, 0);
    }
  }
}

}  // namespace
}  // namespace section
