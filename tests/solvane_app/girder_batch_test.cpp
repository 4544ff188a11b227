// The girder batch database: reader, row loader, result writer and the
// start-up batch, without a window.

#include <gtest/gtest.h>

#include <QDir>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "section/stiffener_profile.h"

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/app/girder_batch.h"
#include "solvane/app/girder_file.h"
#include "solvane/engine/girder_engine.h"
#include "shell/batch_database.h"
#include "shell/text_lines.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::GirderProgramFolder;

constexpr const char* kRowG1A =
    "TestProj\tG1 A\t0\t1\t355\t420\t210000\t1.15\t1\t0\t1\t0\t6500\t12\t24\t1\t1\t1\tTG\t1500x300x14x20\t0\tBF\t"
    "370x14\t3000\t2250\t6500\t15000\t3000\t750\t20\t-80\t-80\t-80\t50\t-0.37\t";

class GirderBatchTest : public ::testing::Test {
 protected:
  GirderBatchTest() {
    platform::SetDecimalSeparator('.');
    s.run.appPath = folder.path().toStdString();
    s.run.lastDir = s.run.appPath;
    NewGirderFileDefaults(s);
    ReadGirderTables(s);
  }
  void Read(const std::string& bytes) {
    folder.Write("in.solvi", bytes);
    ReadGirderDatabase(s, db, folder.Path("in.solvi"));
  }
  platform::ErrorCode ReadFails(const std::string& bytes) {
    try {
      Read(bytes);
    } catch (const platform::RunError& e) {
      readFailure = e.what();
      return e.code();
    }
    ADD_FAILURE() << "read did not fail";
    return platform::ErrorCode::InvalidCall;
  }

  GirderProgramFolder folder;
  GirderState s;
  GirderBatchDatabase db;
  std::string readFailure;  // the text of ReadFails's failure
};

// A data row of the four-girder sample with columns replaced (index, text).
std::string Row(std::initializer_list<std::pair<int, const char*>> changes = {}) {
  std::vector<std::string> cols;
  std::string all = kRowG1A;
  size_t start = 0;
  for (size_t tab = all.find('\t'); tab != std::string::npos; tab = all.find('\t', start)) {
    cols.push_back(all.substr(start, tab - start));
    start = tab + 1;
  }
  cols.push_back(all.substr(start));
  for (const auto& [k, text] : changes) cols[static_cast<size_t>(k)] = text;
  std::string row;
  for (size_t k = 0; k < cols.size(); ++k) row += (k > 0 ? "\t" : "") + cols[k];
  return row;
}

std::string File(std::initializer_list<std::string> rows, const char* end = "End") {
  std::string bytes;
  for (const std::string& row : rows) bytes += row + "\r\n";
  return bytes + end + "\r\n";
}

using shell::testing::Columns;
using shell::testing::Lines;

