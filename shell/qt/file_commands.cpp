#include "shell/qt/file_commands.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <exception>
#include <string>
#include <vector>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/recent_files.h"

namespace shell {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

void Warn(CaseFileProgram& p, const QString& text) {
  platform::ShowMessage(p.window(), text, platform::MessageStyle::Exclamation);
}

// Reads the program's own file; the current file is the path as the case keeps it.
void ReadCaseFile(CaseFileProgram& p, const std::string& path) {
  p.Read(1, FileSystemPath(path));
  p.currentFile() = path;
  p.CaseMatchesFile();
}

// Writes the case to path and hands back the name written (an older
// extension replaced), also when the write fails.
void WriteCaseFile(CaseFileProgram& p, std::string& path) {
  std::string written = FileSystemPath(path);
  try {
    p.Write(written);
  } catch (...) {
    path = TextPath(written);
    throw;
  }
  path = TextPath(written);
  p.currentFile() = path;
  p.CaseMatchesFile();
}

// The folder of a chosen file, without a trailing separator.
std::string FolderOf(const std::string& path) {
  return platform::ToCp1252(QFileInfo(Text(path)).absolutePath());
}

platform::FileDialogRequest SaveRequest(const CaseFileProgram& p, bool overwritePrompt, const std::string& initialDir) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.initialDir = Text(initialDir);
  const QString pattern = Text("*." + p.extension());
  request.fileName = pattern;
  request.defaultSuffix = Text(p.extension());
  request.filters = {{pattern, pattern}};
  request.overwritePrompt = overwritePrompt;
  return request;
}

// A read or an import failed, or its case could not be set up: the message,
// and nothing else changes.
void ReportReadFailure(CaseFileProgram& p, const QString& name, bool notFound) {
  Warn(p, (notFound ? "can't find file - " : "Error in input file") + name);
}

// Shows a case that has been read and set up, then calculates it. The set-up
// was tried by the read, so a failure here is the calculation's: it is shown
// as the window shows a run-time error, and the calculation still runs and
// shows its own result or failure.
void ShowAndRecalculate(CaseFileProgram& p) {
  try {
    p.ShowCaseRead();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(p.window(), e);
  }
  p.Recalculate();
}

// Only a name under which nothing exists is a file not found; a file that
// exists but cannot be read (no permission, a folder) is an error in the input
// file, after which Save cannot write over it unasked.
bool IsNotFound(const std::string& path) { return !QFileInfo::exists(Text(path)); }

}  // namespace

std::string FileSystemPath(const std::string& path) { return platform::ToFileSystemPath(Text(path)); }

std::string TextPath(const std::string& fileSystemPath) {
  return platform::ToCp1252(platform::FromFileSystemPath(fileSystemPath));
}

void SetCaption(CaseFileProgram& p, const std::string& file) {
  p.window()->setWindowTitle(Text(p.captionPrefix() + file));
}

void ShowCantSaveFile(QWidget* owner, const QString& name, const std::exception& cause) {
  // A write failure names the file by its file-system path.
  platform::ShowMessage(owner, "can't save file - " + name + "\n" + platform::FromFileSystemPath(cause.what()),
                        platform::MessageStyle::Exclamation);
}

void FileOpen(CaseFileProgram& p) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.initialDir = Text(p.lastDir());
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
  const std::string path = platform::ToCp1252(chosen.path);

  // The current file and the caption change only once the file has been read
  // and its case set up: after a failure, Save writes where the caption says.
  const bool sameFile = path == p.currentFile();
  try {
    if (chosen.filterIndex > 1) {
      p.Read(chosen.filterIndex, FileSystemPath(path));
      p.currentFile() = path;  // as the user chose it, not by its file-system bytes
      p.CaseMatchesFile();
    } else {
      ReadCaseFile(p, path);
    }
  } catch (const std::exception&) {
    ReportReadFailure(p, chosen.path, IsNotFound(path));
    return;
  }
  SetCaption(p, path);
  // An import leaves the recent-files list alone.
  if (chosen.filterIndex == 1 && !sameFile) {
    p.recentFiles().Opened(path);
    p.LoadRecentFiles();
  }
  p.lastDir() = FolderOf(path);
  ShowAndRecalculate(p);
}

void FileOpenRecent(CaseFileProgram& p, int k, const QAction& entry) {
  if (k < 1 || k > RecentFiles::kEntries) return;
  if (!entry.isVisible()) return;  // still a placeholder, no file behind it
  // The caption is the entry number, a point and a blank, then the path.
  const QString name = entry.text().mid(3);
  const std::string path = platform::ToCp1252(name);

  if (path != p.currentFile()) {
    p.recentFiles().Chosen(path, k);
    p.LoadRecentFiles();
  }
  try {
    ReadCaseFile(p, path);  // the current file once it has been read
  } catch (const std::exception&) {
    ReportReadFailure(p, name, IsNotFound(path));
    return;
  }
  SetCaption(p, path);
  p.lastDir() = FolderOf(path);
  ShowAndRecalculate(p);
}

void FileSave(CaseFileProgram& p) {
  p.TakeProjectTexts();

  // A batch row is never written over the file it did not come from unasked.
  if (p.currentFile() != kNewFile && !p.IsBatchFile(p.currentFile()) && !p.CaseFromBatch()) {
    // The case's own file, written without a dialog; an older extension
    // becomes .kirv, so an imported case is written beside its old file.
    std::string path = p.currentFile();
    try {
      WriteCaseFile(p, path);
      SetCaption(p, path);
    } catch (const std::exception& e) {
      // Every failed write is reported: the case was not saved.
      ShowCantSaveFile(p.window(), Text(path), e);
    }
    return;
  }

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(p.window(), SaveRequest(p, p.saveAsksBeforeReplacing(), p.lastDir()));
  } catch (const platform::RunError&) {
    return;
  }
  std::string path = platform::ToCp1252(chosen.path);
  try {
    WriteCaseFile(p, path);
  } catch (const std::exception& e) {
    ShowCantSaveFile(p.window(), chosen.path, e);
    return;
  }
  SetCaption(p, path);
  p.lastDir() = FolderOf(path);
  p.recentFiles().Saved(path);
  p.LoadRecentFiles();
}

void FileSaveAs(CaseFileProgram& p) {
  p.TakeProjectTexts();

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(p.window(), SaveRequest(p, true, p.lastDir()));
  } catch (const platform::RunError&) {
    return;
  }
  const std::string name = platform::ToCp1252(chosen.path);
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
  SetCaption(p, path);
  p.lastDir() = FolderOf(path);
  if (!sameFile) {
    p.recentFiles().Saved(p.currentFile());
    p.LoadRecentFiles();
  }
}

}  // namespace shell
