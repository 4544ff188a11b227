// The batch row loader and the batch runs built on it: what a row sets in the
// case, what the checks leave for the writer, how often the window is shown,
// and the start-up batch.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "batch_test_support.h"
#include "platform/text_file.h"

namespace kiravel::testing {
namespace {

using platform::ErrorCode;

class BatchLoaderTest : public BatchTest {
 protected:
  void Load(const std::vector<std::string>& rows, int16_t row = 0) {
    std::vector<std::string> lines = rows;
    lines.push_back("End");
    ReadBatch(CrLfLines(lines));
    LoadPanelDatabaseRow(s, db, row);
  }
};

TEST_F(BatchLoaderTest, RowBecomesTheCase) {
  Load({Row({{0, "Hull"}, {1, "F12"}, {2, "1"}, {3, "0.85"}, {4, "315"}, {5, "340"}, {6, "208000"},
             {7, "1.1"}, {14, "1"}, {15, "1"}, {18, "3200"}, {19, "4000"}, {20, "14"}, {21, "650"},
             {22, "720"}, {23, "1600"}, {24, "-120"}, {25, "-80"}, {26, "-20"}, {27, "-10"}, {28, "35"},
             {29, "0.2"}})});
  const PanelCase& c = s.panel;
  EXPECT_EQ(c.proj, "Hull");
  EXPECT_EQ(c.ident, "F12");
  EXPECT_EQ(c.safetyFormat, Wsd);
  EXPECT_FLOAT_EQ(c.ufa, 0.85f);
  // The typed strengths are used as read, with the user-defined material.
  EXPECT_FLOAT_EQ(c.fyp, 315);
  EXPECT_FLOAT_EQ(c.fys, 340);
  EXPECT_EQ(c.fypMatIndex, s.materials.matLast[0]);
  EXPECT_EQ(c.fysMatIndex, s.materials.matLast[1]);
  EXPECT_FLOAT_EQ(c.e, 208000);
  EXPECT_FLOAT_EQ(c.gm, 1.1f);
  EXPECT_FLOAT_EQ(c.plateFixation, 1);
  EXPECT_EQ(c.considerShear, 1);
  EXPECT_EQ(c.stiffnessControl, 0);
  EXPECT_EQ(c.webStiffenerDirection, Longitudinal);
  const std::vector<std::pair<double, double>> geometry = {
      {c.l, 3200}, {c.lg, 4000}, {c.t, 14}, {c.s1, 650}, {c.s2, 720}, {c.lt, 1600}, {c.sigx1, -120},
      {c.sigx2, -80}, {c.sigy1, -20}, {c.sigy3, -10}, {c.tau1, 35}, {c.p1, static_cast<float>(0.2)}};
  for (size_t k = 0; k < geometry.size(); ++k) EXPECT_EQ(geometry[k].first, geometry[k].second) << k;
  EXPECT_EQ(c.stiffenerType, section::LBuiltUp);
  EXPECT_DOUBLE_EQ(c.stiffenerLbDims.H, 250);
  EXPECT_DOUBLE_EQ(c.stiffenerLbDims.tf, 15);
}

TEST_F(BatchLoaderTest, AngleFromTheTableTakesTheTableRowsDimensions) {
  Load({Row({{16, "LR"}, {17, "250x90x10.5x99"}}), Row({{16, "LR"}, {17, "251x91x10x12"}})});
  EXPECT_EQ(s.panel.stiffenerType, section::LTable);
  EXPECT_EQ(s.panel.stiffenerLRow, 2);
  EXPECT_EQ(s.panel.stiffenerNotFound, "");
  EXPECT_DOUBLE_EQ(s.stiffener.tf, 15);  // the table's, not the row's 99
}

// An L that no table row holds was calculated as the table's first row, L
// 200x90x9x12, and written "Calc OK"; a code that is none of the batch codes
// kept the stiffener of the row before for the window, its page and its file.
// The row is the case with its profile as typed, refused for it by the
// loader and by every later calculation of the case, until the user chooses
// a stiffener.
TEST_F(BatchLoaderTest, ProfileThatNoTableOrCodeGivesIsTheCaseAsTypedAndNeverCalculated) {
  Load({Row({{16, "FB"}, {17, "250x15"}}), Row({{16, "LR"}, {17, "251x91x10x12"}}), Row({{16, "ZZ"}, {17, "400x30"}}),
        Row({{16, "BF"}, {17, "241x10"}})});
  const struct {
    int16_t row;
    int16_t type;
    const char* typed;
  } cases[] = {{1, section::LTable, "LR 251x91x10x12"}, {2, kUnknownProfile, "ZZ 400x30"},
               {3, section::BulbFlat, "BF 241x10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    LoadPanelDatabaseRow(s, db, 0);  // the flat bar, calculated
    ASSERT_FALSE(s.run.lastCalculation.failed());
    EXPECT_EQ(LoadPanelDatabaseRow(s, db, c.row), "Calc Error, profile not found");
    EXPECT_EQ(s.panel.stiffenerType, c.type);
    EXPECT_EQ(s.panel.stiffenerNotFound, c.typed);
    EXPECT_EQ(s.run.lastCalculation.FailureLine(), "Calculation failed, no results - Calc Error, profile not found");
    // Another input changes: the case is still not calculated.
    s.panel.t = 16;
    RecalculatePanel(s);
    EXPECT_EQ(s.run.lastCalculation.FailureLine(), "Calculation failed, no results - Calc Error, profile not found");
  }
}

TEST_F(BatchLoaderTest, BulbFlatTakesItsBulbFromTheTable) {
  Load({Row({{16, "BF"}, {17, "240x10"}})});
  EXPECT_EQ(s.panel.stiffenerBfRow, 22);
  EXPECT_DOUBLE_EQ(s.stiffener.H, 240);
  EXPECT_DOUBLE_EQ(s.stiffener.tw, 10);
  EXPECT_DOUBLE_EQ(s.stiffener.c, 34);
  EXPECT_DOUBLE_EQ(s.stiffener.r, 10);
  EXPECT_DOUBLE_EQ(s.stiffener.As, 3249);
}

TEST_F(BatchLoaderTest, TypedBucklingValuesOfAContinuousRow) {
  Load({Row({{10, "1"}, {11, "2500"}, {12, "10"}, {13, "14"}})});
  EXPECT_EQ(s.panel.contUserValues, UserValues);
  EXPECT_DOUBLE_EQ(s.panel.lkc, 2500);
  EXPECT_FLOAT_EQ(s.panel.mcf, 10);
  EXPECT_DOUBLE_EQ(s.panel.mcs, 14);
  EXPECT_DOUBLE_EQ(s.buckling.Lk, 2500);
}

// The window named the typed moment factors by the batch columns ("Lk, ms"):
// the result file keeps its columns' names, the window its fields' (km1 at
// the support above km2 in the field).
TEST_F(BatchLoaderTest, TheWindowNamesRefusedMomentFactorsByItsFields) {
  ReadBatch(CrLfLines({Row({{10, "1"}, {11, "10"}, {12, "41"}, {13, "41"}}), "End"}));
  EXPECT_EQ(LoadPanelDatabaseRow(s, db, 0), "Calc Error, input out of range: Lk, mf, ms");
  EXPECT_EQ(s.run.lastCalculation.FailureLine(),
            "Calculation failed, no results - Calc Error, input out of range: Lk, km1, km2");
}

TEST_F(BatchLoaderTest, TypedBucklingValuesOfASnipedRow) {
  Load({Row({{9, "1"}, {10, "1"}, {11, "2900"}, {12, "7.5"}})});
  EXPECT_EQ(s.panel.snipedUserValues, UserValues);
  EXPECT_DOUBLE_EQ(s.panel.lks, 2900);
  EXPECT_FLOAT_EQ(s.panel.msf, 7.5f);
  EXPECT_DOUBLE_EQ(s.buckling.Lk, 2900);
}

TEST_F(BatchLoaderTest, SnipedRowGetsTheRecommendedSupportMomentFactorBack) {
  Load({Row({{9, "1"}})});
  EXPECT_EQ(s.panel.contUserValues, Recommended);
  EXPECT_DOUBLE_EQ(s.panel.mcs, 12);
}

// A continuous row with typed values at the same index of an earlier file left
// its choice behind; the sniped row must neither stop nor divide by km1 = 0.
TEST_F(BatchLoaderTest, SnipedRowIgnoresAContinuousChoiceLeftByAnEarlierFile) {
  Load({Row({{10, "1"}, {11, "2500"}, {12, "10"}, {13, "14"}})});
  Load({Row({{9, "1"}, {1, "sniped"}})});
  EXPECT_EQ(s.panel.ident, "sniped");
  EXPECT_EQ(s.panel.contUserValues, Recommended);
  EXPECT_DOUBLE_EQ(s.panel.mcs, 12);
  const std::string line = FormatBatchResultLine(s);
  EXPECT_EQ(line.find("nan"), std::string::npos);
  EXPECT_EQ(line.find("inf"), std::string::npos);
}

// The section computed again after the optimisation used to reset z* to 0,
// so that the file showed 0 beside the usage factors of the optimised z*.
TEST_F(BatchLoaderTest, OptimisedZStarIsKeptBesideItsUsageFactors) {
  Load({Row({{8, "1"}, {24, "-200"}, {25, "-200"}, {29, "0.1"}})});
  const float zstar = s.buckling.zstar;
  const double uf1s = s.buckling.UF1s;
  const double uf2p = s.buckling.UF2p;
  EXPECT_NE(zstar, 0.0f);
  // The interactive calculation of the same case reports the same z*.
  RecalculatePanel(s);
  EXPECT_EQ(s.buckling.zstar, zstar);
  EXPECT_DOUBLE_EQ(s.buckling.UF1s, uf1s);
  EXPECT_DOUBLE_EQ(s.buckling.UF2p, uf2p);
  // The same row sniped is not optimised: z* is the plate-side distance zp.
  Load({Row({{8, "1"}, {9, "1"}, {24, "-200"}, {25, "-200"}, {29, "0.1"}})});
  EXPECT_FLOAT_EQ(s.buckling.zstar, static_cast<float>(s.section.zp / 1000));
}

TEST_F(BatchLoaderTest, IndexBeyondTheTablesIsOutOfRange) {
  for (const int16_t row : {int16_t{-1}, int16_t{10001}}) {
    try {
      LoadPanelDatabaseRow(s, db, row);
      FAIL() << row;
    } catch (const platform::RunError& error) {
      EXPECT_EQ(error.code(), ErrorCode::IndexOutOfRange);
    }
  }
}

TEST_F(BatchLoaderTest, SingleRowIsShownInTheWindow) {
  Load({Row()});
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(view.sketches, 1);
}

// A run of many rows used to refresh and repaint the main window once per row.
TEST_F(BatchLoaderTest, BatchRunShowsTheWindowOnceAtTheEnd) {
  std::vector<std::string> lines = {"% deck"};
  for (int k = 0; k < 6; ++k) lines.push_back(Row({{1, "R" + std::to_string(k)}, {9, k % 2 ? "1" : "0"}}));
  lines.push_back("End");
  ReadBatch(CrLfLines(lines));
  SavePanelDatabaseResults(s, db, folder.File("case.kirvo"));
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(view.sketches, 1);
  // The last row whole, its outcome listed once.
  EXPECT_EQ(view.lists, 1);
  EXPECT_EQ(s.view, &view);
  // The case holds the last data row.
  EXPECT_EQ(s.panel.ident, "R5");
  EXPECT_EQ(LineCount(ReadBytes(folder.File("case.kirvo"))), 8u);
}

// A row that failed ended the file there, and every row after it was lost.
TEST_F(BatchLoaderTest, RowThatFailsIsCommentedAndTheRunGoesOn) {
  ReadBatch(CrLfLines({"% first", Row({{1, "ok"}}), Row({{1, "shear"}, {28, "9000"}}),
                       Row({{1, "table"}, {16, "BF"}, {17, "245x10"}}), Row({{1, "gm"}, {7, "-1"}}),
                       Row({{1, "after"}}), "End"}));
  const shell::BatchRunNotes notes = SavePanelDatabaseResults(s, db, folder.File("case.kirvo"));
  const std::vector<std::string> lines = Lines(ReadBytes(folder.File("case.kirvo")));
  ASSERT_EQ(lines.size(), 7u);
  const struct {
    size_t line;
    const char* ident;
    const char* comment;
    const char* note = nullptr;  // the comment unless given
  } failed[] = {{3, "shear", "Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa"},
                {4, "table", "Calc Error, profile not found", "Profile not found: BF 245x10"},
                {5, "gm", "Calc Error, input out of range: Materialfactor"}};
  std::vector<std::string> expectedNotes;
  for (const auto& f : failed) {
    const std::vector<std::string> columns = Columns(lines[f.line]);
    ASSERT_EQ(columns.size(), 68u) << f.ident;
    EXPECT_EQ(columns[1], f.ident);
    EXPECT_EQ(columns[20], "700") << f.ident;  // the input columns as the row gives them
    for (size_t k = 29; k < 67; ++k) EXPECT_EQ(columns[k], " - ") << f.ident << " column " << k + 1;
    EXPECT_EQ(columns[67], f.comment);
    expectedNotes.push_back("line " + std::to_string(f.line) + ", " + f.ident + ": " +
                            (f.note != nullptr ? f.note : f.comment));
  }
  EXPECT_EQ(Columns(lines[6])[67], "Calc OK");
  EXPECT_EQ(notes.lines(), expectedNotes);
  // The window shows the last row, once.
  EXPECT_EQ(s.view, &view);
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(s.panel.ident, "after");
}

// A row with s1 > L was calculated uncorrected and marked "Calc OK", though
// the window corrects the same case.
TEST_F(BatchLoaderTest, EveryRowGoesThroughTheInputCorrectionsAndWritesTheValuesUsed) {
  ReadBatch(CrLfLines({Row({{1, "wide"}, {21, "3500"}}), Row({{1, "plain"}}), Row({{1, "wide"}, {21, "3500"}}),
                       Row({{1, "short Lg"}, {19, "1000"}}), "End"}));
  const shell::BatchRunNotes notes = SavePanelDatabaseResults(s, db, folder.File("case.kirvo"));
  const std::vector<std::string> lines = Lines(ReadBytes(folder.File("case.kirvo")));
  ASSERT_EQ(lines.size(), 5u);
  for (const size_t k : {size_t{1}, size_t{3}}) {
    const std::vector<std::string> wide = Columns(lines[k]);
    EXPECT_EQ(wide[20], "3000");  // s1 := L
    EXPECT_EQ(wide[18], "3700");  // then Lg := s1 + s2
    EXPECT_EQ(wide[67], "Calc OK");
  }
  EXPECT_EQ(Columns(lines[4])[18], "1400");
  EXPECT_EQ(lines[1], lines[3]);  // whatever the row before left
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{"line 1, wide: s1 <= l, Program corrects the value",
                                                     "line 1, wide: Lg >= (s1 + s2), Program corrects the value",
                                                     "line 3, wide: s1 <= l, Program corrects the value",
                                                     "line 3, wide: Lg >= (s1 + s2), Program corrects the value",
                                                     "line 4, short Lg: Lg >= (s1 + s2), Program corrects the value"}));
}

class StartupBatchTest : public BatchLoaderTest {
 protected:
  void SetUp() override {
    BatchLoaderTest::SetUp();
    s.run.lastDir = folder.path();
    s.run.currentFile = "New File";
  }
  std::string Dummy(const std::string& extension) const { return folder.File("dummy." + extension); }
};

TEST_F(StartupBatchTest, CommentRowsFirstThenEveryDataRowIsWritten) {
  WriteBytes(Dummy("kirvi"), CrLfLines({"% spreadsheet run", "%", Row({{1, "A"}}), Row({{1, "B"}, {9, "1"}}), "End"}));
  DummyBatchFiles(s, db);
  const std::string written = ReadBytes(Dummy("kirvo"));
  EXPECT_EQ(LineCount(written), 5u);
  EXPECT_EQ(written.substr(written.find("\r\n") + 2, 22), "% spreadsheet run\r\n%\r\n");
  // The window shows the last data row; the batch paths stay out of the case's file.
  EXPECT_EQ(s.panel.ident, "B");
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(db.dbFile, Dummy("kirvo"));
  EXPECT_EQ(view.refreshes, 1);
}

TEST_F(StartupBatchTest, MissingDummyFileFailsAndLeavesTheCase) {
  const PanelCase before = s.panel;
  try {
    DummyBatchFiles(s, db);
    FAIL() << "no error";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
  }
  EXPECT_EQ(s.panel.ident, before.ident);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_FALSE(std::filesystem::exists(Dummy("kirvo")));
}

// The spreadsheet read the results of an earlier start as new ones.
TEST_F(StartupBatchTest, FailedRunNeverLeavesTheResultsOfAnEarlierStart) {
  const std::string rows = CrLfLines({Row({{1, "A"}}), Row({{1, "B"}}), "End"});
  struct Failure {
    const char* name;
    std::string dummy;
    std::optional<size_t> diskFullAfter;
  };
  for (const Failure& failure : {Failure{"unreadable", CrLfLines({Row()}), std::nullopt},
                                 Failure{"disk full", rows, size_t{100}}}) {
    SCOPED_TRACE(failure.name);
    WriteBytes(Dummy("kirvo"), "results of an earlier start\r\n");
    WriteBytes(Dummy("kirvi"), failure.dummy);
    platform::FailOutputFilesAfter(failure.diskFullAfter);
    EXPECT_THROW(DummyBatchFiles(s, db), platform::RunError);
    platform::FailOutputFilesAfter(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(Dummy("kirvo")));
  }
}

// A pipe named dummy.kirvi blocked the start for ever, a link to /dev/zero
// read until the memory ran out; a huge file is refused before it is read.
TEST_F(StartupBatchTest, OnlyARegularDummyFileOfAReasonableSizeIsRead) {
  ASSERT_EQ(mkfifo(Dummy("kirvi").c_str(), 0600), 0);
  EXPECT_THROW(DummyBatchFiles(s, db), platform::RunError);
  std::filesystem::remove(Dummy("kirvi"));
  std::filesystem::create_symlink("/dev/zero", Dummy("kirvi"));
  EXPECT_THROW(DummyBatchFiles(s, db), platform::RunError);
  std::filesystem::remove(Dummy("kirvi"));
  WriteBytes(Dummy("kirvi"), CrLfLines({Row(), "End"}));
  std::filesystem::resize_file(Dummy("kirvi"), platform::kLargestTextFile + 1);
  EXPECT_THROW(DummyBatchFiles(s, db), platform::RunError);
  EXPECT_FALSE(std::filesystem::exists(Dummy("kirvo")));
}

TEST_F(StartupBatchTest, DummyFileWithoutDataRowsLoadsNothingAndStillWritesItsResult) {
  // Entries behind the rows read hold a data row of an earlier file.
  ReadBatch(CrLfLines({"% a", "% b", Row({{1, "stale"}}), "End"}), "earlier.kirvi");
  WriteBytes(Dummy("kirvi"), CrLfLines({"% only a comment", "End"}));
  s.panel.ident = "New-file case";
  DummyBatchFiles(s, db);
  EXPECT_EQ(s.panel.ident, "New-file case");
  EXPECT_EQ(ReadBytes(Dummy("kirvo")), CrLfLines({BatchResultHeader(), "% only a comment"}));
}

}  // namespace
}  // namespace kiravel::testing