TEST_F(GirderBatchTest, FourGirderSampleReadsFiveRowsAndLoadsTheFirstDataRow) {
  Read(platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.solvi"));
  EXPECT_EQ(db.dbRowCount, 5);
  std::vector<int16_t> kinds;
  for (size_t n = 0; n < 5; ++n) kinds.push_back(db.dbRowKind[n]);
  EXPECT_EQ(kinds, (std::vector<int16_t>{-1, 0, 0, 0, 0}));
  EXPECT_EQ(db.dbProject[0], "% Bottom");
  EXPECT_EQ(db.dbIdent[4], "G1 D");
  EXPECT_EQ(shell::FirstDataRow(db), 1);
  // BF 370x14 is a row of the bulb-flat table.
  EXPECT_EQ(db.dbStiffenerType[1], section::BulbFlat);
  EXPECT_EQ(db.dbStiffenerBfRow[1], *FindBulbFlatRow(s, 370, 14));
  EXPECT_EQ(db.dbSupportCondition[1], Sniped);
  LoadGirderDatabaseRow(s, db, 1);
  EXPECT_EQ(s.girder.ident, "G1 A");
  EXPECT_EQ(s.girder.girderType, section::TBuiltUp);
  EXPECT_EQ(s.girder.girderTbDims.H, 1500);
  EXPECT_FLOAT_EQ(static_cast<float>(s.girder.p1), -0.37f);
  EXPECT_EQ(s.girder.fypMatIndex, s.materials.matLast[0]);
  EXPECT_EQ(s.girder.fyp, 355.0f);
  EXPECT_EQ(s.girder.fys, 420.0f);
}

TEST_F(GirderBatchTest, EdgeRowsOfTheFormat) {
  // End in any case, lines after it never read.
  Read(File({"% Bottom\t\t", Row()}, "END\r\ngarbage"));
  EXPECT_EQ(db.dbRowCount, 2);
  EXPECT_EQ(db.dbProject[0], "% Bottom");
  Read(File({Row()}, "end"));
  EXPECT_EQ(db.dbRowCount, 1);
  // A trailing tab reads as without it; LF alone ends lines too.
  Read("% c\n" + Row() + "\nEnd\n");
  EXPECT_EQ(db.dbRowCount, 2);
  EXPECT_EQ(db.dbIdent[1], "G1 A");
  // Only "End": a result file of the header alone.
  Read(File({}));
  EXPECT_EQ(db.dbRowCount, 0);
  SaveGirderDatabaseResults(s, db, folder.Path("only_end.solvo"));
  EXPECT_EQ(folder.Read("only_end.solvo"), GirderBatchResultHeader() + "\r\n");
}

TEST_F(GirderBatchTest, BrokenFilesFailAndLeaveTheLoadedBatchAsItWas) {
  Read(File({"% kept", Row()}));
  s.run.batchFile = "kept.solvi";
  struct Case {
    const char* name;
    std::string bytes;
    platform::ErrorCode code;
    std::string failure = {};  // the failure's text, where it says more than its code
  };
  std::string sniped32 = Row({{11, "0"}});
  // 32 columns: a sniped row without columns 12 to 14 (and no trailing tab).
  sniped32 = Row({{11, "0"}, {12, ""}, {13, ""}, {14, ""}});
  std::string cut = sniped32;
  for (int k = 0; k < 4; ++k) cut.erase(cut.rfind('\t'));
  const std::vector<Case> cases = {
      {"no End row", Row() + "\r\n", platform::ErrorCode::InputPastEndOfFile},
      {"empty line", File({Row(), ""}), platform::ErrorCode::IndexOutOfRange},
      {"32 columns", File({cut}), platform::ErrorCode::IndexOutOfRange},
      // "Subscript out of range" without the column.
      {"three dimensions for TG", File({Row({{19, "1500x300x14"}})}), platform::ErrorCode::IndexOutOfRange,
       "line 1, G1 A: Subscript out of range (3 dimensions in column Girder where TG needs 4)"},
      {"upper-case X", File({Row({{19, "1500X300X14X20"}})}), platform::ErrorCode::IndexOutOfRange,
       "line 1, G1 A: Subscript out of range (1 dimensions in column Girder where TG needs 4)"},
      {"no stiffener dimensions", File({"% c", Row({{22, ""}})}), platform::ErrorCode::IndexOutOfRange,
       "line 2, G1 A: Subscript out of range (0 dimensions in column Stiffener where BF needs 2)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFails(c.bytes), c.code) << c.name;
    if (!c.failure.empty()) {
      EXPECT_EQ(readFailure, c.failure) << c.name;
    }
    EXPECT_EQ(db.dbRowCount, 2) << c.name;
    EXPECT_EQ(db.dbProject[0], "% kept") << c.name;
    EXPECT_EQ(s.run.batchFile, "kept.solvi") << c.name;
  }
  // The same sniped row with its empty columns 12 to 14 reads.
  Read(File({sniped32}));
  EXPECT_EQ(db.dbRowCount, 1);
}

// Text where a number stands stopped the whole read where the locale writes
// decimals with "," (and read as 0 where it writes them with "."), and a
// choice beyond 16 bits stopped it in both; then every cell was read as one
// whole number, which refused an empty stress cell. In every locale a cell
// reads as the number it begins with, an empty one as 0; a cell that begins
// with none, or a choice that is none, refuses its row for that column, and
// the reading goes on.
TEST_F(GirderBatchTest, ACellWithoutALeadingNumberOrNoChoiceRefusesItsRowInEveryLocale) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    platform::SetDecimalSeparator(separator);
    s.run.decimalProbe = separator == '.' ? 0 : 1;
    Read(File({Row({{1, "text"}, {23, "abc"}, {21, "FB"}, {22, "370xmm"}, {33, ""}, {34, "-0,37 MPa"}}),
               Row({{1, "choice"}, {15, "40000"}}), Row()}));
    EXPECT_EQ(db.dbRowCount, 3);
    EXPECT_FLOAT_EQ(db.dbTau1[0], 0);
    EXPECT_FLOAT_EQ(db.dbP1[0], -0.37f);
    EXPECT_EQ(GirderRowInputError(db, 0), "Calc Error, input out of range: Stiffener, L1");
    EXPECT_EQ(GirderRowInputError(db, 1), "Calc Error, input out of range: Stiffener cont through girder");
    EXPECT_EQ(GirderRowInputError(db, 2), "");
    SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
    const std::vector<std::string> text = Columns(Lines(folder.Read("out.solvo"))[1]);
    EXPECT_EQ(text[19], "FB370xmm");
    EXPECT_EQ(text[20], "abc");
    EXPECT_EQ(Columns(Lines(folder.Read("out.solvo"))[2])[15], "40000");
  }
  platform::SetDecimalSeparator('.');
}

