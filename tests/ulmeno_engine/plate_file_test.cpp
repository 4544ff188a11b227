// The .ulmo input file and the imports of the older plate files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plate_fixture.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "section/table_files.h"
#include "ulmeno/engine/plate_file.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using platform::ErrorCode;
using platform::RunError;
using section::testing::ScratchFolder;
using testing::PlateTest;

// The fixture folder next to this source file, with a trailing slash so that file names can be
// appended.
const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "plate_file").string() + "/";

// Keeps the last caption; "  " means none was set.
class CaptionView : public PlateView {
 public:
  void ShowCaption(const std::string& text) override { caption = text; }
  std::string caption = "  ";
};

// The case of golden_220.ulmo.
PlateCase GoldenCase() {
  // Values that test the writer: a project with a quote, a comma and a non-ASCII byte, an ident
  // with leading spaces and a comma, a tiny sigy3 that needs exponent form, and a tau with many
  // digits.
  PlateCase c;
  c.proj = "Deck, \"aft\" \xe9";
  c.ident = "  P-1,2";
  c.fykMatIndex = 17;
  c.fyk = 400;
  c.e = 210000;
  c.gm = 1.15f;
  c.uf = 0.9f;
  c.a = 2400.5f;
  c.b = 800;
  c.t = 12.5f;
  c.sigx1 = -30;
  c.sigx2 = -12.25f;
  c.sigy1 = 0.1f;
  c.sigy3 = 1e-05f;
  c.tau = 3.3333333f;
  c.p = 0.05f;
  return c;
}

// Fields are compared exactly, since writing each real as text that reads back must give the same
// float.
void ExpectSameCase(const PlateCase& a, const PlateCase& b) {
  EXPECT_EQ(a.proj, b.proj);
  EXPECT_EQ(a.ident, b.ident);
  EXPECT_EQ(a.fykMatIndex, b.fykMatIndex);
  EXPECT_EQ(a.fyk, b.fyk);
  EXPECT_EQ(a.e, b.e);
  EXPECT_EQ(a.gm, b.gm);
  EXPECT_EQ(a.uf, b.uf);
  EXPECT_EQ(a.a, b.a);
  EXPECT_EQ(a.b, b.b);
  EXPECT_EQ(a.t, b.t);
  EXPECT_EQ(a.sigx1, b.sigx1);
  EXPECT_EQ(a.sigx2, b.sigx2);
  EXPECT_EQ(a.sigy1, b.sigy1);
  EXPECT_EQ(a.sigy3, b.sigy3);
  EXPECT_EQ(a.tau, b.tau);
  EXPECT_EQ(a.p, b.p);
}

// Run once per decimal separator; both runs compare against the same golden bytes, so the file
// does not depend on the locale.
class PlateFileTest : public PlateTest, public ::testing::WithParamInterface<char> {};

TEST_P(PlateFileTest, GoldenFileWrittenByteForByteAndReadBack) {
  platform::SetDecimalSeparator(GetParam());
  CaptionView view;
  s.view = &view;
  s.plate = GoldenCase();
  ScratchFolder folder;
  std::string path = folder.path() + "/case.ulmo";
  SavePlateFile(s, path);
  EXPECT_EQ(platform::ReadFileBytes(path), platform::ReadFileBytes(kFixtures + "golden_220.ulmo"));
  EXPECT_EQ(s.run.currentFile, path);
  // A successful save names the case and puts the path in the caption.
  EXPECT_EQ(view.caption, "ULMENO: " + path);

  s.run.bucklingCheck = 1;
  NewPlateFileDefaults(s);
  // Set again after the defaults, so the check shows that the read, and not the defaults, leaves
  // it at 1.
  s.run.bucklingCheck = 1;
  ReadPlateFile(s, kFixtures + "golden_220.ulmo");
  ExpectSameCase(s.plate, GoldenCase());
  EXPECT_EQ(s.run.currentFile, kFixtures + "golden_220.ulmo");
  EXPECT_EQ(s.run.bucklingCheck, 1.0f);  // no file holds it
}

INSTANTIATE_TEST_SUITE_P(Locales, PlateFileTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& param) {
                           return std::string(param.param == '.' ? "Point" : "Comma");
                         });

