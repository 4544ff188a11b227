// The File menu's commands driven on the real main window, offscreen, with
// the file dialogs answered by the test: New, Open (own files and the older
// formats), Save, Save As, the recent-file entries, their messages and what
// each leaves in the current file, the caption and the recent-files list.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/qt/batch_file_dialog.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/settings.h"
#include "platform/run_error.h"
#include "program_folder.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

using Lines = std::vector<std::string>;
using Paths = std::vector<std::string>;

const QString kCantFind = "can't find file - ";
const QString kInputError = "Error in input file";
const QString kCantSave = "can't save file - ";

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string CrLfLines(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file, without their CR LF ends.
Lines ReadLines(const std::string& path) {
  Lines lines;
  std::istringstream in(ReadBytes(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A version 220 input file: the New-file options (so that showing it changes
// no option, tab or material of a fresh window) with its own texts, a 15 mm
// plate and SigxA -120 MPa. Changes replace lines, counted from 1.
Lines KirvFile(const std::map<int, std::string>& changes = {}) {
  Lines lines = {"220", "Deck A", "Girder 7", "2", "2", "0", "0", "0", "0", "0",
                 "10", "0", "0", "0", "0", "1", "1.15", "1", "355", "355",
                 "210000", "600", "700", "3000", "3000", "3000", "3000", "3000", "15", "-120",
                 "-100", "-30", "-30", "40", "0.03", "2772", "200", "90", "9", "12",
                 "0", "0", "0", "12", "8", "24", "0", "0", "0"};
  for (const auto& [line, text] : changes) lines[static_cast<size_t>(line - 1)] = text;
  return lines;
}

// An older program's file, one item per line, buckling lengths typed in.
// Huxtane: span 3000, lk factors 0.8 (continuous) and 1.0 (sniped), usage
// factor 0.9, pressure -0.05 (opposite sign).
Lines HuxtaneFile() {
  return {"Old deck", "Old frame", "2", "2", "0", "0", "1", "1", "0", "0",
          "10", "0", "0", "0", "0.9", "355", "355", "210000", "3000", "600",
          "700", "3000", "0", "0", "3000", "15", "-120", "-100", "-30", "-30",
          "40", "-0.05", "2772", "200", "90", "9", "12", "0", "0", "0",
          "0.8", "0", "24", "12", "8", "1.0"};
}

// Zemli: gm 1.1, lks 2500 and lkc 2600 mm, plate 14 mm, pressure -0.05.
Lines ZemliFile() {
  return {"Zemli deck", "Z1", "2", "2", "0", "1", "1", "0", "0", "0",
          "10", "0", "0", "0", "1.1", "355", "355", "210000", "600", "700",
          "0", "0", "3000", "2500", "2600", "3000", "3000", "14", "-120", "-100",
          "-30", "-30", "40", "-0.05", "2772", "200", "90", "9", "12", "0",
          "0", "12", "8", "24"};
}

// Names the instances of a table after their cases.
struct NameOfCase {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    platform::SetDecimalSeparator('.');
    previousHook = platform::SetFileDialogHook([this](const platform::FileDialogRequest& request) {
      requests.push_back(request);
      if (answers.empty()) return platform::FileDialogResult{};  // a cancel
      const platform::FileDialogResult answer = answers.front();
      answers.pop_front();
      return answer;
    });
    Start(false);
  }
  void TearDown() override {
    window.reset();
    platform::SetFileDialogHook(previousHook);
  }

  void Start(bool withStartUpBatch) {
    window.reset();
    folder = std::make_unique<testing::ProgramFolder>(withStartUpBatch);
    window = StartPanelProgram(folder->path());
    ASSERT_NE(window, nullptr);
    // The start-up batch's own message, when it has no file, over the window shown.
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    messages.clear();
  }

  PanelState& s() { return window->state(); }

  // A path in the user's folder of cases (apart from the program folder).
  std::string Case(const std::string& name) const { return cases.filePath(Q(name)).toStdString(); }
  std::string Write(const std::string& name, const Lines& lines) {
    WriteBytes(Case(name), CrLfLines(lines));
    return Case(name);
  }

  // Chooses a File menu item as the user does.
  void Menu(const char* item) {
    auto* action = window->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  // Opens the File menu and clicks the item, with the mouse.
  void ClickMenuItem(QAction* item) {
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->mnufile->menuAction()).center());
    ASSERT_TRUE(window->mnufile->isVisible());
    QTest::mouseClick(window->mnufile, Qt::LeftButton, {}, window->mnufile->actionGeometry(item).center());
  }
  void New() { Menu("mnunew"); }
  void Open() { Menu("mnuopen"); }
  void Save() { Menu("mnusave"); }
  void SaveAs() { Menu("mnusaveas"); }
  void Recent(int k) { window->mnurecentfile[static_cast<size_t>(k)]->trigger(); }

  // The next dialog is answered with path and filter entry.
  void Answer(const std::string& path, int filterIndex = 1) { answers.push_back({Q(path), filterIndex}); }
  void Open(const std::string& path, int filterIndex = 1) {
    Answer(path, filterIndex);
    Open();
  }

  // Fills the stored list, entry 1 first, and shows it in the menu.
  void SeedRecentFiles(const Paths& newestFirst) {
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) window->recentFiles().Saved(*it);
    window->LoadRecentFiles();
  }
  // The four stored keys, "" for one never written.
  static Paths StoredRecentFiles() {
    Paths paths;
    for (int n = 1; n <= 4; ++n) {
      paths.push_back(platform::GetSetting("Kiravel", "Recent Files", QStringLiteral("RecentFile%1").arg(n))
                          .toStdString());
    }
    return paths;
  }

  QString Caption() const { return window->windowTitle(); }

  // Marks the listed results as stale: a command that recalculates replaces them.
  void MarkResultsStale() {
    s().lines.uf1sLine.ratioText = "stale";
    window->ListView1->clear();
  }
  // The results of the state's case computed afresh, away from the window.
  PanelState Fresh() {
    PanelState fresh = s();
    fresh.view = &SilentPanelView();
    RecalculatePanel(fresh);
    return fresh;
  }
  void ExpectResultsOfTheCase() {
    EXPECT_GT(window->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(s().lines.uf1sLine.ratioText, Fresh().lines.uf1sLine.ratioText);
  }

  void ExpectNewFileCase() {
    EXPECT_EQ(s().run.currentFile, "New File");
    EXPECT_EQ(Caption(), "Kiravel: New File");
    EXPECT_EQ(s().panel.proj, "Project");
    EXPECT_EQ(s().panel.t, 20);
    EXPECT_EQ(window->iproj->text(), "Project");
  }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  QTemporaryDir cases;
  std::unique_ptr<testing::ProgramFolder> folder;
  std::unique_ptr<kiravel> window;
  std::vector<platform::FileDialogRequest> requests;
  std::deque<platform::FileDialogResult> answers;
  platform::FileDialogHook previousHook;
};

// ------------------------------------------------------------------------ New

TEST_F(FileCommandsTest, NewResetsTheCaseAndRecalculates) {
  s().panel.proj = "Before";
  s().panel.t = 33;
  s().run.currentFile = Case("old.kirv");
  window->setWindowTitle("Kiravel: " + Q(Case("old.kirv")));
  MarkResultsStale();

  New();

  ExpectNewFileCase();
  ExpectResultsOfTheCase();
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(messages.entries().empty());
}

// ----------------------------------------------------------------------- Open

TEST_F(FileCommandsTest, OpenAsksForAKiravelFileFromTheLastFolder) {
  s().run.lastDir = cases.path().toStdString();
  Open();  // cancelled

  ASSERT_EQ(requests.size(), 1u);
  const platform::FileDialogRequest& r = requests[0];
  EXPECT_EQ(r.mode, platform::FileDialogMode::Open);
  EXPECT_EQ(r.initialDir, cases.path());
  EXPECT_EQ(r.fileName, "*.kirv");
  EXPECT_EQ(r.defaultSuffix, "kirv");
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_FALSE(r.overwritePrompt);
  ASSERT_EQ(r.filters.size(), 3u);
  const QStringList names = {r.filters[0].name, r.filters[1].name, r.filters[2].name};
  const QStringList patterns = {r.filters[0].pattern, r.filters[1].pattern, r.filters[2].pattern};
  EXPECT_EQ(names, QStringList({"Kiravel", "Huxtane ", "Zemli "}));
  EXPECT_EQ(patterns, QStringList({"*.kirv", "*.huxt", "*.zemli"}));
}

TEST_F(FileCommandsTest, OpenReadsTheFileShowsItAndRecalculates) {
  QDir(cases.path()).mkdir("deck");
  const std::string path = Write("deck/a.kirv", KirvFile());
  MarkResultsStale();

  Open(path);

  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().run.currentFile, path);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(s().run.lastDir, Case("deck"));
  EXPECT_EQ(s().panel.proj, "Deck A");
  EXPECT_EQ(s().panel.ident, "Girder 7");
  EXPECT_EQ(s().panel.t, 15);
  EXPECT_EQ(s().panel.sigx1, -120);
  EXPECT_EQ(window->iproj->text(), "Deck A");
  EXPECT_EQ(window->iident->text(), "Girder 7");
  EXPECT_FLOAT_EQ(s().panel.fyp, 355);  // looked up again for the 15 mm plate
  // Every option of the file matches the fresh window, so the refresh changes
  // no control: only the command's own calculation lists the file's case.
  ExpectResultsOfTheCase();
  EXPECT_EQ(StoredRecentFiles(), Paths({path, "", "", ""}));
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. " + Q(path));
  EXPECT_TRUE(window->mnurecentfile[0]->isVisible());
}

TEST_F(FileCommandsTest, OpeningTheCurrentFileAgainRereadsItAndLeavesTheRecentList) {
  const std::string path = Write("a.kirv", KirvFile());
  Open(path);
  SeedRecentFiles({Case("x.kirv")});
  ASSERT_EQ(StoredRecentFiles(), Paths({Case("x.kirv"), path, "", ""}));
  s().panel.proj = "Edited";

  Open(path);

  EXPECT_EQ(s().panel.proj, "Deck A");
  EXPECT_EQ(StoredRecentFiles(), Paths({Case("x.kirv"), path, "", ""}));
}

TEST_F(FileCommandsTest, OpeningFilesMovesThemToTheFrontOfTheRecentList) {
  Paths written;
  for (const char* name : {"1.kirv", "2.kirv", "3.kirv", "4.kirv", "5.kirv"}) {
    written.push_back(Write(name, KirvFile()));
    Open(written.back());
  }
  EXPECT_EQ(StoredRecentFiles(), Paths({written[4], written[3], written[2], written[1]}));

  Open(written[2]);  // entry 3 goes first, entries 1 and 2 move down, entry 4 stays
  EXPECT_EQ(StoredRecentFiles(), Paths({written[2], written[4], written[3], written[1]}));
  EXPECT_TRUE(messages.entries().empty());
}

struct ImportCase {
  const char* name;
  int filterIndex;
  const char* file;
  Lines (*content)();
  const char* proj;
  float gm, ufa;
  double lkc, lks, t;
};
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportTest : public FileCommandsTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportTest, TheFilterEntryChoosesTheImporter) {
  const ImportCase& c = GetParam();
  s().panel.safetyFormat = Wsd;
  s().panel.stiffnessControl = 1;  // an import leaves what its file lacks
  const std::string path = Write(c.file, c.content());

  Open(path, c.filterIndex);

  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().run.currentFile, path);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(s().run.lastDir, cases.path().toStdString());
  EXPECT_EQ(s().panel.proj, c.proj);
  EXPECT_EQ(window->iproj->text(), c.proj);
  EXPECT_EQ(s().panel.safetyFormat, Lrfd);
  EXPECT_EQ(s().panel.stiffnessControl, 1);
  EXPECT_FLOAT_EQ(s().panel.gm, c.gm);
  EXPECT_FLOAT_EQ(s().panel.ufa, c.ufa);
  EXPECT_NEAR(s().panel.lkc, c.lkc, 1e-9);
  EXPECT_NEAR(s().panel.lks, c.lks, 1e-9);
  EXPECT_EQ(s().panel.t, c.t);
  EXPECT_DOUBLE_EQ(s().panel.p1, 0.05);  // stored with the opposite sign
  // An import leaves the recent-files list alone.
  EXPECT_EQ(StoredRecentFiles(), Paths({"", "", "", ""}));
  ExpectResultsOfTheCase();
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, ImportTest,
    ::testing::Values(ImportCase{"Huxtane", 2, "case.huxt", HuxtaneFile, "Old deck", 1.0f, 0.9f, 2400, 3000, 15},
                      ImportCase{"Zemli", 3, "case.zemli", ZemliFile, "Zemli deck", 1.1f, 1.0f, 2600, 2500, 14}),
    NameOfCase());