// The window named the typed moment factors by the batch columns ("Lk, ms"):
// the result file keeps its columns' names, the window its fields'.
TEST_F(GirderBatchTest, TheWindowNamesRefusedMomentFactorsByItsFields) {
  Read(File({Row({{10, "0"}, {11, "1"}, {12, "10"}, {13, "12"}, {14, "41"}})}));
  EXPECT_EQ(LoadGirderDatabaseRow(s, db, 0), "Calc Error, input out of range: Lk, ms");
  EXPECT_EQ(s.run.lastCalculation.FailureLine(),
            "Calculation failed, no results - Calc Error, input out of range: Lk, km1");
}

TEST_F(GirderBatchTest, TenThousandRowsReadAndOneMoreIsRefused) {
  std::string rows;
  for (int i = 0; i < GirderBatchDatabase::kMaxIndex; ++i) rows += "% c\r\n";
  Read(rows + "End\r\n");
  EXPECT_EQ(db.dbRowCount, 10000);
  EXPECT_EQ(ReadFails("% c\r\n" + rows + "End\r\n"), platform::ErrorCode::IndexOutOfRange);
  EXPECT_EQ(db.dbRowCount, 10000);
}

TEST_F(GirderBatchTest, NothingOfAnEarlierFileLeaksIntoARow) {
  Read(File({Row({{1, "LW girder"}, {18, "LW"}, {19, "1000x250x12x20x50"}})}));
  EXPECT_EQ(db.dbGirderEcc[0], 50.0f);
  Read(File({Row({{18, "XX"}})}));
  // The unknown code is reported, not taken from the earlier file's row.
  EXPECT_EQ(db.dbGirderType[0], 0);
  EXPECT_EQ(db.dbGirderEcc[0], 0.0f);
  // Named in the box after the run as the row types it.
  const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  EXPECT_EQ(notes.lines(), std::vector<std::string>{"line 1, G1 A: Profile not found: XX 1500x300x14x20"});
}

