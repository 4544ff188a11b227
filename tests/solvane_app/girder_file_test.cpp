// The girder input file and the two imports: round trips, older versions,
// broken files, and the file commands' current file.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/file_dialog.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "solvane/app/girder_file.h"
#include "solvane/engine/girder_engine.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "shell/text_lines.h"
#include "shell_qt/batch_row_save_case.h"
#include "solvane/app/girder_database_window.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::GirderProgramFolder;

class GirderFileTest : public ::testing::Test {
 protected:
  GirderFileTest() {
    platform::SetDecimalSeparator('.');
    s.run.appPath = folder.path().toStdString();
    NewGirderFileDefaults(s);
    ReadGirderTables(s);
    RecalculateGirder(s);
  }
  ~GirderFileTest() override { platform::SetDecimalSeparator('.'); }
  std::string Save(const char* name) {
    std::string path = folder.Path(name);
    SaveGirderFile(s, path);
    return platform::ReadFileBytes(path);
  }
  platform::ErrorCode Fails(void (*reader)(GirderState&, const std::string&), const std::string& bytes) {
    folder.Write("broken", bytes);
    try {
      reader(s, folder.Path("broken"));
    } catch (const platform::RunError& e) {
      return e.code();
    }
    ADD_FAILURE() << "no failure";
    return platform::ErrorCode::InvalidCall;
  }

  GirderProgramFolder folder;
  GirderState s;
};

using shell::testing::Lines;

std::string Join(const std::vector<std::string>& lines) { return shell::testing::CrLfLines(lines); }

TEST_F(GirderFileTest, NewFileCaseRoundTripsByteForByteInBothLocales) {
  s.girder.proj = "Deck, \"aft\"";
  const std::string first = Save("a.solv");
  const std::vector<std::string> lines = Lines(first);
  ASSERT_EQ(lines.size(), 57u);
  EXPECT_EQ(lines[0], "221");
  EXPECT_EQ(lines[1], "Deck, \"aft\"");
  EXPECT_EQ(lines[41], ".05");   // p1
  EXPECT_EQ(lines[23], "1.15");  // gm
  for (char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    s.run.checkMode = Yield;
    ReadGirderFile(s, folder.Path("a.solv"));
    EXPECT_EQ(s.run.checkMode, Buckling);
    EXPECT_EQ(s.girder.proj, "Deck, \"aft\"");
    EXPECT_EQ(s.run.currentFile, folder.Path("a.solv"));
    RecalculateGirder(s);
    EXPECT_EQ(Save("b.solv"), first) << separator;
  }
}

// A version-221 file made older: lines dropped or added as that version had them.
std::string OlderFile(const std::vector<std::string>& current, int version) {
  std::vector<std::string> lines = current;
  lines[0] = std::to_string(version);
  if (version < 196) lines.erase(lines.begin() + 56);  // onlyPoint2
  if (version < 170) lines.erase(lines.begin() + 55);  // considerShear
  if (version < 160) lines.erase(lines.begin() + 54);  // safetyFormat
  if (version <= 190) lines.erase(lines.begin() + 46);  // girder a
  if (version < 220) {
    // The pressure with the other sign, then the three extra loads.
    lines[41] = "-.05";
    lines.insert(lines.begin() + 42, {"10", "20", "30"});
  }
  return Join(lines);
}