// --------------------------------------------------------------- open failures

struct MissingCase {
  const char* name;
  int filterIndex;
  const char* file;  // "" for an entry of the recent-files list
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class OpenMissingTest : public FileCommandsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(OpenMissingTest, ReportsTheNameKeepsTheCaseAndItsFileAndSaveWritesThere) {
  const MissingCase& c = GetParam();
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // The window shows a case of its own file.
  const std::string own = Case("own.kirv");
  Answer(own);
  ClickMenuItem(window->mnusaveas);
  const std::string path = *c.file != '\0' ? Case(c.file) : Case("gone.kirv");
  if (*c.file == '\0') {
    SeedRecentFiles({path, own});
    messages.clear();
    ClickMenuItem(window->mnurecentfile[1]);
  } else {
    Answer(path, c.filterIndex);
    ClickMenuItem(window->mnuopen);
  }
  ASSERT_EQ(messages.texts(), QStringList({kCantFind + Q(path)}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_EQ(s().run.currentFile, own);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(own));

  // The next Save writes the case, changed since, where the caption says.
  window->iproj->setText("Kept project");
  s().panel.t = 12;
  messages.clear();
  const size_t dialogs = requests.size();
  ClickMenuItem(window->mnusave);
  EXPECT_EQ(requests.size(), dialogs) << "no dialog";
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  const Lines saved = ReadLines(own);
  ASSERT_EQ(saved.size(), 49u);
  EXPECT_EQ(saved[1], "Kept project");
  EXPECT_EQ(saved[28], "12");
  EXPECT_FALSE(QFileInfo::exists(Q(path)));
  EXPECT_FALSE(QFileInfo::exists(Q(Case("missing.kirv"))));
  EXPECT_EQ(s().run.currentFile, own);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(own));
}

INSTANTIATE_TEST_SUITE_P(FileCommands, OpenMissingTest,
                         ::testing::Values(MissingCase{"Kiravel", 1, "missing.kirv"},
                                           MissingCase{"Huxtane", 2, "missing.huxt"},
                                           MissingCase{"Zemli", 3, "missing.zemli"},
                                           MissingCase{"RecentEntry", 1, ""}),
                         NameOfCase());

struct BrokenCase {
  const char* name;
  int filterIndex;
  std::string bytes;
  const char* cause;  // the line below the name: where, the value and why
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

std::string TruncatedKirvFile() {
  Lines lines = KirvFile();
  lines.resize(30);
  return CrLfLines(lines);
}

class OpenBrokenTest : public FileCommandsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(OpenBrokenTest, ReportsTheNameAndKeepsTheCaseOnScreen) {
  const BrokenCase& c = GetParam();
  const std::string good = Write("good.kirv", KirvFile());
  Open(good);
  const std::string path = Case("broken.kirv");
  WriteBytes(path, c.bytes);
  s().panel.t = 17;  // typed, not saved

