#include "shell/qt/file_commands.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/case_names.h"
#include "shell/qt/recent_files.h"

namespace shell {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }
QString Name(const std::string& fileSystemPath) { return platform::FromFileSystemPath(fileSystemPath); }

void Warn(CaseFileProgram& p, const QString& text) {
  platform::ShowMessage(p.window(), text, platform::MessageStyle::Exclamation);
}

// Reads the program's own file or imports an older one (filter entry); the
// current file is then the path read.
void ReadCaseFile(CaseFileProgram& p, int entry, const std::string& path) {
  p.Read(entry, path);
  p.ForgetCaseBefore();
  p.currentFile() = path;
  p.CaseMatchesFile();
}

// Writes the case to path and hands back the name written (an older
// extension replaced), also when the write fails.
void WriteCaseFile(CaseFileProgram& p, std::string& path) {
  p.Write(path);
  p.currentFile() = path;
  p.CaseMatchesFile();
}

// A case that no file can hold is told, and nothing is saved: no dialog, no
// file, the current file and the caption as they were.
bool RefusedAsNoFileHoldsIt(CaseFileProgram& p) {
  const std::string why = p.WhyNoFileHoldsTheCase();
  if (why.empty()) return false;
  Warn(p, Text(why));
  return true;
}

// A case written: the caption names its file, then one box names the
// letters the file holds as "?", one what of the case the file leaves out.
void ShowSaved(CaseFileProgram& p, const std::string& path) {
  SetCaption(p, path);
  TellLettersLost(p.window(), p.projectBoxTexts(), NamesGoTo::File);
  if (const std::string leftOut = p.WhatTheFileLeavesOut(); !leftOut.empty()) Warn(p, Text(leftOut));
}

platform::FileDialogRequest SaveRequest(const CaseFileProgram& p, bool overwritePrompt, const std::string& initialDir) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.initialDir = Name(initialDir);
  const QString pattern = Text("*." + p.extension());
  request.fileName = pattern;
  request.defaultSuffix = Text(p.extension());
  request.filters = {{pattern, pattern}};
  request.overwritePrompt = overwritePrompt;
  return request;
}

// A read or an import failed: the message, and nothing else changes. A
// missing file is named; any other failure is told with its cause on a line
// of its own, as the reader names it ("Material row -3 out of range 0 to 17").
void ReportReadFailure(CaseFileProgram& p, const std::string& path, const std::exception& cause) {
  if (IsNotFound(path)) {
    Warn(p, "can't find file - " + Name(path));
    return;
  }
  Warn(p, "Error in input file" + Name(path) + "\n" + platform::FromMessageBytes(cause.what()));
}

// Shows a case that has been read, then calculates it. A case that reads but
// cannot be set up or calculated still opens: the calculation runs the same
// set-up and shows its failure as its result, so only a failure of the
// window's own steps is shown here.
void ShowAndRecalculate(CaseFileProgram& p) {
  try {
    p.ShowCaseRead();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(p.window(), e);
  }
  p.Recalculate();
}

}  // namespace

