// The plate programs' material list and their fy look-up.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/run_error.h"
#include "section/material_table.h"
#include "table_files.h"

namespace section {
namespace {

using platform::ErrorCode;
using platform::RunError;
using testing::ScratchFolder;

// Each test gets a fresh table read from the shipped data folder, so tests never share or modify
// one table.
FykMaterialTable ShippedFykTable() {
  FykMaterialTable table;
  ReadFykMaterialTable(table, SUITE_DATA_DIR);
  return table;
}

TEST(FykMaterialTable, ShippedTableIsOneListEndingInGeneral) {
  const FykMaterialTable m = ShippedFykTable();
  // matLast is the index of the last row read, so 17 means 18 rows; the last one is the
  // user-defined "General" row.
  EXPECT_EQ(m.matLast, 17);
  EXPECT_EQ(m.matNames[2], "S355J2G3");
  EXPECT_EQ(m.matNames[17], "General");
  EXPECT_EQ(m.matData[2][0], 355.0f);
}

TEST(FykMaterialTable, TwentyOneRowsReadAndAFailedReadLeavesTheTable) {
  std::string rows;
  for (int i = 0; i < MaterialTable::kMaxRows; ++i) {
    // Each row's thirteen numbers are split over two lines; the reader counts numbers, not lines.
    rows += "\"Grade " + std::to_string(i) + "\"\r\n 355 16 345 40 335 63\r\n 325 80 315 100 295 200 295\r\n";
  }
  ScratchFolder folder;
  folder.Write("DNVmat.dat", rows);
  FykMaterialTable m;
  ReadFykMaterialTable(m, folder.path());
  EXPECT_EQ(m.matLast, 20);
  EXPECT_EQ(m.matNames[20], "Grade 20");
  EXPECT_EQ(m.matData[20][12], 295.0f);  // line breaks inside a row do not matter

  // A 22nd row goes past kMaxRows. The read throws, and m keeps the 21 rows from the read before.
  folder.Write("DNVmat.dat", rows + "\"Grade 21\" 1 2 3 4 5 6 7 8 9 10 11 12 13\r\n");
  EXPECT_THROW(ReadFykMaterialTable(m, folder.path()), RunError);
  EXPECT_EQ(m.matLast, 20);
  EXPECT_EQ(m.matNames[0], "Grade 0");
}

// Here fyk = -1 means LookUpFyk must not write fyk at all, which is why the test seeds fyk with
// -1.
struct FykCase {
  const char* name;
  int16_t row;
  float t;
  int16_t fyk;
};

class LookUpFykCase : public ::testing::TestWithParam<FykCase> {};

TEST_P(LookUpFykCase, GivesTheBandsFy) {
  const FykMaterialTable m = ShippedFykTable();
  int16_t fyk = -1;
  LookUpFyk(m, GetParam().row, GetParam().t, fyk);
  EXPECT_EQ(fyk, GetParam().fyk);
}

// Row 2 is 355 16 345 40 … 200 295. A thickness of 16 lies on t1 and keeps fy1 355, 16.1 takes fy2
// 345, and 250 lies beyond t6 200 so it takes fy7 295. Rows 17 and up (the user row and beyond)
// and 32767 leave fyk unchanged.
INSTANTIATE_TEST_SUITE_P(
    ShippedTable, LookUpFykCase,
    ::testing::Values(FykCase{"Row2At10mm", 2, 10.0f, 355}, FykCase{"Row2At16mmOnTheLimit", 2, 16.0f, 355},
                      FykCase{"Row2At16point1mm", 2, 16.1f, 345}, FykCase{"Row2At250mmTakesFy7", 2, 250.0f, 295},
                      FykCase{"Row0At0point1mm", 0, 0.1f, 235}, FykCase{"Row16At63mm", 16, 63.0f, 335},
                      FykCase{"UserRowKeepsFyk", 17, 10.0f, -1}, FykCase{"RowAboveLastKeepsFyk", 18, 10.0f, -1},
                      FykCase{"FarRowKeepsFyk", 32767, 10.0f, -1}),
    [](const ::testing::TestParamInfo<FykCase>& info) { return std::string(info.param.name); });

TEST(LookUpFyk, UserRowLeavesAZeroFykAtZero) {
  const FykMaterialTable m = ShippedFykTable();
  int16_t fyk = 0;
  LookUpFyk(m, m.matLast, 10.0f, fyk);
  EXPECT_EQ(fyk, 0);
}

TEST(LookUpFyk, TableValuesRoundHalvesToEven) {
  FykMaterialTable m;
  m.matLast = 3;
  // 345.5 rounds to 346 and 344.5 to 344, since halves go to the even number. fy7 40000 is above
  // the int16_t maximum of 32767.
  m.matData[0] = {345.5f, 16, 344.5f, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  m.matData[1] = {355.5f, 16, 355.4f, 40, 0, 0, 0, 0, 0, 0, 0, 0, 40000};
  int16_t fyk = 0;
  LookUpFyk(m, 0, 10.0f, fyk);
  EXPECT_EQ(fyk, 346);
  LookUpFyk(m, 0, 20.0f, fyk);
  EXPECT_EQ(fyk, 344);
  LookUpFyk(m, 1, 10.0f, fyk);
  EXPECT_EQ(fyk, 356);
  LookUpFyk(m, 1, 20.0f, fyk);
  EXPECT_EQ(fyk, 355);
  // A value beyond 16 bits is an overflow, not a wrapped yield stress.
  try {
    LookUpFyk(m, 1, 500.0f, fyk);
    FAIL() << "no overflow";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::Overflow);
  }
  // The overflow leaves fyk at the 355 from the previous call.
  EXPECT_EQ(fyk, 355);
}

TEST(LookUpFyk, NegativeRowLiesOutsideTheTable) {
  const FykMaterialTable m = ShippedFykTable();
  // The seed 7 shows that the refused negative row does not write fyk.
  int16_t fyk = 7;
  try {
    LookUpFyk(m, -1, 10.0f, fyk);
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::IndexOutOfRange);
  }
  EXPECT_EQ(fyk, 7);
}

}  // namespace
}  // namespace section
