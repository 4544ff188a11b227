// The commands of the main window's menus: New, Open (with the imports of the
// older files), Save, Save As, the recent files, Print, the help, the theory
// manual and About.

#include <QLineEdit>
#include <exception>
#include <string>

#include "feskari/app/main_window.h"
#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_file.h"
#include "feskari/report/outstand_report.h"
#include "platform/qt/codepage.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/run_error.h"
#include "shell/qt/about_window.h"
#include "shell/qt/print_driver.h"
#include "shell/qt/program_window.h"
#include "shell/qt/shell_open.h"

namespace feskari {
namespace {

const QString kProductWord = "Feskari";
const std::string kNewFile = "New File";
const std::string kCaptionPrefix = "FESKARI: ";

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { FeskariEntry = 1, TovalkEntry = 2, BresimEntry = 3 };

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

using shell::FileSystemPath;
using shell::FolderOf;

}  // namespace

void feskari::FileNew() {
  // The caption keeps the name of the file shown before.
  NewOutstandFileDefaults(state_);
  RefreshOutstandMainForm();
  Recalculate();
}

void feskari::ReadCaseFile(const std::string& path, int kind) {
  // The readers change the case only once the whole file has been read.
  const std::string fsPath = FileSystemPath(path);
  switch (kind) {
    case TovalkEntry: ImportTovalkFile(state_, fsPath); break;
    case BresimEntry: ImportBresimFile(state_, fsPath); break;
    default: ReadOutstandFile(state_, fsPath); break;
  }
  state_.run.currentFile = path;
  ShowCaption(kCaptionPrefix + path);
}

void feskari::FileOpen() {
  if (!shell::OpenCaseFile(
          this, state_.run.lastDir, state_.run.currentFile, "fesk", {{"FESKARI ver 1.0", "*.fesk"}, {"TOVALK ver 5.0", "*.tova"}, {"BRESIM ver 1.2", "*.bres"}},
          [this](const std::string& path, int kind) { ReadCaseFile(path, kind); },
          [this](const std::string& path) {
            recentFiles_.Opened(path);
            LoadRecentFiles();
          })) {
    return;
  }
  // This program shows the case before it recalculates.
  RefreshOutstandMainForm();
  Recalculate();
}

bool feskari::SaveCase(std::string path) {
  if (!shell::SaveCaseFile(this, path, [this](std::string& written) { SaveOutstandFile(state_, written); })) {
    return false;
  }
  state_.run.currentFile = path;
  ShowCaption(kCaptionPrefix + path);
  return true;
}

void feskari::TakeNames() {
  state_.plate.ident = platform::ToCp1252(iident->text());
  state_.plate.proj = platform::ToCp1252(iproj->text());
}

void feskari::FileSave() {
  TakeNames();
  if (state_.run.currentFile != kNewFile) {
    SaveCase(state_.run.currentFile);
    return;
  }
  std::string path;
  try {
    path = shell::AskCaseFileToSave(this, std::string(), "fesk");
  } catch (const std::exception&) {
    return;  // cancelled
  }
  if (!SaveCase(path)) return;
  state_.run.lastDir = FolderOf(state_.run.currentFile);
  recentFiles_.Saved(state_.run.currentFile);
  LoadRecentFiles();
}

void feskari::FileSaveAs() {
  TakeNames();
  std::string path;
  try {
    path = shell::AskCaseFileToSave(this, state_.run.lastDir, "fesk");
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

void feskari::RecentFile(int n) {
  const std::optional<std::string>& entry = recentFiles_.entry(n);
  if (!entry) return;
  const std::string path = *entry;
  try {
    // The entry moves first even when its file cannot be read.
    if (path != state_.run.currentFile) {
      recentFiles_.Chosen(path, n);
      LoadRecentFiles();
    }
    ReadCaseFile(path, FeskariEntry);
    state_.run.lastDir = FolderOf(path);
  } catch (const std::exception& e) {
    shell::ShowCaseFileError(this, e, path);
    return;
  }
  RefreshOutstandMainForm();
  Recalculate();
}

void feskari::FilePrint() {
  shell::PrintReportCopies(this, [this](shell::ReportPage& page) {
    PrintOutstandReport(state_, page.canvas, page.printableWidthTwips, page.printableHeightTwips,
                        shell::CurrentReportTime());
  });
}

shell::HelpSettings feskari::Help() const {
  // The help of the program folder, whatever the current directory.
  return {shell::HelpFolder(Text(state_.run.appPath), kProductWord), "Feskari Help"};
}

void feskari::HelpContents() { shell::ShowHelpContents(this, Help()); }

void feskari::HelpSearch() { shell::ShowHelpSearch(this, Help()); }

void feskari::TheoryManual() {
  // A missing manual is told with its path.
  shell::OpenProgramFile(this, Text(state_.run.appPath) + "/Documentation/FESKARI Theory Manual.pdf");
}

void feskari::About() { shell::ShowPlateAbout(this, kProductWord, state_.run.brandColour, Help().folder); }

}  // namespace feskari