TEST_F(GirderFileTest, OlderVersionsRead) {
  s.girder.safetyFormat = Wsd;
  s.girder.considerShear = 1;
  s.girder.onlyPoint2 = 1;
  const std::vector<std::string> current = Lines(Save("current.solv"));
  struct Case {
    int version;
    size_t lines;
    int16_t safety, shear, point2;
  };
  // Versions outside those ever written read as the nearest layout.
  for (const Case& c : {Case{-3, 56, 0, 0, 0}, Case{0, 56, 0, 0, 0}, Case{150, 56, 0, 0, 0},
                        Case{165, 57, 1, 0, 0}, Case{180, 58, 1, 1, 0}, Case{193, 59, 1, 1, 0},
                        Case{219, 60, 1, 1, 1}, Case{222, 57, 1, 1, 1}, Case{32767, 57, 1, 1, 1}}) {
    const std::string bytes = OlderFile(current, c.version);
    EXPECT_EQ(Lines(bytes).size(), c.lines) << c.version;
    folder.Write("old.solv", bytes);
    ReadGirderFile(s, folder.Path("old.solv"));
    EXPECT_EQ(s.girder.p1, 0.05) << c.version;
    EXPECT_EQ(s.girder.extraM1Sd, 0) << c.version;  // read and dropped
    EXPECT_EQ(s.girder.safetyFormat, c.safety) << c.version;
    EXPECT_EQ(s.girder.considerShear, c.shear) << c.version;
    EXPECT_EQ(s.girder.onlyPoint2, c.point2) << c.version;
    EXPECT_EQ(s.girder.girderTbDims.H, 600) << c.version;
  }
}

TEST_F(GirderFileTest, BrokenFilesAreRefusedAndChangeNothingWhatReadsOpens) {
  const std::vector<std::string> current = Lines(Save("current.solv"));
  s.girder.l1 = 1234;
  s.run.currentFile = "kept.solv";
  std::vector<std::string> textForNumber = current;
  textForNumber[29] = "abc";
  std::vector<std::string> versionBeyondInteger = current;
  versionBeyondInteger[0] = "32768";
  std::vector<std::string> badType = current;
  badType[13] = "12";  // girderType
  std::vector<std::string> badRow = current;
  badRow[14] = "999";  // girderBfRow
  std::vector<std::string> badMaterial = current;
  badMaterial[3] = "-1";
  // The New-file girder is a built-up tee (H 600, B 200): a case that
  // cannot be set up opens (below).
  std::vector<std::string> webZero = current;
  webZero[44] = "0";  // girder tw
  std::vector<std::string> noArea = current;
  noArea[44] = "800";  // tw and tf 800: (H - tf) tw + B tf = 0
  noArea[45] = "800";
  std::vector<std::string> stiffenerFlangeNegative = current;
  stiffenerFlangeNegative[18] = "3";  // a built-up tee stiffener
  stiffenerFlangeNegative[50] = "-12";
  const std::vector<std::string> truncated(current.begin(), current.begin() + 40);
  struct Case {
    const char* name;
    std::string bytes;
    platform::ErrorCode code;
  };
  for (const Case& c : {Case{"truncated", Join(truncated), platform::ErrorCode::InputPastEndOfFile},
                        Case{"text for a number", Join(textForNumber), platform::ErrorCode::TypeMismatch},
                        Case{"version beyond an Integer", Join(versionBeyondInteger), platform::ErrorCode::Overflow},
                        Case{"girder type", Join(badType), platform::ErrorCode::IndexOutOfRange},
                        Case{"table row", Join(badRow), platform::ErrorCode::IndexOutOfRange},
                        Case{"material row", Join(badMaterial), platform::ErrorCode::IndexOutOfRange}}) {
    EXPECT_EQ(Fails(ReadGirderFile, c.bytes), c.code) << c.name;
    EXPECT_EQ(s.girder.l1, 1234) << c.name;
    EXPECT_EQ(s.run.currentFile, "kept.solv") << c.name;
  }
  EXPECT_EQ(Fails(ImportPakroFile, "\"P\",\"I\",2,2\r\n"), platform::ErrorCode::InputPastEndOfFile);
  EXPECT_EQ(s.run.currentFile, "kept.solv");

  // A built-up dialog lets the user make these cases and Save As writes
  // them: they open; what their calculation gives is the engine's (a girder
  // without web or area cannot be set up).
  // The set-up names why such a section cannot exist.
  for (const Case& c : {Case{"girder web thickness 0", Join(webZero), platform::ErrorCode::InvalidCall},
                        Case{"girder without area", Join(noArea), platform::ErrorCode::InvalidCall},
                        Case{"stiffener flange thickness negative", Join(stiffenerFlangeNegative),
                             platform::ErrorCode::DialogCancelled}}) {
    folder.Write("uncalculable.solv", c.bytes);
    EXPECT_NO_THROW(ReadGirderFile(s, folder.Path("uncalculable.solv"))) << c.name;
    EXPECT_EQ(s.run.currentFile, folder.Path("uncalculable.solv")) << c.name;
    if (c.code == platform::ErrorCode::DialogCancelled) continue;  // not checked here
    platform::ErrorCode code = platform::ErrorCode::DialogCancelled;
    try {
      SetUpGirderCase(s);
    } catch (const platform::RunError& e) {
      code = e.code();
    }
    EXPECT_EQ(code, c.code) << c.name;
  }
}

