// The four profile-table readers: the shipped tables, the free layout of the
// numbers, the row limits and the failures that stop start-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/run_error.h"
#include "section/profile_tables.h"
#include "table_files.h"

namespace section {
namespace {

using platform::ErrorCode;
using platform::RunError;
using testing::ScratchFolder;

TEST(ShippedProfileTables, ReadInFull) {
  ProfileTables t;
  const std::string folder = SUITE_DATA_DIR;
  ReadBulbFlatTable(t, folder);
  ReadAngleTable(t, folder);
  ReadTeeTable(t, folder);
  ReadFlatBarTable(t, folder);

  EXPECT_EQ(t.bfprofLast, 49);
  EXPECT_EQ(t.lprofLast, 10);
  EXPECT_EQ(t.tprofLast, 17);
  EXPECT_EQ(t.fprofLast, 18);

  // Row 0 of the L table is the stiffener of a new file.
  EXPECT_EQ(t.lprof[0].h, 200.0f);
  EXPECT_EQ(t.lprof[0].b, 90.0f);
  EXPECT_EQ(t.lprof[0].tw, 9.0f);
  EXPECT_EQ(t.lprof[0].tf, 12.0f);
  // Last rows, with their decimals.
  EXPECT_EQ(t.lprof[10].tw, 11.5f);
  EXPECT_EQ(t.lprof[10].tf, 23.0f);
  EXPECT_EQ(t.bfprof[49].h, 430.0f);
  EXPECT_EQ(t.bfprof[49].tw, 17.0f);
  EXPECT_EQ(t.bfprof[49].c, 62.5f);
  EXPECT_EQ(t.bfprof[49].r, 19.5f);
  EXPECT_EQ(t.bfprof[49].A, 10279.0f);
  EXPECT_EQ(t.tprof[17].b, 500.0f);
  EXPECT_EQ(t.tprof[17].tf, 40.0f);
  EXPECT_EQ(t.fprof[18].h, 250.0f);
  EXPECT_EQ(t.fprof[18].t, 25.0f);
  // Rows after the last one read hold 0.
  EXPECT_EQ(t.bfprof[50].A, 0.0f);
  EXPECT_EQ(t.lprof[11].h, 0.0f);
  EXPECT_EQ(t.fprof[40].t, 0.0f);
}

// Layouts of the same two L rows (200 90 9 12; 250 90 10.5 15): the reader
// counts numbers, not lines.
struct LayoutCase {
  const char* name;
  const char* bytes;
};

// Failures name the case.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class AngleTableLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AngleTableLayout, ReadsTheSameTable) {
  ScratchFolder folder;
  folder.Write("lprof.dat", GetParam().bytes);
  ProfileTables t;
  ReadAngleTable(t, folder.path());
  ASSERT_EQ(t.lprofLast, 1);
  EXPECT_EQ(t.lprof[0].h, 200.0f);
  EXPECT_EQ(t.lprof[0].b, 90.0f);
  EXPECT_EQ(t.lprof[0].tw, 9.0f);
  EXPECT_EQ(t.lprof[0].tf, 12.0f);
  EXPECT_EQ(t.lprof[1].h, 250.0f);
  EXPECT_EQ(t.lprof[1].b, 90.0f);
  EXPECT_EQ(t.lprof[1].tw, 10.5f);
  EXPECT_EQ(t.lprof[1].tf, 15.0f);
  EXPECT_EQ(t.lprof[2].h, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AngleTableLayout,
    ::testing::Values(LayoutCase{"CrLfAfterLastRow", "200 90 9 12\r\n250 90 10.5 15\r\n"},
                      LayoutCase{"NoLineBreakAfterLastRow", "200 90 9 12\r\n250 90 10.5 15"},
                      LayoutCase{"LfOnly", "200 90 9 12\n250 90 10.5 15\n"},
                      LayoutCase{"RowSplitOverLines", "200 90\r\n9\r\n12 250 90\r\n10.5 15\r\n"},
                      LayoutCase{"SeveralBlanksAndTabs", "  200   90\t9    12\r\n250 90  10.5 15  \r\n"},
                      LayoutCase{"CommaSeparators", "200,90,9,12\r\n250 , 90,10.5,15\r\n"},
                      LayoutCase{"BlankLinesAfterLastRow", "200 90 9 12\r\n250 90 10.5 15\r\n\r\n  \r\n"}),
    [](const ::testing::TestParamInfo<LayoutCase>& c) { return std::string(c.param.name); });

TEST(FlatBarTable, DecimalCommaReadsAsTwoNumbers) {
  ScratchFolder folder;
  folder.Write("fprof.dat", "1,5\r\n");
  ProfileTables t;
  ReadFlatBarTable(t, folder.path());
  ASSERT_EQ(t.fprofLast, 0);
  EXPECT_EQ(t.fprof[0].h, 1.0f);
  EXPECT_EQ(t.fprof[0].t, 5.0f);
}

// One reader with its file, its row limit and its number of columns.
struct ReaderCase {
  const char* name;
  void (*read)(ProfileTables&, const std::string&);
  const char* fileName;
  int rowLimit;
  int columns;
  int16_t ProfileTables::*last;
};

// Failures name the case.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

const ReaderCase kReaders[] = {
    {"BulbFlat", ReadBulbFlatTable, "bfprof.dat", 61, 5, &ProfileTables::bfprofLast},
    {"Angle", ReadAngleTable, "lprof.dat", 41, 4, &ProfileTables::lprofLast},
    {"Tee", ReadTeeTable, "tprof.dat", 41, 4, &ProfileTables::tprofLast},
    {"FlatBar", ReadFlatBarTable, "fprof.dat", 41, 2, &ProfileTables::fprofLast},
};

// rows rows of columns numbers each, one row per line.
std::string TableText(int rows, int columns) {
  std::string text;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) text += std::to_string(100 + i) + (j + 1 < columns ? " " : "");
    text += "\r\n";
  }
  return text;
}

