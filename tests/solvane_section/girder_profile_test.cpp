// The current girder profile: dimensions, governing thickness, section data,
// slenderness and profile text of the nine types.

#include <gtest/gtest.h>

#include <string>

#include "platform/run_error.h"
#include "solvane/section/girder_profile.h"
#include "solvane_section/section_test_support.h"

namespace solvane {
namespace {

using testing::Dims;
using testing::ExpectPrinted;
using testing::MakeGirder;
using testing::NewFileSource;

// Each test starts with '.' as the decimal separator, because ExpectPrinted and GirderProfileText
// compare printed text and TablesAndTexts switches the separator to ','.
class GirderProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetDecimalSeparator('.'); }
};

TEST_F(GirderProfileTest, NewFileTeeBuiltUp) {
  const GirderProfile g = MakeGirder(section::TBuiltUp);
  // hw is H less tf, 600 - 20 = 580. A sums web and flange, 580 * 12 + 200 * 20 = 6960 + 4000 =
  // 10960.
  EXPECT_EQ(g.hw, 580);
  EXPECT_EQ(g.A, 10960);
  EXPECT_EQ(g.Aw + g.Af, g.A);
  ExpectPrinted(g.weight, "86.036");
  ExpectPrinted(g.centroid, "399.489");
  ExpectPrinted(g.Iy, "4.23858E+8");
  ExpectPrinted(g.Iz, "1.33333E+7");
  // The printed values follow from the New-file dimensions: hw/tw = 580/12 = 48.33, and bftf =
  // (200 - 12)/2/20 = 4.7 for the two half outstands.
  ExpectPrinted(g.hwtw, "48.33");
  ExpectPrinted(g.bftf, "4.7");
  // tGov is the flange's 20 here, yet it is tw for the bulb flat below, so it is not just the
  // larger thickness.
  EXPECT_EQ(g.tGov, 20);
  EXPECT_EQ(g.Acopy, g.A);
  EXPECT_EQ(GirderProfileText(section::TBuiltUp, g.H, g.B, g.tw, g.tf),
            "Built-up: T 600x200x12.0x20.0");
}

TEST_F(GirderProfileTest, AngleBuiltUpEccentricFlange) {
  GirderProfile g = MakeGirder(section::LBuiltUp);
  ExpectPrinted(g.Iz, "3.57781E+7");
  // With the whole outstand on one side, bftf is (200 - 12)/20 = 9.4, twice the T's 4.7.
  ExpectPrinted(g.bftf, "9.4");
  // A flange shifted over the web by a loses outstand and eccentricity.
  ProfileSource source = NewFileSource();
  // A flange shifted by a = 20 leaves an outstand of (200 - 12 - 20)/20 = 8.4.
  source.lbDims.a = 20;
  g = MakeGirder(section::LBuiltUp, source);
  EXPECT_EQ(g.a, 20);
  ExpectPrinted(g.bftf, "8.4");
  EXPECT_LT(g.Iz, 3.57781e7);
}

TEST_F(GirderProfileTest, FlatBar) {
  const GirderProfile g = MakeGirder(section::FlatbarBuiltUp);
  // A 600 x 12 bar gives A = 7200, Iy = 12 * 600^3/12 = 2.16E+8 and Iz = 600 * 12^3/12 = 86400,
  // with the centroid at mid-height.
  EXPECT_EQ(g.A, 7200);
  ExpectPrinted(g.Iy, "2.16E+8");
  ExpectPrinted(g.Iz, "86400");
  EXPECT_EQ(g.centroid, 300);
  EXPECT_EQ(g.Af, 0);
  EXPECT_EQ(g.tGov, 12);
  EXPECT_EQ(GirderProfileText(section::FlatbarBuiltUp, g.H, g.B, g.tw, g.tf), "Fb 600x12.0");
}

TEST_F(GirderProfileTest, RectangularHollowSection) {
  const GirderProfile g = MakeGirder(section::Rhs);
  // The hollow section is the outer box less the inner one, 600 * 200 - 576 * 176 = 18624. Its two
  // webs give Aw = 2 * 12 * 576 = 13824, hwtw = 576/12 = 48 and bftf = 176/12 = 14.67.
  EXPECT_EQ(g.A, 18624);
  EXPECT_EQ(g.Aw, 13824);
  ExpectPrinted(g.Iy, "7.97156E+8");
  EXPECT_EQ(g.hwtw, 48);
  ExpectPrinted(g.bftf, "14.67");
  EXPECT_EQ(g.centroid, 300);
  EXPECT_EQ(g.tf, 12);
  EXPECT_EQ(GirderProfileText(section::Rhs, g.H, g.B, g.tw, g.tf), "RHS 600x200x12.0");
}