  Open(path, c.filterIndex);

  // No blank before the name; the cause on a line of its own.
  ASSERT_EQ(messages.texts(), QStringList({kInputError + Q(path) + "\n" + c.cause}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_EQ(s().panel.proj, "Deck A");
  EXPECT_EQ(s().panel.t, 17);
  EXPECT_EQ(s().run.currentFile, good);
  EXPECT_EQ(Caption(), Q("Kiravel: " + good));
  EXPECT_EQ(StoredRecentFiles(), Paths({good, "", "", ""}));

  // Save writes the case to its own file and never over the broken one.
  Save();
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(ReadLines(good)[28], "17");
  EXPECT_EQ(ReadBytes(path), c.bytes);

  // The failure blocks nothing: the next file opens.
  messages.clear();
  Open(good);
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(s().panel.proj, "Deck A");
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, OpenBrokenTest,
    ::testing::Values(BrokenCase{"Truncated", 1, TruncatedKirvFile(), "Line 31: Input past end of file"},
                      BrokenCase{"Empty", 1, "", "Line 1: Input past end of file"},
                      BrokenCase{"TextForANumber", 1, CrLfLines(KirvFile({{4, "two"}})),
                                 "Line 4: Type mismatch: \"two\" is no number"},
                      BrokenCase{"IntegerOverflow", 1, CrLfLines(KirvFile({{4, "40000"}})),
                                 "Line 4: 40000 out of range -32768 to 32767"},
                      BrokenCase{"MaterialRowBeyondTheList", 1, CrLfLines(KirvFile({{4, "18"}})),
                                 "Plate material row 18 out of range 0 to 17"}),
    NameOfCase());

// A name that exists but is no readable file is an error in the input file,
// not a missing file: the case stays and its file too, so Save cannot write
// over whatever stands under that name.
TEST_F(FileCommandsTest, OpeningAFolderIsAnErrorInTheInputFile) {
  const std::string path = Case("folder.kirv");
  ASSERT_TRUE(QDir(cases.path()).mkdir("folder.kirv"));
  s().panel.t = 12;

  Open(path);

  EXPECT_EQ(messages.texts(),
            QStringList({kInputError + Q(path) + "\nIs a folder: " + Q(path)}));
  EXPECT_EQ(s().panel.t, 12);
  EXPECT_EQ(s().run.currentFile, "New File");
  Save();  // cancelled
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_TRUE(QFileInfo(Q(path)).isDir());
}

// The case keeps its paths as the file system's own bytes. A folder name
// with an accent must not hide its files.
TEST_F(FileCommandsTest, FilesInAFolderWithAnAccentedNameOpenAndSave) {
  const QString folderName = QString::fromUtf8("Pr\xC3\xBC" "fung");
  ASSERT_TRUE(QDir(cases.path()).mkdir(folderName));
  const QString qpath = cases.path() + "/" + folderName + "/a.kirv";
  WriteBytes(QFile::encodeName(qpath).toStdString(), CrLfLines(KirvFile()));
  answers.push_back({qpath, 1});

  Open();

  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().panel.proj, "Deck A");
  EXPECT_EQ(Caption(), "Kiravel: " + qpath);
  EXPECT_EQ(StoredRecentFiles(), Paths({qpath.toStdString(), "", "", ""}));

  // Save writes the same file without a dialog.
  window->iproj->setText("Saved again");
  Save();
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(ReadLines(QFile::encodeName(qpath).toStdString()).at(1), "Saved again");
  EXPECT_EQ(Caption(), "Kiravel: " + qpath);

  // Save As an imported name there writes the .kirv beside it.
  const QString other = cases.path() + "/" + folderName + "/b.huxt";
  answers.push_back({other, 1});
  SaveAs();
  const QString written = cases.path() + "/" + folderName + "/b.kirv";
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(ReadLines(QFile::encodeName(written).toStdString()).size(), 49u);
  EXPECT_EQ(Caption(), "Kiravel: " + written);
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. " + written);

  // The recent entry of the first file reads it again.
  Recent(2);
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().panel.proj, "Saved again");
  EXPECT_EQ(Caption(), "Kiravel: " + qpath);
}

// ----------------------------------------------------------------------- Save

TEST_F(FileCommandsTest, SaveWithoutAFileAsksForANameAndTakesTheTypedTexts) {
  s().run.lastDir = cases.path().toStdString();
  window->iproj->setText("Typed project");
  window->iident->setText("Typed ident");
  const std::string path = Case("typed.kirv");
  Answer(path);

  Save();

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].mode, platform::FileDialogMode::Save);
  EXPECT_FALSE(requests[0].overwritePrompt);
  EXPECT_EQ(requests[0].fileName, "*.kirv");
  EXPECT_EQ(requests[0].defaultSuffix, "kirv");
  ASSERT_EQ(requests[0].filters.size(), 1u);
  EXPECT_EQ(requests[0].filters[0].pattern, "*.kirv");
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(s().panel.proj, "Typed project");
  EXPECT_EQ(s().panel.ident, "Typed ident");
  const Lines saved = ReadLines(path);
  ASSERT_EQ(saved.size(), 49u);
  EXPECT_EQ(saved[1], "Typed project");
  EXPECT_EQ(saved[2], "Typed ident");
  EXPECT_EQ(s().run.currentFile, path);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(StoredRecentFiles(), Paths({path, "", "", ""}));