// The first line is skipped whatever it holds, and the project is the second line, here empty.
// ".05" with no leading zero and a bare LF at the end are accepted.
TEST_F(PlateTest, AnyFirstLineAndShortRealsRead) {
  ScratchFolder folder;
  folder.Write("a.ulmo", "whatever\r\n\r\nident\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n2000\r\n1000\r\n10\r\n-30\r\n"
                         "-30\r\n0\r\n0\r\n0\r\n.05\n");
  ReadPlateFile(s, folder.path() + "/a.ulmo");
  EXPECT_EQ(s.plate.proj, "");
  EXPECT_EQ(s.plate.ident, "ident");
  EXPECT_EQ(s.plate.p, 0.05f);
}

// What a failed read must leave: the case, currentFile and the caption.
void ExpectFailedRead(PlateState& s, const std::string& bytes, ErrorCode code) {
  CaptionView view;
  s.view = &view;
  const PlateCase before = s.plate;
  ScratchFolder folder;
  folder.Write("bad.ulmo", bytes);
  try {
    ReadPlateFile(s, folder.path() + "/bad.ulmo");
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), code);
  }
  ExpectSameCase(s.plate, before);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(view.caption, "  ");
}

// In order: the golden cut before its last value, a letter O inside a number, material row -1, fy
// one past the largest 16-bit signed value, and an empty file.
TEST_F(PlateTest, FailedReadsLeaveTheCaseUntouched) {
  const std::string golden = platform::ReadFileBytes(kFixtures + "golden_220.ulmo");
  const std::string sixteenLines = golden.substr(0, golden.rfind("0.05"));
  ExpectFailedRead(s, sixteenLines, ErrorCode::InputPastEndOfFile);
  std::string badItem = golden;
  badItem.replace(badItem.find("2400.5"), 6, "24OO.5");
  ExpectFailedRead(s, badItem, ErrorCode::TypeMismatch);
  std::string negativeRow = golden;
  negativeRow.replace(negativeRow.find("\r\n17\r\n"), 6, "\r\n-1\r\n");
  ExpectFailedRead(s, negativeRow, ErrorCode::IndexOutOfRange);
  std::string bigFy = golden;
  bigFy.replace(bigFy.find("\r\n400\r\n"), 7, "\r\n32768\r\n");
  ExpectFailedRead(s, bigFy, ErrorCode::Overflow);
  ExpectFailedRead(s, "", ErrorCode::InputPastEndOfFile);
  try {
    ReadPlateFile(s, "/no/such/folder/x.ulmo");
    FAIL();
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::FileNotFound);
  }
}

// A material row of 40 reads as row 17, the user-defined row, so fy 354.5 is rounded to 354 and
// RecalculatePlate does not replace it from the table.
TEST_F(PlateTest, IntegerItemsRoundHalvesToEvenAndHighRowsReadAsTheUserRow) {
  std::string golden = platform::ReadFileBytes(kFixtures + "golden_220.ulmo");
  golden.replace(golden.find("\r\n17\r\n"), 6, "\r\n40\r\n");
  golden.replace(golden.find("\r\n400\r\n"), 7, "\r\n354.5\r\n");
  ScratchFolder folder;
  folder.Write("a.ulmo", golden);
  ReadPlateFile(s, folder.path() + "/a.ulmo");
  EXPECT_EQ(s.plate.fykMatIndex, 17);
  EXPECT_EQ(s.plate.fyk, 354);
  RecalculatePlate(s);
  EXPECT_EQ(s.plate.fyk, 354);  // the user row keeps the file's fy
}

// SavePlateFile rewrites path: only a lowercase final ".ravo" or ".jund" becomes ".ulmo". Other
// names are written as given, and no file is made under the import's name.
TEST_F(PlateTest, SavingAnImportReplacesOnlyTheFinalExtension) {
  ScratchFolder folder;
  const std::string dir = folder.path();
  struct Name {
    std::string given, written;
  } const names[] = {
      {dir + "/deck.ravo", dir + "/deck.ulmo"},
      {dir + "/deck.jund", dir + "/deck.ulmo"},
      {dir + "/deck.RAVO", dir + "/deck.RAVO"},
      {dir + "/a.ravo.jund", dir + "/a.ravo.ulmo"},
      {dir + "/deck.ravo.txt", dir + "/deck.ravo.txt"},
  };
  for (const Name& name : names) {
    std::string path = name.given;
    SavePlateFile(s, path);
    EXPECT_EQ(path, name.written);
    EXPECT_EQ(s.run.currentFile, name.written);
    EXPECT_TRUE(platform::FileExists(name.written));
  }
  EXPECT_FALSE(platform::FileExists(dir + "/deck.ravo"));
}

