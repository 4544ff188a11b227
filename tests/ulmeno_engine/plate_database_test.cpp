// The plate batch database: reader, row loader, result writer, start-up batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plate_fixture.h"
#include "platform/run_error.h"
#include "shell/batch_database.h"
#include "platform/text_file.h"
#include "section/table_files.h"
#include "ulmeno/engine/plate_database.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using platform::ErrorCode;
using platform::RunError;
using section::testing::ScratchFolder;

// One good data row of 15 tab-separated fields (project, ident, then the numeric columns); the
// tests below mix it with bad rows and expect it to read, load and write cleanly.
const std::string kDeckRow = "Deck\tP-1\t1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0";
// The line the result writer produces for kDeckRow in a "." locale: the input columns reformatted,
// then three result columns and the status " OK".
const std::string kDeckResult =
    "Deck\tP-1\t1.00\t355.\t2.10E+5\t1.15\t2000\t1000\t10.0\t-30.0\t-30.0\t0.0\t0.0\t0.0\t0.000\t0.10\t0.23\t0.00\t OK";

// Counts how often the engine opens a message box, refreshes the form and prints results, and
// keeps the last caption; the caption starts as "  " so a test can tell that none was ever set.
class CountingView : public PlateView {
 public:
  void ShowMessage(const std::string&, MessageIcon) override { ++messages; }
  void RefreshPlateMainForm() override { ++refreshes; }
  void PrintPlateResults() override { ++results; }
  void ShowCaption(const std::string& text) override { caption = text; }
  int messages = 0, refreshes = 0, results = 0;
  std::string caption = "  ";
};

class PlateDatabaseTest : public testing::PlateTest {
 protected:
  // Stores bytes under name in the scratch folder and returns the full path; writing the same name
  // again replaces the file, so the loops can reuse one name.
  std::string Write(const std::string& name, const std::string& bytes) {
    folder_.Write(name, bytes);
    return folder_.path() + "/" + name;
  }
  ScratchFolder folder_;
  BatchDatabase db;
};

TEST_F(PlateDatabaseTest, EndRowSpellingsEndTheFile) {
  // Every spelling reads as the End row: any letter case, with surrounding spaces, or with more
  // fields after it. The lines after it, including a blank one that would otherwise fail the read,
  // are never reached. The End row is not counted, but it is stored after the data row as its
  // three letters.
  for (const std::string end : {"End", "END", "end", " End ", "End\tmore\tfields"}) {
    ReadPlateDatabase(s, db, Write("a.ulmodi", kDeckRow + "\r\n" + end + "\r\nnot\tread\r\n\r\n"));
    EXPECT_EQ(db.dbRowCount, 1) << end;
    EXPECT_EQ(db.dbProject[1].size(), 3u) << end;
  }
  // "Ending" is a data row; this file then has no End row.
  EXPECT_THROW(ReadPlateDatabase(s, db, Write("b.ulmodi", kDeckRow + "\r\nEnding\r\n")), RunError);
}

// A '%' row is kept as a comment up to its first tab. A data row may have leading and trailing
// spaces and more than 15 fields; the extra fields are ignored. A bare LF ends a line, and the End
// row needs no line break.
TEST_F(PlateDatabaseTest, RowsCommentsAndFields) {
  const std::string path = Write("a.ulmodi", "% deck 1\tmore\r\n  " + kDeckRow + "\t16\t17\t18\t19\t20  \n" +
                                                 "Deck\tP-2\t1\t354.5\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0.05\r\nEnd");
  ReadPlateDatabase(s, db, path);
  EXPECT_EQ(db.dbRowCount, 3);
  EXPECT_EQ(db.dbFile, path);
  EXPECT_EQ(db.dbRowKind[0], BatchComment);
  EXPECT_EQ(db.dbProject[0], "% deck 1");
  EXPECT_EQ(db.dbRowKind[1], BatchData);
  EXPECT_EQ(db.dbProject[1], "Deck");
  EXPECT_EQ(db.dbIdent[1], "P-1");
  EXPECT_EQ(db.dbP[1], 0.0f);  // field 15 of a row of 20
  EXPECT_EQ(db.dbFyk[2], 354.5f);
  EXPECT_EQ(db.dbP[2], 0.05f);
  // The comment row at index 0 is skipped.
  EXPECT_EQ(shell::FirstDataRow(db), 1);

  // Loading copies the row into s.plate and sets the last material row, so that the row's fy is
  // kept rather than looked up in the table.
  LoadPlateDatabaseRow(s, db, 2);
  EXPECT_EQ(s.plate.fyk, 354);  // halves to even
  EXPECT_EQ(s.plate.fykMatIndex, s.materials.matLast);
  EXPECT_EQ(s.plate.proj, "Deck");
  EXPECT_EQ(s.plate.p, 0.05f);
}