TEST_F(GirderBatchTest, DesignMethodAppliesPerRow) {
  Read(File({Row({{1, "L"}, {2, "0"}}), Row({{1, "W"}, {2, "1"}})}));
  SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  const std::vector<std::string> lines = Lines(folder.Read("out.solvo"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Columns(lines[1])[2], "LRFD");
  EXPECT_EQ(Columns(lines[2])[2], "WSD");
}

TEST_F(GirderBatchTest, ProfilesInNoTableAreReportedAndTheRunGoesOn) {
  Read(File({Row({{1, "BF missing"}, {22, "375x14"}}), Row({{1, "IG girder"}, {18, "IG"}}),
             Row({{1, "LR missing"}, {21, "LR"}, {22, "201x90x9x12"}}), Row({{1, "fine"}}),
             // "Profile not found:" and nothing after it.
             Row({{1, "empty girder"}, {18, ""}, {19, ""}}), Row({{1, "no code"}, {21, ""}}),
             Row({{1, "no dimensions"}, {21, "XX"}, {22, ""}})}));
  // Loading that row makes it the case with its stiffener as typed, never
  // calculated (it left the case before on the window).
  EXPECT_EQ(LoadGirderDatabaseRow(s, db, 0), "Calc Error, profile not found");
  EXPECT_EQ(s.girder.ident, "BF missing");
  EXPECT_EQ(s.girder.stiffenerNotFound, "BF 375x14");
  EXPECT_EQ(s.girder.girderNotFound, "");
  EXPECT_TRUE(s.run.lastCalculation.failed());
  // Another input typed: still never calculated with the stiffener before.
  s.girder.tau1 = 41;
  RecalculateGirder(s);
  EXPECT_EQ(s.run.lastCalculation.FailureLine(), "Calculation failed, no results - Calc Error, profile not found");
  // No case file holds it; a stiffener chosen in its dialog is the case's.
  EXPECT_EQ(CaseFileCannotHoldText(s.girder),
            "Nothing was saved: the stiffener BF 375x14 is in no profile table, and a case file holds only a stiffener "
            "of a table or a built-up one. Choose the stiffener, then save.");
  const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{"line 1, BF missing: Profile not found: BF 375x14",
                                                     "line 2, IG girder: Profile not found: IG 1500x300x14x20",
                                                     "line 3, LR missing: Profile not found: LR 201x90x9x12",
                                                     "line 5, empty girder: Profile not found: Girder empty",
                                                     "line 6, no code: Profile not found: (no code) 370x14",
                                                     "line 7, no dimensions: Profile not found: XX (no dimensions)"}));
  const std::vector<std::string> lines = Lines(folder.Read("out.solvo"));
  ASSERT_EQ(lines.size(), 8u);
  const std::vector<std::string> missing = Columns(lines[1]);
  ASSERT_EQ(missing.size(), 72u);
  EXPECT_EQ(missing[1], "BF missing");
  // Spelt as a calculated row spells its profiles.
  EXPECT_EQ(missing[18], "TG1500x300x14.0x20.0");
  EXPECT_EQ(missing[19], "BF 375x14.0");
  // An I girder has no spelling: it stands as typed. Its stiffener was
  // written as typed too ("BF370x14"), unlike every other line of the file.
  EXPECT_EQ(Columns(lines[2])[18], "IG1500x300x14x20");
  EXPECT_EQ(Columns(lines[2])[19], "BF 370x14.0");
  EXPECT_EQ(missing[20], "3000");
  EXPECT_EQ(missing[31], "-0.37");
  EXPECT_EQ(missing[32], " - ");
  EXPECT_EQ(missing[66], "Calc Error, profile not found");
  EXPECT_EQ(Columns(lines[4])[66], "Calc OK");
  // An empty code is named as one, as the note names it.
  EXPECT_EQ(Columns(lines[6])[19], "(no code)370x14");
  // The last row is the case, its stiffener as typed.
  EXPECT_EQ(s.girder.ident, "no dimensions");
  EXPECT_EQ(s.girder.stiffenerNotFound, "XX (no dimensions)");
}

TEST_F(GirderBatchTest, ResultLineOfTheSampleRowAndItsPatterns) {
  Read(File({Row()}));
  SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  const std::vector<std::string> lines = Lines(folder.Read("out.solvo"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Columns(lines[0]).size(), 72u);
  EXPECT_EQ(lines[0].substr(0, 40), "Project:\tIdentification:\tDesign-method:\t");
  const std::vector<std::string> c = Columns(lines[1]);
  ASSERT_EQ(c.size(), 72u);
  EXPECT_EQ(c[3], "1.");       // "0.##" of 1
  EXPECT_EQ(c[7], "1.15");
  EXPECT_EQ(c[6], "2.10E+5");
  EXPECT_EQ(c[10], "No");      // a sniped girder
  EXPECT_EQ(c[18], "TG1500x300x14.0x20.0");
  EXPECT_EQ(c[19], "BF 370x14.0");
  // The sniped girder's columns 15, 18, 45, 46, 49, 51, 53, 56, 57.
  for (int k : {15, 18, 45, 46, 49, 51, 53, 56, 57}) EXPECT_EQ(c[static_cast<size_t>(k - 1)], " - ") << k;
  EXPECT_EQ(c[60], " Yield");
  EXPECT_EQ(c[67].back(), ' ');  // "0.0 "
}

TEST_F(GirderBatchTest, ResultFileNameAndItsRefusal) {
  EXPECT_EQ(GirderResultFileName("/a/b.solvi"), "/a/b.solvo");
  EXPECT_EQ(GirderResultFileName("/a/data.txt"), "/a/datsolvo");
  Read(File({Row()}));
  folder.Write("same.solvo", File({Row()}));
  ReadGirderDatabase(s, db, folder.Path("same.solvo"));
  try {
    SaveGirderDatabaseResults(s, db, folder.Path("same.solvo"));
    ADD_FAILURE() << "the batch file was overwritten";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::InvalidCall);
  }
  EXPECT_EQ(folder.Read("same.solvo"), File({Row()}));
}

