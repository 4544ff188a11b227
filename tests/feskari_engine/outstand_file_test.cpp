// The .fesk input file and the imports of the older plate files.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "feskari/engine/outstand_file.h"
#include "feskari/engine/outstand_view.h"
#include "outstand_fixture.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "section/table_files.h"

namespace feskari::testing {
namespace {

using platform::ErrorCode;
using platform::RunError;
using section::testing::ScratchFolder;

// Fixture files sit in a "fixtures" folder beside this source file; the trailing slash lets a file
// name be appended directly.
const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string() + "/";

// Keeps the last caption the engine showed, so a test can tell whether a read or save changed the
// window title; the starting value "  " differs from any caption the engine sets.
class CaptionView : public OutstandView {
 public:
  void ShowCaption(const std::string& text) override { caption = text; }
  std::string caption = "  ";
};

// The case of golden_220.fesk.
OutstandCase GoldenCase() {
  // `a` stays at its default here; ExpectSameCase still compares it, so tests set it themselves
  // where it matters.
  OutstandCase c;
  // The project holds a comma, quotes and a non-ASCII byte, and the ident leading spaces and a
  // comma, so the round trip covers text that splitting or trimming would alter.
  c.proj = "Deck, \"aft\" \xe9";
  c.ident = "  P-1,2";
  c.fykMatIndex = 17;
  c.fyk = 400;
  c.e = 210000;
  c.gm = 1.15f;
  c.uf = 0.9f;
  c.b = 800;
  c.t = 12.5f;
  c.sigx1 = -30;
  c.sigx2 = -12.25f;
  return c;
}

// Every field is compared exactly, floats included, so a read must give back the very values that
// were written.
void ExpectSameCase(const OutstandCase& a, const OutstandCase& b) {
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
}

class OutstandFileTest : public OutstandTest {
 protected:
  void SetUp() override {
    OutstandTest::SetUp();
    // The engine reports caption changes through `s.view`, so each test points it at the recording
    // view.
    s.view = &view;
  }
  CaptionView view;
  ScratchFolder folder;
};

// Written byte for byte in either locale, and read back; `a` and the check
// box are no part of the file.
TEST_F(OutstandFileTest, GoldenFileInBothLocales) {
  // Both separators must give the same bytes, so the written numbers do not follow the locale's
  // decimal separator.
  for (const char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    s.plate = GoldenCase();
    // A value the save must ignore: the byte comparison with the fixture shows `a` is not written.
    s.plate.a = 1234;
    std::string path = folder.path() + "/golden.fesk";
    SaveOutstandFile(s, path);
    EXPECT_EQ(platform::ReadFileBytes(path), platform::ReadFileBytes(kFixtures + "golden_220.fesk"));
    EXPECT_EQ(s.run.currentFile, path);
    EXPECT_EQ(view.caption, "FESKARI: " + path);

    // The case is cleared, and `a` and `bucklingCheck` are set first, to show the read fills the
    // case but leaves both of these as they were.
    s.plate = OutstandCase{};
    s.plate.a = 999;
    s.run.bucklingCheck = 1;
    ReadOutstandFile(s, kFixtures + "golden_220.fesk");
    OutstandCase expected = GoldenCase();
    expected.a = 999;
    ExpectSameCase(s.plate, expected);
    EXPECT_EQ(s.run.bucklingCheck, 1);
    EXPECT_EQ(s.run.currentFile, kFixtures + "golden_220.fesk");
  }
}

TEST_F(OutstandFileTest, AnyFirstLineAndLinuxLineEnds) {
  // Twelve values with LF endings and a first line other than 220; ".5" and "1E-00" check numbers
  // written in other forms.
  folder.Write("lf.fesk", "9.9\nP\nI\n2\n355\n210000\n.5\n1E-00\n400\n10\n-30\n0\n");
  ReadOutstandFile(s, folder.path() + "/lf.fesk");
  EXPECT_EQ(s.plate.gm, 0.5f);
  EXPECT_EQ(s.plate.uf, 1.0f);
  EXPECT_EQ(s.plate.sigx2, 0);
}

TEST_F(OutstandFileTest, ImportTovalk) {
  s.plate.gm = 1.5f;
  s.plate.uf = 0.5f;
  // Captured so the test can show an import leaves the caption as it was.
  const std::string caption = view.caption;
  ImportTovalkFile(s, kFixtures + "case.tova");
  const OutstandCase& c = s.plate;
  EXPECT_EQ(c.proj, "Old deck");
  EXPECT_EQ(c.ident, "T-7");
  EXPECT_EQ(c.fykMatIndex, 2);
  EXPECT_EQ(c.fyk, 355);
  EXPECT_EQ(c.e, 206000);
  EXPECT_EQ(c.uf, 0.95f);
  EXPECT_EQ(c.gm, 1.0f);
  EXPECT_EQ(c.a, 1800);
  EXPECT_EQ(c.b, 600);
  EXPECT_EQ(c.t, 11);
  EXPECT_EQ(c.sigx1, -75.5f);
  EXPECT_EQ(c.sigx2, -75.5f);
  // An import does not take the imported file's name as the current file.
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(view.caption, caption);
}

TEST_F(OutstandFileTest, ImportBresim) {
  s.plate.uf = 0.5f;
  s.plate.a = 777;
  ImportBresimFile(s, kFixtures + "case.bres");
  const OutstandCase& c = s.plate;
  EXPECT_EQ(c.proj, "Old side");
  EXPECT_EQ(c.ident, "B-3");
  EXPECT_EQ(c.fykMatIndex, 3);
  EXPECT_EQ(c.fyk, 315);
  EXPECT_EQ(c.e, 205000);
  EXPECT_EQ(c.gm, 1.1f);
  EXPECT_EQ(c.uf, 1.0f);
  // This import leaves `a` as it was, while the Tovalk import sets it from the file (1800 above).
  EXPECT_EQ(c.a, 777);
  EXPECT_EQ(c.b, 500);
  EXPECT_EQ(c.t, 9.5f);
  EXPECT_EQ(c.sigx1, -42);
  EXPECT_EQ(c.sigx2, -42);
  EXPECT_EQ(s.run.currentFile, "New File");
}

// A failed read changes nothing: not the case, not the file name, not the
// caption (the read goes into a copy).
TEST_F(OutstandFileTest, FailedReadsLeaveTheCase) {
  struct Broken {
    const char* name;
    std::string bytes;
    ErrorCode code;
  };
  // One line short, empty, text where a number is due, fy above 32767, and a negative material
  // row: each must fail with its own code.
  const Broken files[] = {
      {"11 lines", "220\r\nP\r\nI\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n",
       ErrorCode::InputPastEndOfFile},
      {"empty", "", ErrorCode::InputPastEndOfFile},
      {"text for a number", "220\r\nP\r\nI\r\n2\r\n355\r\nabc\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n",
       ErrorCode::TypeMismatch},
      {"fy beyond 16 bits", "220\r\nP\r\nI\r\n2\r\n40000\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n",
       ErrorCode::Overflow},
      {"material row below 0", "220\r\nP\r\nI\r\n-1\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n",
       ErrorCode::IndexOutOfRange},
  };
  for (const Broken& broken : files) {
    SCOPED_TRACE(broken.name);
    folder.Write("bad.fesk", broken.bytes);
    // Snapshot taken before each read, for comparison after it fails.
    const OutstandCase before = s.plate;
    // Reset every round so a caption change from any failed read would show.
    view.caption = "FESKARI: New File";
    try {
      ReadOutstandFile(s, folder.path() + "/bad.fesk");
      // Reached only when the read did not throw.
      ADD_FAILURE() << "read";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), broken.code);
    }
    ExpectSameCase(s.plate, before);
    EXPECT_EQ(s.run.currentFile, "New File");
    EXPECT_EQ(view.caption, "FESKARI: New File");
  }
  try {
    ImportBresimFile(s, folder.path() + "/missing.bres");
    ADD_FAILURE() << "read";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), ErrorCode::FileNotFound);
  }
  // A Tovalk line with too few fields; the import must throw and leave the case untouched.
  folder.Write("short.tova", "\"P\",\"I\",2,355,210000,1,\"x\",1800,600,11\r\n");
  const OutstandCase before = s.plate;
  EXPECT_THROW(ImportTovalkFile(s, folder.path() + "/short.tova"), RunError);
  ExpectSameCase(s.plate, before);
}

