// The material table reader and the yield strength by thickness.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/run_error.h"
#include "section/material_table.h"
#include "table_files.h"

namespace section {
namespace {

using platform::ErrorCode;
using platform::RunError;
using testing::ScratchFolder;

const std::string kMaterialRow = " 355 16 345 40 335 63 325 80 315 100 295 200 295\r\n";

MaterialTable ShippedTable() {
  MaterialTable table;
  ReadMaterialTable(table, SUITE_DATA_DIR);
  return table;
}

TEST(ShippedMaterialTable, ReadsBothListsInFull) {
  const MaterialTable m = ShippedTable();
  EXPECT_EQ(m.matLast[0], 17);
  EXPECT_EQ(m.matLast[1], 17);
  EXPECT_EQ(m.matNames[0], "S235JRG2");
  EXPECT_EQ(m.matNames[2], "S355J2G3");
  EXPECT_EQ(m.matNames[17], "General");
  EXPECT_EQ(m.matNames[18], "");
  const std::array<float, 13> s355 = {355, 16, 345, 40, 335, 63, 325, 80, 315, 100, 295, 200, 295};
  EXPECT_EQ(m.matData[2], s355);
  // The stiffener list is the same as the plate list.
  EXPECT_EQ(m.matNames2, m.matNames);
  EXPECT_EQ(m.matData2, m.matData);
}

TEST(MaterialTableFile, QuotedNameKeepsItsBlanks) {
  ScratchFolder folder;
  folder.Write("DNVmat.dat", "\"My steel, grade A\"" + kMaterialRow + "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0");
  MaterialTable m;
  ReadMaterialTable(m, folder.path());
  EXPECT_EQ(m.matLast[0], 1);
  EXPECT_EQ(m.matNames[0], "My steel, grade A");
  EXPECT_EQ(m.matData[0][12], 295.0f);
  EXPECT_EQ(m.matNames2[1], "General");
}

TEST(MaterialTableFile, ReadsTwentyOneRowsAndRefusesATwentySecond) {
  std::string rows;
  for (int i = 0; i < MaterialTable::kMaxRows; ++i) rows += "\"Grade " + std::to_string(i) + "\"" + kMaterialRow;
  {
    ScratchFolder folder;
    folder.Write("DNVmat.dat", rows);
    MaterialTable m;
    ReadMaterialTable(m, folder.path());
    EXPECT_EQ(m.matLast[0], 20);
    EXPECT_EQ(m.matLast[1], 20);
    EXPECT_EQ(m.matNames2[20], "Grade 20");
  }
  ScratchFolder folder;
  folder.Write("DNVmat.dat", rows + "\"One more\"" + kMaterialRow);
  MaterialTable m;
  try {
    ReadMaterialTable(m, folder.path());
    FAIL() << "a 22nd row was read";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::IndexOutOfRange);
    EXPECT_EQ(std::string(e.what()), "Subscript out of range: " + folder.path() + "/DNVmat.dat");
  }
}

TEST(MaterialTableFile, FailuresNameTheFile) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file; "/": a folder in its place
    ErrorCode code;
    const char* message;
  };
  const Case cases[] = {
      {"missing file", nullptr, ErrorCode::FileNotFound, "File not found"},
      // It said "File not found" of a folder.
      {"a folder", "/", ErrorCode::FileNotFound, "Is a folder"},
      // An empty table started the programs with "Division by zero" boxes.
      {"empty file", "", ErrorCode::InputPastEndOfFile, "Input past end of file"},
      {"blank lines only", "\r\n  \r\n", ErrorCode::InputPastEndOfFile, "Input past end of file"},
      {"row of 12 numbers", "\"S355\" 355 16 345 40 335 63 325 80 315 100 295 200\r\n",
       ErrorCode::InputPastEndOfFile, "Input past end of file"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    if (c.bytes != nullptr && std::string(c.bytes) == "/") {
      std::filesystem::create_directory(folder.path() + "/DNVmat.dat");
    } else if (c.bytes != nullptr) {
      folder.Write("DNVmat.dat", c.bytes);
    }
    MaterialTable m;
    try {
      ReadMaterialTable(m, folder.path());
      ADD_FAILURE() << c.name << ": read without failure";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), c.code) << c.name;
      EXPECT_EQ(std::string(e.what()), std::string(c.message) + ": " + folder.path() + "/DNVmat.dat")
          << c.name;
    }
  }
}