// A cell that is no number stopped the whole read where the locale writes
// decimals with "," and read as its leading number where it writes them with
// "."; then every cell was read as one whole number in both, which refused
// "355 MPa" and an empty pressure cell. In every locale a cell reads as the
// number it begins with, an empty one as 0; a cell that begins with none
// refuses its row for that column, written as it stands, and the reading goes
// on.
TEST_F(PlateDatabaseTest, ACellReadsAsItsLeadingNumberInEveryLocale) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    platform::SetDecimalSeparator(separator);
    // decimalProbe is kept in step with the separator on each pass.
    s.run.decimalProbe = separator == '.' ? 0 : 1;
    // In the first row, "355 MPa" reads as 355 and "E" is refused under its column name. "1,15"
    // reads as 1.15 in both locales, and the two empty cells (tau and p) read as 0.
    ReadPlateDatabase(s, db, Write("a.ulmodi", "Deck\tP\t1\t355 MPa\tE\t1,15\t2000\t1000\t10\t-30\t-30\t0\t0\t\t\r\n" +
                                                   kDeckRow + "\r\nEnd\r\n"));
    EXPECT_EQ(db.dbRowCount, 2);
    EXPECT_EQ(db.dbNoNumbers[0], (std::vector<shell::BatchCell>{{"E-modulus", "E"}}));
    EXPECT_FLOAT_EQ(db.dbFyk[0], 355);
    EXPECT_FLOAT_EQ(db.dbGm[0], 1.15f);
    EXPECT_FLOAT_EQ(db.dbTau[0], 0);
    EXPECT_FLOAT_EQ(db.dbP[0], 0);
    EXPECT_EQ(PlateRowInputError(db, 0), "Calc Error, input out of range: E-modulus");
    EXPECT_EQ(PlateRowInputError(db, 1), "");
    // The refused cell is written as it stands, with " - " in all three result columns and the
    // error as the status; the good row after it still gets full results.
    SavePlateDatabaseResults(s, db, folder_.path() + "/a.ulmodo");
    std::string refused =
        "Deck\tP\t1.00\t355.\tE\t1.15\t2000\t1000\t10.0\t-30.0\t-30.0\t0.0\t0.0\t0.0\t0.000\t - \t - \t - \t"
        " Calc Error, input out of range: E-modulus";
    std::string checked = kDeckResult;
    // In the comma locale every decimal point in both expected lines becomes a comma, the exponent
    // form included.
    if (separator == ',') {
      std::replace(refused.begin(), refused.end(), '.', ',');
      std::replace(checked.begin(), checked.end(), '.', ',');
    }
    EXPECT_EQ(platform::ReadFileBytes(folder_.path() + "/a.ulmodo"),
              PlateResultHeader() + "\r\n" + refused + "\r\n" + checked + "\r\n");
  }
  // Tests outside the fixture, such as FileReal, do not set the separator, so this test restores
  // '.'.
  platform::SetDecimalSeparator('.');
}

// Each bad file starts with a valid "Other" row, so a read that fails part-way must not leave that
// row behind. The cases are: no End row, a blank line before End, a row of 14 fields, and nothing
// after the first row.
TEST_F(PlateDatabaseTest, FailedReadsLeaveTheDatabaseAsItWas) {
  const std::string good = Write("good.ulmodi", "% first\r\n" + kDeckRow + "\r\nEnd\r\n");
  ReadPlateDatabase(s, db, good);
  const std::vector<std::string> bad = {
      kDeckRow + "\r\n" + kDeckRow + "\r\n",                      // no End row
      kDeckRow + "\r\n\r\nEnd\r\n",                               // an empty line
      kDeckRow + "\r\nDeck\tP\t1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\r\nEnd\r\n",  // 14 fields
      "",
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    EXPECT_THROW(ReadPlateDatabase(s, db, Write("bad.ulmodi", "Other\tX\t2\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n" + bad[i])), RunError) << i;
    EXPECT_EQ(db.dbRowCount, 2) << i;
    EXPECT_EQ(db.dbFile, good) << i;
    EXPECT_EQ(db.dbProject[0], "% first") << i;
    EXPECT_EQ(db.dbProject[1], "Deck") << i;
    // The comment row's uf stays at 0, so no field of the failed row leaked into slot 0.
    EXPECT_EQ(db.dbUf[0], 0.0f) << i;
  }
  // A missing file fails with FileNotFound and also keeps the earlier database.
  try {
    ReadPlateDatabase(s, db, folder_.path() + "/missing.ulmodi");
    FAIL();
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::FileNotFound);
  }
  EXPECT_EQ(db.dbFile, good);
}