  // From now on Save writes there without a dialog.
  window->iproj->setText("Second");
  Save();
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(ReadLines(path)[1], "Second");
  EXPECT_EQ(StoredRecentFiles(), Paths({path, "", "", ""}));
}

TEST_F(FileCommandsTest, SaveAfterAnImportWritesAKirvFileBesideTheOldOne) {
  const std::string old = Write("case.huxt", HuxtaneFile());
  const std::string target = Write("case.kirv", {"an older case.kirv"});
  Open(old, 2);
  ASSERT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();

  Save();

  EXPECT_EQ(requests.size(), 1u);  // no dialog, no overwrite question
  EXPECT_TRUE(messages.entries().empty());
  const Lines saved = ReadLines(target);
  ASSERT_EQ(saved.size(), 49u);
  EXPECT_EQ(saved[1], "Old deck");
  EXPECT_EQ(ReadBytes(old), CrLfLines(HuxtaneFile()));
  EXPECT_EQ(s().run.currentFile, target);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(target));
  EXPECT_EQ(StoredRecentFiles(), Paths({"", "", "", ""}));
}

// Files the database window and the start-up batch work on: Save must ask for
// a name rather than write an input file over one of them.
struct BatchTargetCase {
  const char* name;
  const char* file;
  bool isDatabaseFile;  // the file is the one the database window read
};
void PrintTo(const BatchTargetCase& c, std::ostream* os) { *os << c.name; }