TEST_F(GirderFileTest, OnlyAnOldExtensionAtTheEndIsReplaced) {
  std::string path = folder.Path("case.pakro");
  SaveGirderFile(s, path);
  EXPECT_EQ(path, folder.Path("case.solv"));
  path = folder.Path("case.wndl");
  SaveGirderFile(s, path);
  EXPECT_EQ(path, folder.Path("case.solv"));
  path = folder.Path("x.pakro.keep");
  SaveGirderFile(s, path);
  EXPECT_EQ(path, folder.Path("x.pakro.keep"));
}

// 52 items of a Pakro file: a T built-up girder, L stiffener from row 0,
// pressure 0.05 (girder side), extra loads.
constexpr const char* kPakro =
    "\"Old project\",\"P1\"\r\n2,2,0,0,0,0,0,0\r\n3,16,4,0,0\r\n0,12,0,0,0\r\n"
    "1.15,355,355,210000\r\n600,3000,2000,6000,6000,3000,6000,4000,20,-100,-100,-30,40,.05\r\n"
    "10,20,30\r\n700,250,14,22\r\n200,90,9,12\r\n12,8,24\r\n";

TEST_F(GirderFileTest, PakroImport) {
  s.girder.ufa = 0.8;
  folder.Write("old.pakro", kPakro);
  ImportPakroFile(s, folder.Path("old.pakro"));
  EXPECT_EQ(s.girder.proj, "Old project");
  EXPECT_EQ(s.girder.p1, -0.05);
  EXPECT_EQ(s.girder.lpp, 4000);
  EXPECT_EQ(s.girder.ufa, 1);
  EXPECT_EQ(s.girder.extraVSd, 30.0f);
  // The chosen built-up girder takes the file's dimensions.
  EXPECT_EQ(s.girder.girderTbDims.H, 700);
  EXPECT_EQ(s.girder.girderTbDims.tf, 22);
  EXPECT_EQ(s.run.currentFile, folder.Path("old.pakro"));
}

// 45 items of a Wendil file.
constexpr const char* kWendil =
    "\"Wendil project\",\"W1\",2,2,0,12,0,0,0,0,0,0,0.9,355,355,210000,3000,2000,6000,3000,600,20,5000,"
    "-100,-100,-30,.05,1,2,3,4,5,6,\"a\",\"b\",7,8,9,10,6000,\"x\",24,12,8,6000\r\n";

TEST_F(GirderFileTest, WendilImport) {
  s.girder.tau1 = 33;
  s.girder.lpp = 12345;
  folder.Write("old.wndl", kWendil);
  ImportWendilFile(s, folder.Path("old.wndl"));
  EXPECT_EQ(s.girder.ident, "W1");
  EXPECT_EQ(s.girder.p1, -0.05);
  EXPECT_EQ(s.girder.ufa, 0.9);
  EXPECT_EQ(s.girder.gm, 1.0f);
  EXPECT_EQ(s.girder.tau1, 33.0f);   // unchanged
  EXPECT_EQ(s.girder.lpp, 12345);    // unchanged
  EXPECT_EQ(s.girder.girderType, 3);  // unchanged
  EXPECT_EQ(s.girder.lks, 6000);
}