TEST_F(GirderBatchTest, CorrectionsApplyInARunAndAreListedAfterIt) {
  Read(File({Row({{1, "short Lp"}, {26, "4000"}})}));
  const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  EXPECT_EQ(notes.Text(), "line 1, short Lp: Lp >= (L1+L2),Program corrects the value");
  EXPECT_EQ(Columns(Lines(folder.Read("out.solvo"))[1])[23], "5250");
}

TEST_F(GirderBatchTest, FailedStartUpBatchLeavesNoResultFile) {
  folder.Write("dummy.solvo", "old results\r\n");
  folder.Write("dummy.solvi", Row() + "\r\n");  // no End row
  EXPECT_THROW(DummyBatchFiles(s, db), platform::RunError);
  EXPECT_FALSE(platform::FileExists(folder.Path("dummy.solvo")));
}

// A support of 0.3 was calculated as a sniped girder and written "No": it is
// no choice, and refuses its row.
TEST_F(GirderBatchTest, SupportColumnIsNoChoiceButOneAndAFailedMethodOneIsCommented) {
  Read(File({Row({{1, "0.3"}, {10, "0.3"}}), Row({{1, "method 1 fails"}, {6, "999.9"}, {10, "0"}})}));
  EXPECT_EQ(db.dbSupportCondition[0], 0.3f);
  EXPECT_EQ(LoadGirderDatabaseRow(s, db, 0), "Calc Error, input out of range: Cont Girder");
  const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  const std::vector<std::string> lines = Lines(folder.Read("out.solvo"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Columns(lines[1])[10], "0.3");
  EXPECT_EQ(Columns(lines[1])[66], "Calc Error, input out of range: Cont Girder");
  EXPECT_EQ(Columns(lines[2])[66], "Calc Error, Error in calculation");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.lines().back(), "line 2, method 1 fails: Calc Error, Error in calculation");
}

// A row whose first effective-width method failed and whose calculation then
// stopped (t 1E-45) was listed twice in the box after the run, a Tau above
// fy/sqrt(3) was written "Error in calculation" where the window names the
// shear stress, and a row beyond the Euler load was not listed at all.
TEST_F(GirderBatchTest, EachFailingRowIsListedOnceWithItsComment) {
  Read(File({Row({{1, "t 1E-45"}, {10, "0"}, {29, "1E-45"}}), Row({{1, "Tau 300"}, {10, "0"}, {33, "300"}}),
             Row({{1, "Tau 300 Lp"}, {10, "0"}, {26, "4000"}, {33, "300"}}),
             "Deck\tEuler\t0\t1\t355\t355\t210000\t1.15\t0\t0\t1\t1\t14000\t8\t\t1\t0\t0\tTG\t400x150x10x15\t0\t"
             "BF\t240x10\t3000\t3000\t6000\t30000\t3000\t600\t15\t-80\t-80\t-130\t10\t0.05"}));
  const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s, db, folder.Path("out.solvo"));
  const std::vector<std::string> lines = Lines(folder.Read("out.solvo"));
  ASSERT_EQ(lines.size(), 5u);
  std::vector<std::string> comments;
  for (size_t k = 1; k < lines.size(); ++k) comments.push_back(Columns(lines[k])[66]);
  const std::string tau =
      "Calc Error, the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa";
  ASSERT_EQ(comments[1], tau);
  ASSERT_EQ(comments[2], tau);
  EXPECT_EQ(comments[3].rfind("Calc Error, the axial force NSd = ", 0), 0u) << comments[3];
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{
                               "line 1, t 1E-45: " + comments[0], "line 2, Tau 300: " + tau,
                               "line 3, Tau 300 Lp: " + tau + "; Lp >= (L1+L2),Program corrects the value",
                               "line 4, Euler: " + comments[3]}));
}

TEST_F(GirderBatchTest, ShippedStartUpBatchRunsThrough) {
  QFile::copy(QString(SUITE_DATA_DIR) + "/dummy.solvi", folder.File("dummy.solvi"));
  try {
    const shell::BatchRunNotes notes = DummyBatchFiles(s, db);
    EXPECT_TRUE(notes.empty()) << notes.Text();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(db.dbRowCount, 5);
  EXPECT_EQ(s.girder.ident, "G1 D");
}

}  // namespace
}  // namespace solvane