// Only a name under which nothing exists is a file not found; a file that
// exists but cannot be read (no permission, a folder) is an error in the input
// file, after which Save cannot write over it unasked.
bool IsNotFound(const std::string& fileSystemPath) {
  struct stat info {};
  return ::stat(fileSystemPath.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

int EntryOfChosenFile(const platform::FileDialogResult& chosen, const std::vector<platform::FileFilterEntry>& filters) {
  const QString name = QFileInfo(chosen.path).fileName();
  for (size_t k = 0; k < filters.size(); ++k) {
    const QString pattern = filters[k].pattern;  // "*.huxt"
    if (pattern.startsWith("*.") && name.endsWith(pattern.mid(1), Qt::CaseInsensitive)) {
      return static_cast<int>(k) + 1;
    }
  }
  return chosen.filterIndex;
}

void SetCaption(CaseFileProgram& p, const std::string& file) {
  p.window()->setWindowTitle(Text(p.captionPrefix()) + Name(file));
}

void ShowCantSaveFile(QWidget* owner, const QString& name, const std::exception& cause) {
  // A write failure names the file by its file-system path.
  platform::ShowMessage(owner, "can't save file - " + name + "\n" + platform::FromMessageBytes(cause.what()),
                        platform::MessageStyle::Exclamation);
}

void FileOpen(CaseFileProgram& p) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.initialDir = Name(p.lastDir());
  request.fileName = Text("*." + p.extension());
  request.defaultSuffix = Text(p.extension());
  request.filters = p.openFilters();
  request.filterIndex = 1;

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(p.window(), request);
  } catch (const platform::RunError&) {
    return;  // cancelled: nothing changes
  }
  const std::string path = platform::ToFileSystemPath(chosen.path);
  const int entry = EntryOfChosenFile(chosen, request.filters);

  // The current file and the caption change only once the file has been
  // read: after a failure, Save writes where the caption says.
  const bool sameFile = path == p.currentFile();
  try {
    ReadCaseFile(p, entry, path);
  } catch (const std::exception& e) {
    ReportReadFailure(p, path, e);
    return;
  }
  SetCaption(p, path);
  // An import leaves the recent-files list alone.
  if (entry == 1 && !sameFile) {
    p.recentFiles().Opened(path);
    p.LoadRecentFiles();
  }
  p.lastDir() = FolderOf(path);
  ShowAndRecalculate(p);
}

void FileOpenRecent(CaseFileProgram& p, int k, const QAction& entry) {
  if (k < 1 || k > RecentFiles::kEntries) return;
  if (!entry.isVisible()) return;  // still a placeholder, no file behind it
  const std::optional<std::string>& recent = p.recentFiles().entry(k);
  if (!recent) return;
  const std::string path = *recent;

  if (path != p.currentFile()) {
    p.recentFiles().Chosen(path, k);
    p.LoadRecentFiles();
  }
  try {
    ReadCaseFile(p, 1, path);  // the current file once it has been read
  } catch (const std::exception& e) {
    ReportReadFailure(p, path, e);
    return;
  }
  SetCaption(p, path);
  p.lastDir() = FolderOf(path);
  ShowAndRecalculate(p);
}

void FileSave(CaseFileProgram& p) {
  p.TakeProjectTexts();
  if (RefusedAsNoFileHoldsIt(p)) return;

  // A batch row is never written over the file it did not come from unasked.
  if (p.currentFile() != kNewFile && !p.IsBatchFile(p.currentFile()) && !p.CaseFromBatch()) {
    // The case's own file, written without a dialog; an older extension
    // becomes .kirv, so an imported case is written beside its old file.
    std::string path = p.currentFile();
    try {
      WriteCaseFile(p, path);
    } catch (const std::exception& e) {
      // Every failed write is reported: the case was not saved.
      ShowCantSaveFile(p.window(), Name(path), e);
      return;
    }
    ShowSaved(p, path);
    return;
  }

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(p.window(), SaveRequest(p, p.saveAsksBeforeReplacing(), p.lastDir()));
  } catch (const platform::RunError&) {
    return;
  }
  std::string path = platform::ToFileSystemPath(chosen.path);
  try {
    WriteCaseFile(p, path);
  } catch (const std::exception& e) {
    ShowCantSaveFile(p.window(), chosen.path, e);
    return;
  }
  p.lastDir() = FolderOf(path);
  p.recentFiles().Saved(path);
  p.LoadRecentFiles();
  ShowSaved(p, path);
}

void FileSaveAs(CaseFileProgram& p) {
  p.TakeProjectTexts();
  if (RefusedAsNoFileHoldsIt(p)) return;

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(p.window(), SaveRequest(p, true, p.lastDir()));
  } catch (const platform::RunError&) {
    return;
  }
  const std::string name = platform::ToFileSystemPath(chosen.path);
  const bool sameFile = name == p.currentFile();
  // A failed write leaves the chosen name as the current file.
  p.currentFile() = name;
  std::string path = name;
  try {
    WriteCaseFile(p, path);  // the current file becomes the name as written
  } catch (const std::exception& e) {
    ShowCantSaveFile(p.window(), chosen.path, e);
    return;
  }
  p.lastDir() = FolderOf(path);
  if (!sameFile) {
    p.recentFiles().Saved(p.currentFile());
    p.LoadRecentFiles();
  }
  ShowSaved(p, path);
}

}  // namespace shell