class SaveBatchTargetTest : public FileCommandsTest, public ::testing::WithParamInterface<BatchTargetCase> {};

TEST_P(SaveBatchTargetTest, SaveAsksInsteadOfWritingOverIt) {
  const BatchTargetCase& c = GetParam();
  const std::string path = Write(c.file, {"% batch", "End"});
  if (c.isDatabaseFile) window->batch().dbFile = path;
  s().run.currentFile = path;

  Save();  // the dialog is cancelled

  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(ReadBytes(path), CrLfLines({"% batch", "End"}));
}

INSTANTIATE_TEST_SUITE_P(FileCommands, SaveBatchTargetTest,
                         ::testing::Values(BatchTargetCase{"BatchInput", "deck.kirvi", false},
                                           BatchTargetCase{"BatchResult", "deck.kirvo", false},
                                           BatchTargetCase{"DatabaseFileOfAnyName", "deck.txt", true}),
                         NameOfCase());

TEST_F(FileCommandsTest, SaveAfterTheStartUpBatchAsksAndLeavesItsFiles) {
  Start(true);
  const std::string result = folder->File("dummy.kirvo").toStdString();
  const std::string before = ReadBytes(result);
  ASSERT_FALSE(before.empty());

  Save();

  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(ReadBytes(result), before);
}

