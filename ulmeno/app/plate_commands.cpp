// The commands of the main window's menus: New, Open (with the imports of the
// older files), Save, Save As, the recent files, the batch database window,
// the documents.

#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <exception>
#include <string>

#include "platform/qt/codepage.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/about_window.h"
#include "shell/qt/program_window.h"
#include "platform/qt/painter_canvas.h"
#include "shell/qt/print_driver.h"
#include "ulmeno/app/main_window.h"

#include "shell/qt/shell_open.h"
#include "ulmeno/report/plate_report.h"
#include "ulmeno/app/plate_database_window.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_file.h"

namespace ulmeno {
namespace {

const std::string kNewFile = "New File";
const QString kProductWord = "Ulmeno";
const std::string kCaptionPrefix = "ULMENO: ";

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { UlmenoEntry = 1, RavostEntry = 2, JundraEntry = 3 };

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

using shell::FileSystemPath;
using shell::FolderOf;

}  // namespace

void ulmeno::FileNew() {
  NewPlateFileDefaults(state_);
  RefreshPlateMainForm();
  Recalculate();
}

void ulmeno::ReadCaseFile(const std::string& path, int kind) {
  // The readers change the case only once the whole file has been read.
  const std::string fsPath = FileSystemPath(path);
  switch (kind) {
    case RavostEntry: ImportRavostFile(state_, fsPath); break;
    case JundraEntry: ImportJundraFile(state_, fsPath); break;
    default: ReadPlateFile(state_, fsPath); break;
  }
  state_.run.currentFile = path;
  state_.run.caseFromBatch = false;
  ShowCaption(kCaptionPrefix + path);
}

void ulmeno::FileOpen() {
  if (!shell::OpenCaseFile(
          this, state_.run.lastDir, state_.run.currentFile, "ulmo", {{"ULMENO ver 1.0", "*.ulmo"}, {"RAVOST ver 5.0", "*.ravo"}, {"JUNDRA ver 1.2", "*.jund"}},
          [this](const std::string& path, int kind) { ReadCaseFile(path, kind); },
          [this](const std::string& path) {
            recentFiles_.Opened(path);
            LoadRecentFiles();
          })) {
    return;
  }
  Recalculate();
  RefreshPlateMainForm();
}

bool ulmeno::SaveCase(std::string path) {
  if (!shell::SaveCaseFile(this, path, [this](std::string& written) { SavePlateFile(state_, written); })) {
    return false;
  }
  state_.run.currentFile = path;
  state_.run.caseFromBatch = false;
  ShowCaption(kCaptionPrefix + path);
  return true;
}

void ulmeno::FileSave() {
  state_.plate.ident = platform::ToCp1252(iident->text());
  state_.plate.proj = platform::ToCp1252(iproj->text());
  // A batch row is never written over the file it did not come from unasked.
  if (state_.run.currentFile != kNewFile && !state_.run.caseFromBatch) {
    SaveCase(state_.run.currentFile);
    return;
  }
  FileSaveAs();
}

void ulmeno::FileSaveAs() {
  state_.plate.ident = platform::ToCp1252(iident->text());
  state_.plate.proj = platform::ToCp1252(iproj->text());
  std::string path;
  try {
    path = shell::AskCaseFileToSave(this, state_.run.lastDir, "ulmo");
  } catch (const std::exception&) {
    return;  // cancelled
  }
  const bool wasCurrent = path == state_.run.currentFile;
  if (!SaveCase(path)) return;
  state_.run.lastDir = FolderOf(state_.run.currentFile);
  if (!wasCurrent) {
    recentFiles_.Saved(state_.run.currentFile);
    LoadRecentFiles();
  }
}

void ulmeno::RecentFile(int n) {
  const std::optional<std::string>& entry = recentFiles_.entry(n);
  if (!entry) return;
  const std::string path = *entry;
  try {
    if (path != state_.run.currentFile) {
      recentFiles_.Chosen(path, n);
      LoadRecentFiles();
    }
    ReadCaseFile(path, UlmenoEntry);
    state_.run.lastDir = FolderOf(path);
  } catch (const std::exception& e) {
    shell::ShowCaseFileError(this, e, path);
    return;
  }
  Recalculate();
  RefreshPlateMainForm();
}

void ulmeno::OpenDatabase() {
  ShowPlateDatabaseWindow(state_, batch_, this, [this](const std::exception& e) { ShowCalcError(e); });
}

void ulmeno::OpenDocument(const QString& fileName) {
  // A missing manual, or one the desktop cannot open, is reported.
  shell::OpenProgramFile(this, Text(state_.run.appPath) + "/Documentation/" + fileName);
}

void ulmeno::FilePrint() {
  shell::PrintReportCopies(this, [this](shell::ReportPage& page) {
    PrintPlateReport(state_, page.canvas, page.printableWidthTwips, page.printableHeightTwips,
                     shell::CurrentReportTime());
  });
}

shell::HelpSettings ulmeno::Help() const {
  // The help of the program folder, whatever the current directory.
  return {shell::HelpFolder(Text(state_.run.appPath), kProductWord), "Ulmeno Help"};
}

void ulmeno::HelpContents() { shell::ShowHelpContents(this, Help()); }

void ulmeno::HelpSearch() { shell::ShowHelpSearch(this, Help()); }

void ulmeno::About() { shell::ShowPlateAbout(this, kProductWord, state_.run.brandColour, Help().folder); }

}  // namespace ulmeno
