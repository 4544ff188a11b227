// File and folder names are the file system's own from the dialog to the open
// call and back into the caption and the recent-file list: a program folder
// ".../café Ж/" made every check program stop at start with "File not found:
// .../DNVmat.dat", and Save As "dekk_Ω.ulmo" wrote "dekk_?.ulmo", which a
// later Save As "dekk_Ж.ulmo" of another case silently overwrote. Beside the
// names: the case-file readers of all four programs skip a leading UTF-8
// byte-order mark, and a file typed with another entry's extension while the
// open dialog's first entry is selected is read as what it is.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/text_file.h"
#include "solvane/app/girder_main_window.h"
#include "ulmeno/app/main_window.h"

namespace {

// What the tests reach of one program's window.
struct NamesProgram {
  const char* name;
  const char* extension;      // its own case files
  const char* olderFile;      // a file of the first older format it imports
  const char* startUpBatch;   // "dummy.kirvi"; empty for a program without one
  const char* startUpResult;  // "dummy.kirvo"
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<std::string&(QMainWindow&)> currentFile;
  std::function<std::string&(QMainWindow&)> proj;
  std::function<bool(QMainWindow&)> tablesRead;
  std::function<QAction*(QMainWindow&)> open;
  std::function<QAction*(QMainWindow&)> saveAs;
  std::function<QAction*(QMainWindow&)> firstRecentEntry;
};

void PrintTo(const NamesProgram& program, std::ostream* out) { *out << program.name; }

template <typename Window>
NamesProgram Program(const char* name, const char* extension, const char* older, const char* batch, const char* result,
                     std::unique_ptr<Window> (*start)(const QString&),
                     std::string& (*proj)(Window&), bool (*tablesRead)(Window&)) {
  return {name,
          extension,
          older,
          batch,
          result,
          [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); },
          [](QMainWindow& w) -> std::string& { return static_cast<Window&>(w).state().run.currentFile; },
          [proj](QMainWindow& w) -> std::string& { return proj(static_cast<Window&>(w)); },
          [tablesRead](QMainWindow& w) { return tablesRead(static_cast<Window&>(w)); },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnuopen; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnusaveas; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnurecentfile[1]; }};
}

const NamesProgram kPrograms[] = {
    Program<kiravel::kiravel>(
        "kiravel", "kirv", SUITE_SOURCE_DIR "/tests/kiravel_engine/fixtures/panel_file/case.huxt", "dummy.kirvi", "dummy.kirvo", &kiravel::StartPanelProgram,
        +[](kiravel::kiravel& w) -> std::string& { return w.state().panel.proj; },
        +[](kiravel::kiravel& w) { return w.state().materials.matLast[0] > 0 && w.state().tables.lprofLast > 0; }),
    Program<solvane::GirderMainWindow>(
        "solvane", "solv", SUITE_SOURCE_DIR "/tests/fuzz/seeds/girder/case.wndl", "dummy.solvi", "dummy.solvo", &solvane::StartGirderProgram,
        +[](solvane::GirderMainWindow& w) -> std::string& { return w.state().girder.proj; },
        +[](solvane::GirderMainWindow& w) {
          return w.state().materials.matLast[0] > 0 && w.state().tables.lprofLast > 0;
        }),
    Program<ulmeno::ulmeno>("ulmeno", "ulmo", SUITE_SOURCE_DIR "/tests/ulmeno_engine/fixtures/plate_file/case.ravo", "dummy.ulmodi", "dummy.ulmodo", &ulmeno::StartPlateProgram,
                            +[](ulmeno::ulmeno& w) -> std::string& { return w.state().plate.proj; },
                            +[](ulmeno::ulmeno& w) { return w.state().materials.matLast > 0; }),
    Program<feskari::feskari>("feskari", "fesk", SUITE_SOURCE_DIR "/tests/feskari_engine/fixtures/case.tova", "", "", &feskari::StartOutstandProgram,
                              +[](feskari::feskari& w) -> std::string& { return w.state().plate.proj; },
                              +[](feskari::feskari& w) { return w.state().materials.matLast > 0; }),
};

// A program folder under a name of letters outside the code page, with the
// shipped tables and start-up batch files.
class UnicodeProgramFolder {
 public:
  explicit UnicodeProgramFolder(const QString& name) : path_(root_.filePath(name)) {
    QDir().mkpath(path_);
    for (const char* file : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat", "dummy.kirvi",
                             "dummy.solvi", "dummy.ulmodi"}) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + file, File(file));
    }
  }
  QString path() const { return path_; }
  QString File(const QString& name) const { return path_ + "/" + name; }

 private:
  QTemporaryDir root_;
  QString path_;
};

// The project box's text, which Save takes into the case.
void TypeProject(QMainWindow& window, const QString& text) {
  auto* box = window.findChild<QLineEdit*>("iproj");
  ASSERT_NE(box, nullptr);
  box->setText(text);
}