enum class SaveTarget { MissingFolder, Folder, WriteProtectedFile };

struct SaveFailureCase {
  const char* name;
  const char* target;
  SaveTarget kind;
  const char* cause;  // the second line, before the path
};
void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public FileCommandsTest, public ::testing::WithParamInterface<SaveFailureCase> {};

// Every failed write is reported, not only a missing folder: the case was not
// saved. The file that was there keeps its bytes and nothing else changes.
TEST_P(SaveFailureTest, SaveReportsTheNameAndChangesNothing) {
  const SaveFailureCase& c = GetParam();
  const std::string path = Case(c.target);
  std::string before;
  if (c.kind == SaveTarget::Folder) QDir(cases.path()).mkdir(Q(c.target));
  if (c.kind == SaveTarget::WriteProtectedFile) {
    before = CrLfLines(KirvFile());
    WriteBytes(path, before);
    QFile::setPermissions(Q(path), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
  s().run.currentFile = path;
  s().run.lastDir = folder->path().toStdString();
  window->setWindowTitle("Kiravel: " + Q(path));
  window->iproj->setText("Changed project");

  Save();

  EXPECT_EQ(requests.size(), 0u);
  ASSERT_EQ(messages.texts(), QStringList({kCantSave + Q(path) + "\n" + c.cause + Q(path)}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_EQ(s().run.currentFile, path);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(s().run.lastDir, folder->path().toStdString());
  EXPECT_EQ(StoredRecentFiles(), Paths({"", "", "", ""}));
  EXPECT_EQ(QFileInfo(Q(path)).isDir(), c.kind == SaveTarget::Folder);
  if (c.kind == SaveTarget::WriteProtectedFile) {
    EXPECT_EQ(ReadBytes(path), before);
  }

  // The failure blocks nothing: Save As writes elsewhere.
  messages.clear();
  Answer(Case("elsewhere.kirv"));
  SaveAs();
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(ReadLines(Case("elsewhere.kirv")).size(), 49u);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, SaveFailureTest,
                         ::testing::Values(SaveFailureCase{"MissingFolder", "gone/case.kirv", SaveTarget::MissingFolder,
                                                           "Path not found: "},
                                           SaveFailureCase{"TargetIsAFolder", "case.kirv", SaveTarget::Folder,
                                                           "Is a folder: "},
                                           SaveFailureCase{"WriteProtectedFile", "case.kirv",
                                                           SaveTarget::WriteProtectedFile,
                                                           "Permission denied, the file is write-protected: "}),
                         NameOfCase());

// -------------------------------------------------------------------- Save As

TEST_F(FileCommandsTest, SaveAsAsksWithAnOverwritePromptFromTheLastFolder) {
  s().run.lastDir = cases.path().toStdString();
  SaveAs();  // cancelled

  ASSERT_EQ(requests.size(), 1u);
  const platform::FileDialogRequest& r = requests[0];
  EXPECT_EQ(r.mode, platform::FileDialogMode::Save);
  EXPECT_TRUE(r.overwritePrompt);
  EXPECT_EQ(r.initialDir, cases.path());
  EXPECT_EQ(r.fileName, "*.kirv");
  EXPECT_EQ(r.defaultSuffix, "kirv");
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].pattern, "*.kirv");
  EXPECT_EQ(s().run.currentFile, "New File");
  EXPECT_TRUE(messages.entries().empty());
}

struct SaveAsCase {
  const char* name;
  Paths stored;         // names in the cases folder, entry 1 first
  const char* current;  // name of the current file, or nothing for New File
  const char* chosen;
  const char* written;
  Paths expected;
};
void PrintTo(const SaveAsCase& c, std::ostream* os) { *os << c.name; }

class SaveAsRecentTest : public FileCommandsTest, public ::testing::WithParamInterface<SaveAsCase> {
 protected:
  Paths InCases(const Paths& names) {
    Paths paths;
    for (const std::string& name : names) paths.push_back(name.empty() ? "" : Case(name));
    return paths;
  }
};

TEST_P(SaveAsRecentTest, RecentListRules) {
  const SaveAsCase& c = GetParam();
  SeedRecentFiles(InCases(c.stored));
  if (c.current != nullptr) s().run.currentFile = Case(c.current);
  Answer(Case(c.chosen));

  SaveAs();

  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(ReadLines(Case(c.written)).size(), 49u);
  EXPECT_EQ(s().run.currentFile, Case(c.written));
  EXPECT_EQ(Caption(), "Kiravel: " + Q(Case(c.written)));
  EXPECT_EQ(s().run.lastDir, cases.path().toStdString());
  EXPECT_EQ(StoredRecentFiles(), InCases(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SaveAsRecentTest,
    ::testing::Values(
        SaveAsCase{"NewName", {"a.kirv"}, nullptr, "n.kirv", "n.kirv", {"n.kirv", "a.kirv", "", ""}},
        SaveAsCase{"TheCurrentFile", {"x.kirv", "a.kirv"}, "a.kirv", "a.kirv", "a.kirv",
                   {"x.kirv", "a.kirv", "", ""}},
        // Not searched: the name stands in entries 1 and 3, the fourth falls out.
        SaveAsCase{"SecondEntry", {"a.kirv", "b.kirv", "c.kirv", "d.kirv"}, nullptr, "b.kirv", "b.kirv",
                   {"b.kirv", "a.kirv", "b.kirv", "c.kirv"}},
        // Listed under the name as written.
        SaveAsCase{"OlderExtension", {"a.kirv"}, nullptr, "old.huxt", "old.kirv",
                   {"old.kirv", "a.kirv", "", ""}}),
    NameOfCase());

TEST_F(FileCommandsTest, FailedSaveAsReportsTheChosenNameAndKeepsItAsTheCurrentFile) {
  const std::string chosen = Case("gone/b.kirv");
  Answer(chosen);

  SaveAs();

  EXPECT_EQ(messages.texts(), QStringList({kCantSave + Q(chosen) + "\nPath not found: " + Q(chosen)}));
  EXPECT_EQ(s().run.currentFile, chosen);
  EXPECT_EQ(Caption(), "Kiravel: New File");
  EXPECT_EQ(StoredRecentFiles(), Paths({"", "", "", ""}));
}

// ------------------------------------------------------------- recent choice

TEST_F(FileCommandsTest, RecentChoiceReadsTheEntryAndMovesItFirst) {
  QDir(cases.path()).mkdir("deck");
  const std::string path = Write("deck/b.kirv", KirvFile({{2, "Recent deck"}}));
  SeedRecentFiles({Case("a.kirv"), path});
  ASSERT_EQ(window->mnurecentfile[2]->text(), "2. " + Q(path));
  MarkResultsStale();

  Recent(2);

  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().panel.proj, "Recent deck");
  EXPECT_EQ(window->iproj->text(), "Recent deck");
  EXPECT_EQ(s().run.currentFile, path);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(s().run.lastDir, Case("deck"));
  EXPECT_EQ(s().panel.s1s2, 1300);
  EXPECT_EQ(StoredRecentFiles(), Paths({path, Case("a.kirv"), "", ""}));
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. " + Q(path));
  ExpectResultsOfTheCase();
  EXPECT_TRUE(requests.empty());
}

TEST_F(FileCommandsTest, RecentChoiceOfTheCurrentFileLeavesTheList) {
  const std::string path = Write("b.kirv", KirvFile());
  Open(path);
  SeedRecentFiles({Case("x.kirv")});
  s().panel.proj = "Edited";

  Recent(2);

  EXPECT_EQ(s().panel.proj, "Deck A");
  EXPECT_EQ(StoredRecentFiles(), Paths({Case("x.kirv"), path, "", ""}));
}

TEST_F(FileCommandsTest, RecentChoiceOfADeletedFileReportsItAndKeepsItFirst) {
  const std::string gone = Case("gone.kirv");
  SeedRecentFiles({Case("a.kirv"), Case("b.kirv"), gone});
  s().panel.t = 12;

  Recent(3);

  EXPECT_EQ(messages.texts(), QStringList({kCantFind + Q(gone)}));
  EXPECT_EQ(s().run.currentFile, "New File") << "the file the caption names";
  EXPECT_EQ(Caption(), "Kiravel: New File");
  EXPECT_EQ(s().panel.t, 12);
  EXPECT_EQ(StoredRecentFiles(), Paths({gone, Case("a.kirv"), Case("b.kirv"), ""}));
}

TEST_F(FileCommandsTest, RecentChoiceOfABrokenFileKeepsTheCaseAndMovesTheEntryFirst) {
  const std::string path = Case("broken.kirv");
  WriteBytes(path, TruncatedKirvFile());
  SeedRecentFiles({Case("a.kirv"), path});
  s().panel.t = 12;

  Recent(2);

  EXPECT_EQ(messages.texts(), QStringList({kInputError + Q(path) + "\nLine 31: Input past end of file"}));
  EXPECT_EQ(s().panel.t, 12);
  EXPECT_EQ(s().run.currentFile, "New File");
  EXPECT_EQ(Caption(), "Kiravel: New File");
  EXPECT_EQ(StoredRecentFiles(), Paths({path, Case("a.kirv"), "", ""}));
}

// --------------------------------------------------------------------- cancel

TEST_F(FileCommandsTest, ACancelledDialogChangesNothing) {
  const std::string path = Write("a.kirv", KirvFile());
  Open(path);
  const std::string before = ReadBytes(path);
  s().panel.t = 12;
  messages.clear();

  Open();
  SaveAs();
  s().run.currentFile = "New File";
  Save();

  EXPECT_EQ(requests.size(), 4u);
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(s().panel.t, 12);
  EXPECT_EQ(Caption(), "Kiravel: " + Q(path));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(StoredRecentFiles(), Paths({path, "", "", ""}));
}

// ------------------------------------------------------------ the dialog itself

// Answers the next modal file dialog as a user would: picks filter entry
// `entry` (from 1) and a name and accepts, or cancels for an empty name.
void AnswerModalFileDialog(int entry, const QString& path, QStringList* shownFilters) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    *shownFilters = dialog->nameFilters();
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectNameFilter(shownFilters->at(entry - 1));
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// The open dialog of the file commands: the entries' names end in a blank,
// which the dialog tidies away; the chosen entry must still come back.
TEST(FileDialogTest, TheChosenFilterEntryComesBackCountedFromOne) {
  testing::TestApplication();
  QTemporaryDir dir;
  platform::FileDialogRequest request;
  request.initialDir = dir.path();
  request.fileName = "*.kirv";
  request.defaultSuffix = "kirv";
  request.filters = {{"Kiravel", "*.kirv"}, {"Huxtane ", "*.huxt"}, {"Zemli ", "*.zemli"}};

  for (int entry : {1, 2, 3}) {
    SCOPED_TRACE(entry);
    const QString path = dir.filePath(QStringLiteral("case%1.old").arg(entry));
    QStringList shown;
    AnswerModalFileDialog(entry, path, &shown);
    const platform::FileDialogResult result = platform::ShowFileDialog(nullptr, request);

    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].startsWith("Kiravel") && shown[0].endsWith("(*.kirv)"));
    EXPECT_TRUE(shown[1].startsWith("Huxtane") && shown[1].endsWith("(*.huxt)"));
    EXPECT_TRUE(shown[2].startsWith("Zemli") && shown[2].endsWith("(*.zemli)"));
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(result.filterIndex, entry);
  }
}

TEST(FileDialogTest, ACancelRaisesDialogCancelled) {
  testing::TestApplication();
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.filters = {{"*.kirv", "*.kirv"}};
  QStringList shown;

  AnswerModalFileDialog(1, QString(), &shown);
  try {
    platform::ShowFileDialog(nullptr, request);
    ADD_FAILURE() << "no error raised";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::DialogCancelled);
  }
  EXPECT_EQ(shown.size(), 1);
}