TEST(GirderFileCommands, FailedOpenLeavesTheCurrentFileAndSaveWritesNothingThere) {
  testing::StartedWindow w;
  GirderMainWindow& win = *w.window;
  std::string saved = w.folder.Path("mine.solv");
  SaveGirderFile(win.state(), saved);
  win.state().run.currentFile = "New File";  // a case not saved yet
  w.folder.Write("broken.solv", "221\r\nP\r\nI\r\n");
  platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest& r) {
    return platform::FileDialogResult{r.mode == platform::FileDialogMode::Open ? w.folder.File("broken.solv")
                                                                                 : w.folder.File("mine.solv"),
                                      1};
  });
  w.messages.clear();
  win.mnuopen->trigger();
  EXPECT_EQ(w.messages.texts().value(0),
            "Error in input file" + w.folder.File("broken.solv") + "\nLine 4: Input past end of file");
  EXPECT_EQ(win.state().run.currentFile, "New File");
  win.mnusave->trigger();
  EXPECT_EQ(w.folder.Read("broken.solv"), "221\r\nP\r\nI\r\n");
  // Open of a good file makes it current; Save then writes it without a dialog.
  platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{w.folder.File("mine.solv"), 1};
  });
  win.mnuopen->trigger();
  EXPECT_EQ(win.state().run.currentFile, w.folder.Path("mine.solv"));
  EXPECT_EQ(win.windowTitle(), "Solvane: " + w.folder.File("mine.solv"));
  platform::SetFileDialogHook(previous);
  // The recent-files list of "Solvane" shows it first.
  EXPECT_TRUE(win.mnurecentfile[1]->isVisible());
  EXPECT_EQ(win.mnurecentfile[1]->text(), "1. " + w.folder.File("mine.solv"));
  // A recent entry whose file is broken: reported, and the current file stays.
  w.folder.Write("mine.solv", "221\r\nP\r\n");
  win.state().run.currentFile = "other.solv";
  w.messages.clear();
  win.mnurecentfile[1]->trigger();
  EXPECT_EQ(w.messages.texts().value(0),
            "Error in input file" + w.folder.File("mine.solv") + "\nLine 3: Input past end of file");
  EXPECT_NE(win.state().run.currentFile, w.folder.Path("mine.solv"));
}


// The rows of the main window's result list, the first column of each.
QStringList ListedRows(const GirderMainWindow& win) {
  QStringList rows;
  for (int k = 0; k < win.ListView1->topLevelItemCount(); ++k) rows << win.ListView1->topLevelItem(k)->text(0);
  return rows;
}