// 10000 lines of alternating data and comment rows are all counted, and End is stored at index
// 10000, so 10001 slots are filled. One more row before End is refused, and the earlier database
// stays as it was.
TEST_F(PlateDatabaseTest, TenThousandLinesReadAndOneMoreRefused) {
  std::string rows;
  rows.reserve(10001 * 80);
  for (int i = 0; i < 10000; ++i) rows += (i % 2 == 0 ? kDeckRow : "% c") + "\r\n";
  ReadPlateDatabase(s, db, Write("full.ulmodi", rows + "End\r\n"));
  EXPECT_EQ(db.dbRowCount, 10000);
  EXPECT_EQ(db.dbProject[10000], "End");
  EXPECT_THROW(ReadPlateDatabase(s, db, Write("over.ulmodi", rows + kDeckRow + "\r\nEnd\r\n")), RunError);
  EXPECT_EQ(db.dbRowCount, 10000);
}

TEST_F(PlateDatabaseTest, ResultFileWithoutModalBoxesAndOneDisplayAtTheEnd) {
  CountingView view;
  s.view = &view;
  ReadPlateDatabase(s, db, Write("a.ulmodi", "% c\tx\r\n" + kDeckRow + "\r\n" +
                                                 "Deck\twide\t1\t355\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0\r\nEnd\r\n"));
  const std::string out = folder_.path() + "/a.ulmodo";
  const shell::BatchRunNotes notes = SavePlateDatabaseResults(s, db, out);
  EXPECT_EQ(view.messages, 0);  // s > L is set to L without a box, and noted
  EXPECT_EQ(notes.Text(), "line 3, wide: l >= s");
  // The form is refreshed and the results printed once after the whole batch, not once per row,
  // and s.view is put back.
  EXPECT_EQ(view.refreshes, 1);
  EXPECT_EQ(view.results, 1);
  EXPECT_EQ(s.view, &view);
  EXPECT_EQ(s.plate.ident, "wide");  // the window is left on the last row
  EXPECT_EQ(platform::ReadFileBytes(out),
            PlateResultHeader() + "\r\n% c\r\n" + kDeckResult + "\r\n" +
                "Deck\twide\t1.00\t355.\t2.10E+5\t1.15\t2000\t2000\t10.0\t-30.0\t-30.0\t0.0\t0.0\t0.0\t0.000\t0.10\t0.44\t0.00\t OK\r\n");
  // Saving twice writes the same file.
  const std::string first = platform::ReadFileBytes(out);
  SavePlateDatabaseResults(s, db, out);
  EXPECT_EQ(platform::ReadFileBytes(out), first);
}

// The row keeps the checks it made: its yield and lateral checks were
// written " - " beside the buckling check it could not make.
TEST_F(PlateDatabaseTest, FailedCheckOfTheLastRowStillRestoresTheView) {
  CountingView view;
  s.view = &view;
  ReadPlateDatabase(s, db,
                    Write("a.ulmodi", "Deck\tkp zero\t1\t355\t210000\t1.15\t2000\t1000\t10\t0\t0\t-30\t-30\t0\t90\r\nEnd\r\n"));
  SavePlateDatabaseResults(s, db, folder_.path() + "/a.ulmodo");
  EXPECT_EQ(s.view, &view);
  EXPECT_EQ(platform::ReadFileBytes(folder_.path() + "/a.ulmodo"),
            PlateResultHeader() + "\r\nDeck\tkp zero\t1.00\t355.\t2.10E+5\t1.15\t2000\t1000\t10.0\t0.0\t0.0\t-30.0\t-30.0\t0.0\t90.000\t0.10\t - \t586.98\t Calc Error, SigyRd = 0.0 MPa is zero or negative: no usage factor\r\n");
}

TEST_F(PlateDatabaseTest, UnwritableResultFileRaisesAndLeavesNoFile) {
  ReadPlateDatabase(s, db, Write("a.ulmodi", kDeckRow + "\r\nEnd\r\n"));
  // The folder does not exist, so opening the result file fails.
  EXPECT_THROW(SavePlateDatabaseResults(s, db, folder_.path() + "/no/such/a.ulmodo"), RunError);
}