class FileNames : public ::testing::TestWithParam<NamesProgram> {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    previousHook = platform::SetFileDialogHook([this](const platform::FileDialogRequest&) { return answer; });
  }
  void TearDown() override { platform::SetFileDialogHook(previousHook); }

  // Starts the program on a folder of tables and saves a case with the
  // project name given to path.
  std::unique_ptr<QMainWindow> StartAndSave(const QString& project, const QString& path) {
    std::unique_ptr<QMainWindow> window = GetParam().start(tables.path());
    if (window == nullptr) return window;
    TypeProject(*window, project);
    answer = {path, 1};
    GetParam().saveAs(*window)->trigger();
    return window;
  }
  // File > Open of path with the dialog's entry selected, the case on screen
  // changed before; no box.
  void Open(QMainWindow& window, const QString& path, int entry) {
    GetParam().proj(window) = "changed";
    messages.clear();
    answer = {path, entry};
    GetParam().open(window)->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  }

  const UnicodeProgramFolder tables{"tables"};
  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  platform::FileDialogResult answer;
  platform::FileDialogHook previousHook;
};

TEST_P(FileNames, AProgramFolderOfAnyNameReadsItsTablesAndWritesItsStartUpResults) {
  const NamesProgram& program = GetParam();
  for (const QString& name : {QString("café Ж"), QString("Müller"), QString("Жук/Ω")}) {
    SCOPED_TRACE(name.toStdString());
    const UnicodeProgramFolder folder(name);
    messages.clear();
    const std::unique_ptr<QMainWindow> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(program.tablesRead(*window));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    if (*program.startUpResult != '\0') {
      EXPECT_TRUE(QFile::exists(folder.File(program.startUpResult))) << "no start-up result file";
    }
  }
}

TEST_P(FileNames, SaveAsWritesTheNameChosenAndOpensItAgain) {
  const NamesProgram& program = GetParam();
  const UnicodeProgramFolder folder("café Ж");
  const std::unique_ptr<QMainWindow> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  QTemporaryDir scratch;
  const QDir cases(scratch.filePath("Ø"));
  ASSERT_TRUE(QDir().mkpath(cases.path()));
  const QString ext = program.extension;
  const QString names[] = {"dekk_Ω." + ext, "dekk_Ж." + ext, "dekk_é." + ext};
  const auto project = [](int k) { return "case " + std::to_string(k); };  // tells the cases apart
  for (int k = 0; k < 3; ++k) {
    TypeProject(*window, QString::fromStdString(project(k)));
    answer = {cases.filePath(names[k]), 1};
    program.saveAs(*window)->trigger();
  }
  messages.clear();
  // Every name holds its own case: none was written under another name.
  QStringList written = cases.entryList({"*." + ext}, QDir::Files);
  written.sort();
  QStringList expected(std::begin(names), std::end(names));
  expected.sort();
  EXPECT_EQ(written, expected);
  for (int k = 0; k < 3; ++k) {
    answer = {cases.filePath(names[k]), 1};
    program.open(*window)->trigger();
    EXPECT_EQ(program.proj(*window), project(k)) << "File > Open of " << names[k].toStdString();
    EXPECT_EQ(window->windowTitle().section(": ", 1), cases.filePath(names[k]));
  }
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();

  // The recent-file list names the last file opened and opens it again.
  program.proj(*window) = "changed";
  program.currentFile(*window) = "New File";
  QAction* first = program.firstRecentEntry(*window);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->text().endsWith(names[2])) << first->text().toStdString();
  first->trigger();
  EXPECT_EQ(program.proj(*window), project(2));
  EXPECT_EQ(program.currentFile(*window), cases.filePath(names[2]).toStdString());
}

// A file that begins with a UTF-8 byte-order mark (as editors write one) was
// refused; the batch readers skipped it already.
TEST_P(FileNames, ACaseFileWithAByteOrderMarkOpens) {
  const NamesProgram& program = GetParam();
  QTemporaryDir cases;
  const QString plain = cases.filePath(QString("plain.") + program.extension);
  const std::unique_ptr<QMainWindow> window = StartAndSave("Marked", plain);
  ASSERT_NE(window, nullptr);
  const QString marked = cases.filePath(QString("marked.") + program.extension);
  {
    QFile file(marked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + QByteArray::fromStdString(platform::ReadFileBytes(plain.toStdString())));
  }
  Open(*window, marked, 1);
  EXPECT_EQ(program.proj(*window), "Marked");
  EXPECT_EQ(program.currentFile(*window), marked.toStdString());
}

// A .huxt name typed while "Kiravel (*.kirv)" was selected said "Error in
// input file" and the path: a name with another entry's extension is read
// by that entry's reader (any letter case), and one of the program's own
// extension by its own reader while an older format's entry is selected.
TEST_P(FileNames, AFileIsReadAsWhatItsExtensionSaysWhateverEntryIsSelected) {
  const NamesProgram& program = GetParam();
  QTemporaryDir cases;
  const QString own = cases.filePath(QString("own.") + program.extension);
  const std::unique_ptr<QMainWindow> window = StartAndSave("Own", own);
  ASSERT_NE(window, nullptr);
  Open(*window, own, 2);
  EXPECT_EQ(program.proj(*window), "Own");

  // An older program's file, its extension in capitals, under the own entry:
  // imported, not refused.
  const QString fixture = program.olderFile;
  const QString older = cases.filePath("older." + fixture.section('.', -1).toUpper());
  ASSERT_TRUE(QFile::copy(fixture, older)) << fixture.toStdString();
  Open(*window, older, 1);
  EXPECT_EQ(program.currentFile(*window), older.toStdString());
  EXPECT_NE(program.proj(*window), "changed");
}

INSTANTIATE_TEST_SUITE_P(Programs, FileNames, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<NamesProgram>& program) {
                           return std::string(program.param.name);
                         });

}  // namespace