// A Pakro file's extra loads M1Sd, M2Sd and VSd changed the shear and the
// yield results, but no field, list line or page line named them, and Save
// As, then Open, gave other results without a word. While the case holds
// them every view of the list and the page name them, Save and Save As say
// that the file does not keep them (the case keeps them), and they end with
// the case: New, Open, another import, a batch row.
TEST(GirderFileCommands, ExtraLoadsOfAnImportedFileAreShownAndToldAtSave) {
  const QString listed =
      "Extra loads of the imported file (a case file does not keep them): M1Sd = 2000.0 kNm, M2Sd = 1500.0 kNm, "
      "VSd = 800.0 kN";
  const QString toldAtSave =
      "The case file does not keep the extra loads of the imported file (M1Sd = 2000.0 kNm, M2Sd = 1500.0 kNm, "
      "VSd = 800.0 kN): opened again, the saved case is checked without them and gives other shear and yield "
      "results than those shown.";
  // Beside the stresses, each on a row of its own.
  const QStringList printed = {"Importedextraloads:", "M1Sd=2000.0kNm", "M2Sd=1500.0kNm", "VSd=800.0kN"};
  std::string loads = kPakro;
  loads.replace(loads.find("10,20,30"), 8, "2000,1500,800");
  struct Ending {
    const char* name;
    std::function<void(testing::StartedWindow&, shell::DatabaseWindow*&)> road;
  };
  const auto open = [](testing::StartedWindow& w, const char* name, int entry) {
    const platform::FileDialogHook previous = platform::SetFileDialogHook(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{w.folder.File(name), entry}; });
    w.window->mnuopen->trigger();
    platform::SetFileDialogHook(previous);
  };
  const std::vector<Ending> endings = {
      {"New", [](testing::StartedWindow& w, shell::DatabaseWindow*&) { w.window->mnunew->trigger(); }},
      {"Open", [&](testing::StartedWindow& w, shell::DatabaseWindow*&) { open(w, "saved.solv", 1); }},
      {"Wendil import", [&](testing::StartedWindow& w, shell::DatabaseWindow*&) { open(w, "old.wndl", 2); }},
      {"batch row",
       [](testing::StartedWindow& w, shell::DatabaseWindow*& database) {
         const shell::BatchOpenDialogHook previous = shell::SetBatchOpenDialogHook(
             [&](const shell::BatchOpenDialogRequest&) { return w.folder.File("dummy.solvi"); });
         database = ShowGirderDatabaseWindow(w.window->state(), w.window->batch(), w.window.get());
         database->OpenDatabaseFile();
         database->ChooseRow(1);
         shell::SetBatchOpenDialogHook(previous);
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    // The New-file case before the import (a start-up batch's last row
    // leaves "Only point 2:", which hides the shear line).
    testing::StartedWindow w;
    GirderMainWindow& win = *w.window;
    win.show();
    w.folder.Write("dummy.solvi", platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.solvi"));
    w.folder.Write("loads.pakro", loads);
    w.folder.Write("old.wndl", kWendil);
    open(w, "loads.pakro", 3);
    for (QRadioButton* view : {win.optyield, win.Option1, win.optbuckling}) {
      view->click();
      EXPECT_TRUE(ListedRows(win).contains(listed)) << view->text().toStdString();
    }
    const QStringList imported = ListedRows(win);
    const QString page = shell::testing::PrintedReport(win.mnuprintbuckling);
    for (const QString& text : printed) EXPECT_TRUE(page.contains(text)) << text.toStdString();

    // Saved: told, and the case keeps them.
    const platform::FileDialogHook previous = platform::SetFileDialogHook(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{w.folder.File("saved.solv"), 1}; });
    w.messages.clear();
    win.mnusaveas->trigger();
    win.mnusave->trigger();
    platform::SetFileDialogHook(previous);
    EXPECT_EQ(w.messages.texts(), QStringList({toldAtSave, toldAtSave}));
    EXPECT_FALSE(w.folder.Read("saved.solv").empty());
    EXPECT_EQ(ListedRows(win), imported);

    shell::DatabaseWindow* database = nullptr;
    ending.road(w, database);
    const QStringList after = ListedRows(win);
    EXPECT_FALSE(after.contains(listed));
    EXPECT_FALSE(shell::testing::PrintedReport(win.mnuprintbuckling).contains(shell::testing::Packed("Imported extra loads")));
    if (std::string(ending.name) == "Open") {
      // The saved case, checked without them: another shear result.
      EXPECT_NE(after.filter("Vsd/Vrd"), imported.filter("Vsd/Vrd"));
    }
    w.messages.clear();
    const platform::FileDialogHook again = platform::SetFileDialogHook(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{w.folder.File("other.solv"), 1}; });
    win.mnusaveas->trigger();
    platform::SetFileDialogHook(again);
    EXPECT_EQ(w.messages.texts(), QStringList());
    if (database != nullptr) database->close();
  }
}

}  // namespace
}  // namespace solvane