// A table that read but held zeros started the panel program with six
// "Division by zero" boxes; one of 1E30 ended the plate programs with a bare
// "Overflow". A steel row is checked when read; the user-defined last row,
// never looked up, may hold anything. A yield strength outside the 50 to 2000
// MPa that the windows warn of stopped every program's start, though the
// windows calculate with such a typed value: only what a program cannot use
// stops it (the plate programs keep fy as a 16-bit whole number).
TEST(MaterialTableFile, ImpossibleValueOfASteelRowIsRefusedNamingTheRowAndTheValue) {
  const std::string general = "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  const std::string anyStrength = "a yield strength lies above 0 MPa";
  const std::string wholeStrength = "a yield strength lies from 1 to 32767 MPa as a whole number";
  struct Case {
    const char* row;
    std::string panel, plate;  // the cause each reader names; "" for a table that reads
  };
  const Case cases[] = {
      {" 0 0 0 0 0 0 0 0 0 0 0 0 0", "fy1 = 0, " + anyStrength, "fy1 = 0, " + wholeStrength},
      {" -355 16 345 40 335 63 325 80 315 100 295 200 295", "fy1 = -355, " + anyStrength,
       "fy1 = -355, " + wholeStrength},
      {" 355 16 345 40 335 63 325 80 315 100 295 200 0.5", "", "fy7 = 0.5, " + wholeStrength},
      {" 355 16 345 40 335 63 325 80 315 100 295 200 32767.4", "", ""},
      {" 355 16 345 40 335 63 325 80 315 100 295 200 32767.5", "", "fy7 = 32767.5, " + wholeStrength},
      {" 355 16 345 40 335 63 325 80 315 100 295 200 1E30", "", "fy7 = 1E+30, " + wholeStrength},
      {" 355 16 345 40 335 -63 325 80 315 100 295 200 295", "t3 = -63, a thickness limit lies above 0 mm",
       "t3 = -63, a thickness limit lies above 0 mm"},
      {" 355 16 345 40 335 63 325 80 315 100 295 0 295", "t6 = 0, a thickness limit lies above 0 mm",
       "t6 = 0, a thickness limit lies above 0 mm"},
      // Outside the range a typed value is warned of: read, as the windows keep such a value.
      {" 2000 16 50 40 335 63 325 80 315 100 295 200 295", "", ""},
      {" 45 16 2500 40 1 63 325 80 315 100 295 200 295", "", ""},
  };
  const auto read = [](const std::string& folder, bool plate) {
    if (plate) {
      FykMaterialTable m;
      ReadFykMaterialTable(m, folder);
      return m.matLast;
    }
    MaterialTable m;
    ReadMaterialTable(m, folder);
    return m.matLast[0];
  };
  for (const Case& c : cases) {
    for (const bool plate : {false, true}) {
      SCOPED_TRACE(std::string(c.row) + (plate ? ", plate programs" : ", panel and girder"));
      const std::string& cause = plate ? c.plate : c.panel;
      ScratchFolder folder;
      folder.Write("DNVmat.dat", "\"S355\"" + kMaterialRow + "\"Odd\"" + c.row + "\r\n" + general);
      try {
        EXPECT_EQ(read(folder.path(), plate), 2);
        EXPECT_EQ(cause, "") << "read without failure";
      } catch (const RunError& e) {
        EXPECT_EQ(e.code(), ErrorCode::InvalidCall);
        EXPECT_EQ(std::string(e.what()),
                  "Impossible value in row 2 (\"Odd\"): " + cause + ": " + folder.path() + "/DNVmat.dat");
      }
    }
  }
  // A refused table leaves the one read before as it was.
  ScratchFolder folder;
  folder.Write("DNVmat.dat", "\"Zero\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n" + general);
  MaterialTable m;
  EXPECT_THROW(ReadMaterialTable(m, folder.path()), RunError);
  EXPECT_EQ(m.matLast[0], -1);
  // Only the last row may be anything.
  folder.Write("DNVmat.dat", "\"S355\"" + kMaterialRow + "\"General\" 1E30 -1 0 0 0 0 0 0 0 0 0 0 0\r\n");
  ReadMaterialTable(m, folder.path());
  EXPECT_EQ(m.matLast[0], 1);
  FykMaterialTable plate;
  ReadFykMaterialTable(plate, folder.path());
  EXPECT_EQ(plate.matLast, 1);
}

// Each limit belongs to the thinner band; above t6 comes fy7.
struct YieldCase {
  int row;  // of the shipped table
  double thickness;
  float fy;
};

TEST(YieldStrength, BandEdgesOfTheShippedGrades) {
  const MaterialTable m = ShippedTable();
  const YieldCase cases[] = {
      // S235JRG2: 235 16 225 40 215 100 195 150 185 200 175 250 165
      {0, 0.1, 235}, {0, 16, 235}, {0, 16.5, 225}, {0, 40, 225}, {0, 40.5, 215},
      {0, 100, 215}, {0, 100.5, 195}, {0, 150, 195}, {0, 151, 185}, {0, 200, 185},
      {0, 201, 175}, {0, 250, 175}, {0, 250.5, 165}, {0, 1000, 165},
      // S355J2G3: 355 16 345 40 335 63 325 80 315 100 295 200 295
      {2, 12, 355}, {2, 16, 355}, {2, 16.01, 345}, {2, 23, 345}, {2, 40, 345}, {2, 40.5, 335},
      {2, 63, 335}, {2, 63.5, 325}, {2, 80, 325}, {2, 80.5, 315}, {2, 100, 315},
      {2, 100.5, 295}, {2, 200, 295}, {2, 201, 295},
      // S355NLO: 355 25 345 40 ...
      {3, 25, 355}, {3, 25.5, 345},
  };
  for (const YieldCase& c : cases) {
    EXPECT_EQ(YieldStrength(m.matData[static_cast<std::size_t>(c.row)], c.thickness), c.fy)
        << m.matNames[static_cast<std::size_t>(c.row)] << " at " << c.thickness << " mm";
  }
}

TEST(YieldStrength, LimitsNotAscendingGiveTheFirstBandThatHolds) {
  // fy1 100 to t1 16, fy2 90 to t2 10, fy3 80 to t3 40, fy4 70 to t4 30,
  // fy5 60 to t5 50, fy6 55 to t6 45, fy7 1.
  const std::array<float, 13> row = {100, 16, 90, 10, 80, 40, 70, 30, 60, 50, 55, 45, 1};
  const YieldCase cases[] = {
      {0, 12, 100},  // up to t1
      {0, 20, 80},   // 16 < 20 <= 10 fails; 10 < 20 <= 40 holds
      {0, 42, 60},   // 40 < 42 <= 30 fails; 30 < 42 <= 50 holds
      {0, 35, 80},   // 10 < 35 <= 40 and 30 < 35 <= 50 both hold: the first wins
      {0, 60, 1},    // no band holds
  };
  for (const YieldCase& c : cases) {
    EXPECT_EQ(YieldStrength(row, c.thickness), c.fy) << "at " << c.thickness << " mm";
  }
}

}  // namespace
}  // namespace section