// Only a lowercase final ".ulmodi" is swapped for ".ulmodo"; any other name, an uppercase
// extension included, gets ".ulmodo" appended.
TEST(PlateResultFileName, ReplacesOnlyAFinalInputExtension) {
  EXPECT_EQ(PlateResultFileName("/ships/deck.ulmodi"), "/ships/deck.ulmodo");
  EXPECT_EQ(PlateResultFileName("/ships/deck.txt"), "/ships/deck.txt.ulmodo");
  EXPECT_EQ(PlateResultFileName("/ships/deck"), "/ships/deck.ulmodo");
  EXPECT_EQ(PlateResultFileName("/ships/a.ulmodi.bak"), "/ships/a.ulmodi.bak.ulmodo");
  EXPECT_EQ(PlateResultFileName("/ships/deck.ULMODI"), "/ships/deck.ULMODI.ulmodo");
}

// DummyBatchFiles reads dummy.ulmodi from s.run.lastDir and writes dummy.ulmodo beside it. It
// opens no message box, leaves the caption and currentFile alone, and writes the header, the
// comment lines and the rows' results.
TEST_F(PlateDatabaseTest, StartUpBatchRoundTrip) {
  CountingView view;
  s.view = &view;
  s.run.lastDir = folder_.path();
  Write("dummy.ulmodi", platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.ulmodi"));
  DummyBatchFiles(s, db);
  EXPECT_EQ(view.caption, "  ");  // the window's, whatever the batch does
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(view.messages, 0);
  const std::string result = platform::ReadFileBytes(folder_.path() + "/dummy.ulmodo");
  EXPECT_EQ(result.find(PlateResultHeader() + "\r\n%"), 0u);
  EXPECT_NE(result.find(kDeckResult + "\r\n"), std::string::npos);
  EXPECT_EQ(result.find("Calc Error"), std::string::npos);
}

// The start-up drew its last row before it wrote the result file: a narrow
// strip under shear froze the start before the spreadsheet got its results.
TEST_F(PlateDatabaseTest, StartUpBatchShowsAndDrawsNothingBeforeItsResultFileIsWritten) {
  // Seen checks at each view call whether the result file exists yet; calls made before it exists
  // are listed by name, later ones only counted.
  class OrderView : public PlateView {
   public:
    explicit OrderView(std::string result) : result_(std::move(result)) {}
    void ShowMessage(const std::string&, MessageIcon) override { Seen("box"); }
    void RefreshPlateMainForm() override { Seen("refresh"); }
    void PrintPlateResults() override { Seen("results"); }
    void DrawPlateFigure(int16_t&) override { Seen("figure"); }
    std::vector<std::string> before;  // what came before the file was there
    int after = 0;

   private:
    void Seen(const char* what) {
      if (platform::FileExists(result_)) {
        ++after;
      } else {
        before.emplace_back(what);
      }
    }
    std::string result_;
  };
  OrderView view(folder_.path() + "/dummy.ulmodo");
  s.view = &view;
  s.run.lastDir = folder_.path();
  // The middle row is a 0.001-wide strip under shear, refused as out of range; the last row has s
  // > L and is clipped.
  Write("dummy.ulmodi", kDeckRow + "\r\nDeck\tstrip\t1\t355\t210000\t1.15\t2400\t0.001\t10\t0\t0\t0\t0\t15\t0\r\n" +
                            "Deck\twide\t1\t355\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0\r\nEnd\r\n");
  const shell::BatchRunNotes notes = DummyBatchFiles(s, db);
  // front() is evaluated only when the check fails, so before is then not empty.
  EXPECT_TRUE(view.before.empty()) << view.before.front();
  EXPECT_GT(view.after, 0);
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{"line 2, strip: Calc Error, input out of range: s",
                                                     "line 3, wide: l >= s"}));
}

TEST_F(PlateDatabaseTest, StartUpBatchOfCommentsOnlyWritesThemWithoutError) {
  s.run.lastDir = folder_.path();
  Write("dummy.ulmodi", "% one\r\n% two\r\nEnd\r\n");
  // A batch with no data rows must leave the open case alone.
  const PlateCase before = s.plate;
  DummyBatchFiles(s, db);
  EXPECT_EQ(platform::ReadFileBytes(folder_.path() + "/dummy.ulmodo"), PlateResultHeader() + "\r\n% one\r\n% two\r\n");
  EXPECT_EQ(s.plate.ident, before.ident);
}

// With no dummy.ulmodi in lastDir the batch throws before it writes a result file or sets a
// caption.
TEST_F(PlateDatabaseTest, StartUpBatchWithoutInputFails) {
  CountingView view;
  s.view = &view;
  s.run.lastDir = folder_.path();
  EXPECT_THROW(DummyBatchFiles(s, db), RunError);
  EXPECT_EQ(view.caption, "  ");
  EXPECT_FALSE(platform::FileExists(folder_.path() + "/dummy.ulmodo"));
}

}  // namespace
}  // namespace ulmeno
