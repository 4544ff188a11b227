// The girder program's stiffener: As and Is with the plate strip s x t.

#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "solvane/section/girder_profile.h"
#include "solvane/section/girder_stiffener.h"
#include "solvane_section/section_test_support.h"

namespace solvane {
namespace {

using testing::Dims;
using testing::ExpectPrinted;

// One set of dimensions per built-up type, plus row 12 for the bulb flat. Each test builds a fresh
// copy, so a change in one test does not reach another.
ProfileSource StiffenerSource() {
  ProfileSource s;
  s.bfRow = 12;
  s.lbDims = Dims(200, 90, 9, 12);
  s.tbDims = Dims(200, 90, 9, 12);
  s.fbDims = Dims(200, 0, 12, 0);
  s.rhsDims = Dims(200, 90, 9, 0);
  s.uspDims = Dims(200, 90, 9, 0, 50);
  s.ibDims = Dims(200, 90, 9, 12);
  return s;
}

struct Case {
  const char* name;
  int16_t type;
  const char* As;
  const char* Is;
};

TEST(GirderStiffener, WorkedExamples) {
  platform::SetDecimalSeparator('.');
  const Case cases[] = {
      {"T built-up", section::TBuiltUp, "2772", "5.80112E+7"},
      {"flat bar", section::FlatbarBuiltUp, "2400", "3.26E+7"},
      {"RHS", section::Rhs, "4896", "6.63036E+7"},
      {"I built-up", section::IBuiltUp, "3744", "5.81298E+7"},
      {"trapezoid", section::Trapez, "4353.81", "6.69766E+7"},
  };
  for (const Case& c : cases) {
    StiffenerProfile p;
    SetGirderStiffener(p, c.type, testing::ShippedTables(), StiffenerSource(), 600, 20);
    ExpectPrinted(p.As, c.As, c.name);
    ExpectPrinted(p.Is, c.Is, c.name);
  }
}

TEST(GirderStiffener, LabelsAndText) {
  platform::SetDecimalSeparator('.');
  StiffenerProfile p;
  SetGirderStiffener(p, section::TBuiltUp, testing::ShippedTables(), StiffenerSource(), 600, 20);
  EXPECT_EQ(StiffenerAsText(p), "2772 mm2");
  EXPECT_EQ(StiffenerIsText(p), "5.801E+7 mm4");
  EXPECT_EQ(GirderProfileText(section::TBuiltUp, p.H, p.B, p.tw, p.tf), "Built-up: T 200x90x9.0x12.0");
  EXPECT_EQ(GirderProfileText(section::IBuiltUp, p.H, p.B, p.tw, p.tf), "Built-up: I 200x90x9.0x12.0");
}

// A flat bar sets H and tw only; the trapezoid's tf becomes tw whatever was
// current before; the bulb flat takes its table area and radius.
TEST(GirderStiffener, FieldsEachTypeSets) {
  StiffenerProfile p;
  SetGirderStiffener(p, section::TBuiltUp, testing::ShippedTables(), StiffenerSource(), 600, 20);
  // The flat bar sets H and tw only, so B 90 and tf 12 stay from the T, and tw becomes fbDims' 12.
  SetGirderStiffener(p, section::FlatbarBuiltUp, testing::ShippedTables(), StiffenerSource(), 600, 20);
  EXPECT_EQ(p.B, 90);
  EXPECT_EQ(p.tf, 12);
  EXPECT_EQ(p.tw, 12);

  StiffenerProfile fresh;
  SetGirderStiffener(fresh, section::Trapez, testing::ShippedTables(), StiffenerSource(), 600, 20);
  // p still carries the flat bar's tf of 12, yet the trapezoid ends with tf = tw = 9 and the same
  // As and Is as a fresh profile.
  SetGirderStiffener(p, section::Trapez, testing::ShippedTables(), StiffenerSource(), 600, 20);
  EXPECT_EQ(p.tf, 9);
  EXPECT_EQ(p.As, fresh.As);
  EXPECT_EQ(p.Is, fresh.Is);

  SetGirderStiffener(p, section::BulbFlat, testing::ShippedTables(), StiffenerSource(), 600, 20);
  // bfRow 12 in StiffenerSource picks this table row.
  const section::BulbFlatRow& row = testing::ShippedTables().bfprof[12];
  EXPECT_NEAR(p.As, row.A, 0.01);
  EXPECT_EQ(p.r, row.r);
}

// Out of range rows and types are index errors; zero divisors raise the
// run-time error and leave As and Is as they were.
TEST(GirderStiffener, Failures) {
  StiffenerProfile p;
  SetGirderStiffener(p, section::TBuiltUp, testing::ShippedTables(), StiffenerSource(), 600, 20);
  // As and Is are saved before the four failing calls below and compared only at the end, so no
  // failure may change them.
  const float As = p.As;
  const double Is = p.Is;
  ProfileSource source = StiffenerSource();
  // One row past the last T row read.
  source.tRow = static_cast<int16_t>(testing::ShippedTables().tprofLast + 1);
  try {
    SetGirderStiffener(p, section::TTable, testing::ShippedTables(), source, 600, 20);
    ADD_FAILURE();
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
  }
  try {
    // 10 lies past every type code.
    SetGirderStiffener(p, 10, testing::ShippedTables(), source, 600, 20);
    ADD_FAILURE();
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
  }
  source = StiffenerSource();
  // A trapezoid of zero height gives a zero divisor.
  source.uspDims.H = 0;
  EXPECT_THROW(
      SetGirderStiffener(p, section::Trapez, testing::ShippedTables(), source, 600, 20),
      platform::RunError);
  source = StiffenerSource();
  // All-zero dimensions together with s = 0 give a zero divisor for the T.
  source.tbDims = Dims(0, 0, 0, 0);
  EXPECT_THROW(SetGirderStiffener(p, section::TBuiltUp, testing::ShippedTables(), source, 0, 20),
               platform::RunError);
  EXPECT_EQ(p.As, As);
  EXPECT_EQ(p.Is, Is);
}

}  // namespace
}  // namespace solvane