TEST(FileDialogTest, TheDatabaseOpenDialogIsThePlatformsDialogWithOneEntry) {
  testing::TestApplication();
  std::vector<platform::FileDialogRequest> seen;
  QString answer = "/cases/deck.kirvi";
  const platform::FileDialogHook previous =
      platform::SetFileDialogHook([&](const platform::FileDialogRequest& request) {
        seen.push_back(request);
        return platform::FileDialogResult{answer, 1};
      });

  EXPECT_EQ(shell::ShowBatchOpenDialog(nullptr, {"/cases", "*.kirvi", "kirvi", "*.kirvi"}), answer);
  answer.clear();
  EXPECT_THROW(shell::ShowBatchOpenDialog(nullptr, {"/cases", "*.kirvi", "kirvi", "*.kirvi"}), platform::RunError);
  platform::SetFileDialogHook(previous);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].mode, platform::FileDialogMode::Open);
  EXPECT_EQ(seen[0].initialDir, "/cases");
  EXPECT_EQ(seen[0].fileName, "*.kirvi");
  EXPECT_EQ(seen[0].defaultSuffix, "kirvi");
  ASSERT_EQ(seen[0].filters.size(), 1u);
  EXPECT_EQ(seen[0].filters[0].pattern, "*.kirvi");
}

}  // namespace
}  // namespace kiravel
