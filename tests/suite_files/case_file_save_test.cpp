// File > Save and Save As of the four check programs where the case file
// cannot be written: the box names the file and, on a line of its own, why.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel_app/programs_test.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "solvane/app/girder_main_window.h"
#include "ulmeno/app/main_window.h"

namespace {

// One check program as the parameterised suite sees it: how to start it on a folder, and how to
// reach its current-file string and its Save and Save As actions through a plain QMainWindow. Each
// test body is then written once for all four programs.
struct SaveProgram {
  const char* name;
  const char* extension;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<std::string&(QMainWindow&)> currentFile;
  std::function<QAction*(QMainWindow&)> save;
  std::function<QAction*(QMainWindow&)> saveAs;
};

// gtest prints a parameter with this, so a failure names the program rather than dumping the
// struct's bytes.
void PrintTo(const SaveProgram& program, std::ostream* out) { *out << program.name; }

// Each lambda casts the QMainWindow back to Window. That is valid only because start built a
// Window. currentFile returns a reference, so a test can set the name that the next Save uses.
template <typename Window>
SaveProgram Program(const char* name, const char* extension, std::unique_ptr<Window> (*start)(const QString&)) {
  return {name,
          extension,
          [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); },
          [](QMainWindow& w) -> std::string& { return static_cast<Window&>(w).state().run.currentFile; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnusave; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnusaveas; }};
}

// folder, which the tests start each program on, comes from ProgramsTest.
class CaseFileSave : public kiravel::testing::ProgramsTest<SaveProgram> {
 protected:
  platform::MessageLog startMessages;  // no start-up batch: "Error in databasefile"
};

// A failed save said "can't save file - " and the path alone, whatever the cause.
TEST_P(CaseFileSave, ABoxNamesTheFileAndWhyItCouldNotBeWritten) {
  const SaveProgram& program = GetParam();
  const std::unique_ptr<QMainWindow> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  QTemporaryDir scratch;
  // A plain file named "file", so that "file/case.ext" runs through something that is not a
  // folder.
  std::ofstream(scratch.filePath("file").toStdString()) << "a file, no folder";
  // A folder whose name carries the program's extension, so saving onto that name meets a folder
  // rather than a missing path.
  std::filesystem::create_directory(scratch.filePath(QString("folder.") + program.extension).toStdString());

  enum class Command { SaveNewCase, SaveToItsFile, SaveAs };
  struct Place {
    const char* name;
    QString file;  // in scratch
    QString cause;
  };
  const QString ext = program.extension;
  const Place places[] = {
      {"a folder that does not exist", "gone/case." + ext, "Path not found: "},
      {"a folder that is a file", "file/case." + ext, "Path not found: "},
      {"a name that is a folder", "folder." + ext, "Is a folder: "},
  };
  // Three commands times three places gives nine saves per program. Whether the current file is
  // "New File" or path itself, the save ends at path, because the hook answers every dialog with
  // it.
  for (const Command command : {Command::SaveNewCase, Command::SaveToItsFile, Command::SaveAs}) {
    for (const Place& place : places) {
      // The command appears as its enum position: 0 is a new case, 1 its own file, 2 Save As.
      SCOPED_TRACE(std::string(place.name) + ", command " + std::to_string(static_cast<int>(command)));
      const QString path = scratch.filePath(place.file);
      program.currentFile(*window) = command == Command::SaveToItsFile ? path.toStdString() : "New File";
      // The previous hook is put back straight after the trigger, as no EXPECT in between returns
      // early. Later iterations and other tests then see the earlier hook.
      const platform::FileDialogHook previous = platform::SetFileDialogHook(
          [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
      // A log made inside the loop holds only this save's boxes. Joined with " | ", a second box
      // would show up in the compared string and fail it.
      platform::MessageLog messages;
      (command == Command::SaveAs ? program.saveAs : program.save)(*window)->trigger();
      platform::SetFileDialogHook(previous);
      // One box.
      EXPECT_EQ(messages.texts().join(" | ").toStdString(),
                ("can't save file - " + path + "\n" + place.cause + path).toStdString());
    }
  }
}

// The temporary file of a save that was killed stayed beside the case file
// for good; the next save into the name removes it.
TEST_P(CaseFileSave, SaveRemovesWhatAKilledSaveLeft) {
  const SaveProgram& program = GetParam();
  const std::unique_ptr<QMainWindow> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  QTemporaryDir scratch;
  const QString path = scratch.filePath(QString("case.") + program.extension);
  // A leftover named as a killed save leaves it: the case path, then ".~tmp" and digits.
  const std::string leftover = path.toStdString() + ".~tmp0123456789";
  std::ofstream(leftover) << "cut";
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
  platform::MessageLog messages;
  // Save As writes path through the hook. The test then wants no box, the case file written, and
  // the leftover gone.
  program.saveAs(*window)->trigger();
  platform::SetFileDialogHook(previous);
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(std::filesystem::exists(path.toStdString()));
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

// The name generator uses program.name, so each instance is reported under the program it ran.
INSTANTIATE_TEST_SUITE_P(Programs, CaseFileSave,
                         ::testing::Values(Program("kiravel", "kirv", &kiravel::StartPanelProgram),
                                           Program("solvane", "solv", &solvane::StartGirderProgram),
                                           Program("ulmeno", "ulmo", &ulmeno::StartPlateProgram),
                                           Program("feskari", "fesk", &feskari::StartOutstandProgram)),
                         [](const ::testing::TestParamInfo<SaveProgram>& program) { return std::string(program.param.name); });

}  // namespace