// A row above the list reads as the user-defined row with the file's fy.
TEST_F(OutstandFileTest, MaterialRowAboveTheListIsTheTypedRow) {
  // Row 40 lies above the list; fy 412 from the file becomes the typed fy of the last row.
  folder.Write("row.fesk", "220\r\nP\r\nI\r\n40\r\n412\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n");
  ReadOutstandFile(s, folder.path() + "/row.fesk");
  EXPECT_EQ(s.plate.fykMatIndex, s.materials.matLast);
  LookUpFyk(s, s.plate.fykMatIndex);
  EXPECT_EQ(s.plate.fyk, 412);
}

// The extension of an imported file is replaced at the end only.
TEST_F(OutstandFileTest, SaveReplacesTheOlderExtensionAtTheEnd) {
  struct Row {
    std::string given, written;
  };
  // A folder named with ".tova" checks that only the final extension of the path is swapped.
  std::filesystem::create_directories(folder.path() + "/a.tova.d");
  // Extension matching is case-sensitive: ".TOVA" is written as given.
  const Row rows[] = {
      {"/plate.tova", "/plate.fesk"},
      {"/plate.bres", "/plate.fesk"},
      {"/plate.TOVA", "/plate.TOVA"},
      {"/a.tova.d/plate.bres", "/a.tova.d/plate.fesk"},
      {"/a.tova.d/plate.fesk", "/a.tova.d/plate.fesk"},
  };
  for (const Row& row : rows) {
    std::string path = folder.path() + row.given;
    // The path is passed by reference and comes back as the name actually written.
    SaveOutstandFile(s, path);
    EXPECT_EQ(path, folder.path() + row.written);
    EXPECT_TRUE(platform::FileExists(path));
    EXPECT_EQ(s.run.currentFile, path);
  }
  // Saving under a .tova name writes only the .fesk file; nothing is created under the old name.
  EXPECT_FALSE(platform::FileExists(folder.path() + "/plate.tova"));
}

// A failed save leaves the old file, the file name and the caption.
TEST_F(OutstandFileTest, FailedSaveLeavesAll) {
  // The folder does not exist, so the file cannot be opened.
  std::string path = folder.path() + "/no such folder/plate.fesk";
  view.caption = "FESKARI: New File";
  EXPECT_THROW(SaveOutstandFile(s, path), RunError);
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(view.caption, "FESKARI: New File");
  // An infinite width makes the save throw; the old file must still hold its bytes afterwards.
  s.plate.b = std::numeric_limits<float>::infinity();
  folder.Write("old.fesk", "old");
  path = folder.path() + "/old.fesk";
  EXPECT_THROW(SaveOutstandFile(s, path), RunError);
  EXPECT_EQ(platform::ReadFileBytes(path), "old");
}

}  // namespace
}  // namespace feskari::testing