TEST_F(GirderProfileTest, Trapezoid) {
  GirderProfile g = MakeGirder(section::Trapez);
  ExpectPrinted(g.A, "16560.9");
  ExpectPrinted(g.Aw, "14063.3");
  ExpectPrinted(g.centroid, "337.48");
  EXPECT_EQ(g.c, 50);
  EXPECT_EQ(g.tGov, 12);
  EXPECT_EQ(GirderProfileText(section::Trapez, g.H, g.B, g.tw, g.tf), "Trapez 600x200x12.0");
  // Vertical webs.
  ProfileSource source = NewFileSource();
  // With a = 0 the webs stand upright, so the area is the 200 x 12 flange plus two 588-high webs.
  source.uspDims.a = 0;
  g = MakeGirder(section::Trapez, source);
  EXPECT_EQ(g.A, 200 * 12 + 2 * 12 * 588);
  EXPECT_EQ(g.Aw, 2 * 12 * 588);
}

TEST_F(GirderProfileTest, BulbFlatOfRow16) {
  const GirderProfile g = MakeGirder(section::BulbFlat);
  ExpectPrinted(g.B, "34.4");
  ExpectPrinted(g.tf, "23.197");
  // hw is H - tf, 200 - 23.197 = 176.803.
  ExpectPrinted(g.hw, "176.803");
  EXPECT_NEAR(g.Aw + g.Af, g.A, 1e-9);
  EXPECT_EQ(g.A, 2566);
  ExpectPrinted(g.centroid, "119.50");
  ExpectPrinted(g.Iy, "1.01396E+7");
  ExpectPrinted(g.Iz, "1.60525E+5");
  ExpectPrinted(g.weight, "20.143");
  EXPECT_EQ(g.tGov, 10);  // tw, though the equivalent flange is thicker
  EXPECT_EQ(GirderProfileText(section::BulbFlat, g.H, g.B, g.tw, g.tf), "BF 200x10.0");
}

// The bulb flat's flange slenderness is its own (B - tw)/tf, not whatever an
// earlier girder type left in bftf.
TEST_F(GirderProfileTest, BulbFlatFlangeSlendernessIsItsOwn) {
  // Starting from an RHS leaves that type's bftf of 14.67 in g before the bulb flat is set.
  GirderProfile g = MakeGirder(section::Rhs);
  SetGirderProfile(g, section::BulbFlat, testing::ShippedTables(), NewFileSource());
  ExpectPrinted(g.bftf, "1.0519");  // 24.4 / 23.197
}

TEST_F(GirderProfileTest, TablesAndTexts) {
  struct Case {
    int16_t type;
    const char* text;
    const char* picture;
  };
  const Case cases[] = {
      {section::LTable, "L 300x100x10.5x15.0", "pic_gird_small_l"},
      {section::TTable, "T 300x200x10.0x15.0", "pic_gird_small_t"},
      {section::FlatbarTable, "Fb 100x10.0", "pic_gird_small_fb"},
      {section::BulbFlat, "BF 200x10.0", "pic_gird_small_hp"},
      {section::Rhs, "RHS 600x200x12.0", "pic_gird_small_rhs"},
      {section::Trapez, "Trapez 600x200x12.0", "pic_gird_small_u"},
  };
  for (const Case& c : cases) {
    const GirderProfile g = MakeGirder(c.type);
    EXPECT_EQ(GirderProfileText(c.type, g.H, g.B, g.tw, g.tf), c.text) << c.type;
    EXPECT_STREQ(GirderPictureName(c.type), c.picture);
  }
  // The separator is still ',' when this test ends; the fixture's SetUp restores '.' for the next
  // test.
  platform::SetDecimalSeparator(',');
  EXPECT_EQ(GirderProfileText(section::TBuiltUp, 600, 200, 12, 20), "Built-up: T 600x200x12,0x20,0");
}

// A row beyond the rows read or a type code outside 0 to 8 is an index
// error, never a read of an empty row.
TEST_F(GirderProfileTest, RowOrTypeOutOfRangeIsAnIndexError) {
  GirderProfile g;
  ProfileSource source = NewFileSource();
  // One row past the last L row read.
  source.lRow = static_cast<int16_t>(testing::ShippedTables().lprofLast + 1);
  // Reaching the line after SetGirderProfile means nothing was thrown. g and source are captured
  // by reference, so the bfRow change below takes effect in the later call.
  auto expectIndexError = [&](int16_t type) {
    try {
      SetGirderProfile(g, type, testing::ShippedTables(), source);
      ADD_FAILURE() << "type " << type << " raised nothing";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange) << type;
    }
  };
  expectIndexError(section::LTable);
  expectIndexError(9);
  expectIndexError(-1);
  source = NewFileSource();
  source.bfRow = -1;
  expectIndexError(section::BulbFlat);
}

// tw = 0 and hw = 0 raise the run-time error instead of filling the profile
// with infinities.
TEST_F(GirderProfileTest, ZeroWebIsARunError) {
  ProfileSource source = NewFileSource();
  source.fbDims.tw = 0;
  EXPECT_THROW(MakeGirder(section::FlatbarBuiltUp, source), platform::RunError);
  source = NewFileSource();
  // With H 600, a flange of 600 leaves hw = 600 - 600 = 0.
  source.tbDims.tf = 600;  // hw = 0
  EXPECT_THROW(MakeGirder(section::TBuiltUp, source), platform::RunError);
}

}  // namespace
}  // namespace solvane