TEST_F(PlateTest, FailedSaveKeepsTheOldFileAndTheCurrentName) {
  std::string path = "/no/such/folder/deck.ulmo";
  EXPECT_THROW(SavePlateFile(s, path), RunError);
  EXPECT_EQ(s.run.currentFile, "New File");
}

// The import replaces gm (1.3 before) with the file's value, but keeps currentFile, so the
// imported case stays unnamed.
TEST_F(PlateTest, ImportRavostFile) {
  s.plate.gm = 1.3f;
  s.run.currentFile = "keep";
  ImportRavostFile(s, kFixtures + "case.ravo");
  const PlateCase& c = s.plate;
  EXPECT_EQ(c.proj, "Old deck");
  EXPECT_EQ(c.ident, "P-7");
  EXPECT_EQ(c.fykMatIndex, 2);
  EXPECT_EQ(c.fyk, 355);
  EXPECT_EQ(c.e, 210000);
  EXPECT_EQ(c.uf, 0.95f);
  EXPECT_EQ(c.gm, 1.0f);
  EXPECT_EQ(c.a, 3000.0f);
  EXPECT_EQ(c.b, 750.0f);
  EXPECT_EQ(c.t, 11.0f);
  EXPECT_EQ(c.sigx1, -80.0f);
  EXPECT_EQ(c.sigx2, -40.0f);
  EXPECT_EQ(c.tau, 15.0f);
  EXPECT_EQ(c.p, 0.02f);
  EXPECT_EQ(s.run.currentFile, "keep");
}

TEST_F(PlateTest, ImportJundraFile) {
  s.plate.uf = 0.7f;
  ImportJundraFile(s, kFixtures + "case.jund");
  const PlateCase& c = s.plate;
  EXPECT_EQ(c.proj, "Older deck");
  EXPECT_EQ(c.ident, "P 9");
  EXPECT_EQ(c.fykMatIndex, 3);
  EXPECT_EQ(c.fyk, 400);
  EXPECT_EQ(c.e, 205000);
  EXPECT_EQ(c.gm, 1.1f);
  EXPECT_EQ(c.uf, 1.0f);
  EXPECT_EQ(c.a, 2500.0f);
  EXPECT_EQ(c.t, 9.5f);
  EXPECT_EQ(c.sigy1, -10.0f);
  EXPECT_EQ(c.sigy3, -5.0f);
  EXPECT_EQ(c.p, 0.01f);
}

// A ravo file cut at its last comma and a jund file with material row -2 both throw, and the case,
// including gm 1.3, is unchanged.
TEST_F(PlateTest, FailedImportsLeaveTheCaseAndItsFactors) {
  ScratchFolder folder;
  const std::string ravo = platform::ReadFileBytes(kFixtures + "case.ravo");
  folder.Write("short.ravo", ravo.substr(0, ravo.rfind(",")));
  s.plate.gm = 1.3f;
  const PlateCase before = s.plate;
  EXPECT_THROW(ImportRavostFile(s, folder.path() + "/short.ravo"), RunError);
  ExpectSameCase(s.plate, before);
  folder.Write("neg.jund", "\"a\",b,-2,400,205000,1.1,2500,700,9.5,-50,-50,-10,-5,0,0.01\r\n");
  EXPECT_THROW(ImportJundraFile(s, folder.path() + "/neg.jund"), RunError);
  ExpectSameCase(s.plate, before);
}

// Each real is written as the shortest text that reads back to the same float: -0 as "0", very
// small values in "E-05" form, the float nearest 0.03 as "0.03", and 1/3 with eight digits.
TEST(FileReal, ShortestTextThatReadsBack) {
  EXPECT_EQ(FormatFileReal(1.15f), "1.15");
  EXPECT_EQ(FormatFileReal(-30.0f), "-30");
  EXPECT_EQ(FormatFileReal(0.0f), "0");
  EXPECT_EQ(FormatFileReal(-0.0f), "0");
  EXPECT_EQ(FormatFileReal(210000.0f), "210000");
  EXPECT_EQ(FormatFileReal(1e-05f), "1E-05");
  EXPECT_EQ(FormatFileReal(0.0299999993f), "0.03");
  EXPECT_EQ(FormatFileReal(1.0f / 3.0f), "0.33333334");
}

}  // namespace
}  // namespace ulmeno