class ProfileTableReader : public ::testing::TestWithParam<ReaderCase> {
 protected:
  std::string PathOf(const ScratchFolder& folder) const {
    return folder.path() + "/" + GetParam().fileName;
  }
  // Reads the table of folder into t, which must fail: its code and text.
  std::pair<ErrorCode, std::string> ReadFailure(const ScratchFolder& folder, ProfileTables& t) const {
    try {
      GetParam().read(t, folder.path());
    } catch (const RunError& e) {
      return {e.code(), e.what()};
    }
    ADD_FAILURE() << "the table was read";
    return {};
  }
};

TEST_P(ProfileTableReader, ReadsAFullTable) {
  const ReaderCase& r = GetParam();
  ScratchFolder folder;
  folder.Write(r.fileName, TableText(r.rowLimit, r.columns));
  ProfileTables t;
  r.read(t, folder.path());
  EXPECT_EQ(t.*r.last, r.rowLimit - 1);
}

TEST_P(ProfileTableReader, RefusesARowBeyondTheLimitNamingTheFile) {
  const ReaderCase& r = GetParam();
  ScratchFolder folder;
  folder.Write(r.fileName, TableText(r.rowLimit + 1, r.columns));
  ProfileTables t;
  EXPECT_EQ(ReadFailure(folder, t),
            std::make_pair(ErrorCode::IndexOutOfRange, "Subscript out of range: " + PathOf(folder)));
  EXPECT_EQ(t.*r.last, -1);  // the table is left as it was
}

TEST_P(ProfileTableReader, EmptyFileGivesNoRows) {
  const ReaderCase& r = GetParam();
  for (const char* bytes : {"", "\r\n", "  \r\n\r\n"}) {
    ScratchFolder folder;
    folder.Write(r.fileName, bytes);
    ProfileTables t;
    r.read(t, folder.path());
    EXPECT_EQ(t.*r.last, -1) << "file \"" << bytes << "\"";
  }
}

// A folder in the table's place said "File not found".
TEST_P(ProfileTableReader, MissingFileOrAFolderNamesTheFileAndWhy) {
  for (const bool folderInItsPlace : {false, true}) {
    ScratchFolder folder;
    if (folderInItsPlace) std::filesystem::create_directory(PathOf(folder));
    ProfileTables t;
    EXPECT_EQ(ReadFailure(folder, t),
              std::make_pair(ErrorCode::FileNotFound,
                             (folderInItsPlace ? "Is a folder: " : "File not found: ") + PathOf(folder)));
  }
}

TEST_P(ProfileTableReader, FileEndingInsideARowNamesTheFile) {
  const ReaderCase& r = GetParam();
  ScratchFolder folder;
  std::string text = TableText(2, r.columns);
  text += "300\r\n";  // the first number of a third row only
  folder.Write(r.fileName, text);
  ProfileTables t;
  EXPECT_EQ(ReadFailure(folder, t),
            std::make_pair(ErrorCode::InputPastEndOfFile, "Input past end of file: " + PathOf(folder)));
}

// A row of zeros read and was listed; the first calculation with it divided by zero.
TEST_P(ProfileTableReader, ImpossibleDimensionIsRefusedNamingTheRowAndTheValue) {
  const ReaderCase& r = GetParam();
  for (const char* value : {"0", "-12.5"}) {
    SCOPED_TRACE(value);
    ScratchFolder folder;
    std::string text = TableText(2, r.columns);
    // The third row: its last number impossible.
    for (int j = 0; j + 1 < r.columns; ++j) text += "300 ";
    folder.Write(r.fileName, text + value + "\r\n");
    ProfileTables t;
    try {
      r.read(t, folder.path());
      ADD_FAILURE() << "an impossible dimension was read";
    } catch (const RunError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("Impossible value in row 3: ", 0), 0u) << what;
      EXPECT_NE(what.find(std::string(" = ") + value + ", a dimension lies above 0 mm: " + PathOf(folder)),
                std::string::npos)
          << what;
    }
    EXPECT_EQ(t.*r.last, -1);  // the table is left as it was
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ProfileTableReader, ::testing::ValuesIn(kReaders),
    [](const ::testing::TestParamInfo<ReaderCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace section
