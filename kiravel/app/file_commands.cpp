#include "kiravel/app/file_commands.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "kiravel/app/batch_database.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_file.h"
#include "platform/qt/codepage.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

const std::string kNewFile = "New File";
const std::string kCaptionPrefix = "Kiravel: ";

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { KiravelEntry = 1, HuxtaneEntry = 2, ZemliEntry = 3 };

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

void SetCaption(kiravel& window, const std::string& file) {
  window.setWindowTitle(Text(kCaptionPrefix + file));
}

void Warn(kiravel& window, const QString& text) {
  platform::ShowMessage(&window, text, platform::MessageStyle::Exclamation);
}

// The case keeps a path as text in code page 1252 (the caption, the recent
// files, the report show it); the file system knows it by its own bytes.
std::string FileSystemPath(const std::string& path) { return platform::ToFileSystemPath(Text(path)); }
std::string TextPath(const std::string& fileSystemPath) {
  return platform::ToCp1252(platform::FromFileSystemPath(fileSystemPath));
}

// Reads a .kirv file; the current file is the path as the case keeps it.
void ReadCaseFile(PanelState& s, const std::string& path) {
  ReadPanelFile(s, FileSystemPath(path));
  s.run.currentFile = path;
}

// Writes the case to path and hands back the name written (an older
// extension replaced), also when the write fails.
void WriteCaseFile(PanelState& s, std::string& path) {
  std::string written = FileSystemPath(path);
  try {
    SavePanelFile(s, written);
  } catch (...) {
    path = TextPath(written);
    throw;
  }
  path = TextPath(written);
  s.run.currentFile = path;
}

// The folder of a chosen file, without a trailing separator.
std::string FolderOf(const std::string& path) {
  return platform::ToCp1252(QFileInfo(Text(path)).absolutePath());
}

// The open dialog's filter entries.
std::vector<platform::FileFilterEntry> OpenFilters() {
  return {{"Kiravel", "*.kirv"}, {"Huxtane ", "*.huxt"}, {"Zemli ", "*.zemli"}};
}

platform::FileDialogRequest SaveRequest(bool overwritePrompt, const std::string& initialDir) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.initialDir = Text(initialDir);
  request.fileName = "*.kirv";
  request.defaultSuffix = "kirv";
  request.filters = {{"*.kirv", "*.kirv"}};
  request.overwritePrompt = overwritePrompt;
  return request;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[text.size() - suffix.size() + i]);
    const auto b = static_cast<unsigned char>(suffix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

// A batch input or result file: the database window's current file, its
// result file, or any file with a batch extension. An input file is never
// written over one of these without the user choosing it in a dialog.
bool IsBatchFile(const std::string& path, const BatchDatabase& db) {
  if (EndsWithNoCase(path, ".kirvi") || EndsWithNoCase(path, ".kirvo")) return true;
  return !db.dbFile.empty() && (path == db.dbFile || path == BatchResultFileName(db.dbFile));
}

// Runs a step of a command whose failure is not the file's: a run-time error
// is shown as the window shows it and the window goes on.
template <typename Work>
void Trapped(kiravel& window, Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(&window, e);
  }
}

// Recalculates after a command and lists the results (or the failure).
void Recalculate(kiravel& window) { window.Recalculate(); }

// Shows the case in the window and lists its results.
void RefreshAndRecalculate(kiravel& window) {
  Trapped(window, [&] { window.RefreshMainForm(); });
  Recalculate(window);
}

// After a read or an import: yield strengths and the current stiffener for
// the case read, then the window shows it. The refresh recalculates only for
// the controls that it changes, so the command recalculates as well; without
// that the result list could still show the former case.
void ShowCaseRead(kiravel& window) {
  PanelState& s = window.state();
  // The dialogs go without their closing checks: their boxes still show the
  // former case.
  window.UnloadStiffenerDialogs();
  LookUpFyp(s, s.panel.fypMatIndex);
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFys(s, s.panel.fysMatIndex);
  window.RefreshMainForm();
}

// A read or an import failed: a missing file changes nothing more; any other
// failure returns the case to the New-file defaults.
void ReportReadFailure(kiravel& window, const QString& name, bool notFound) {
  if (notFound) {
    Warn(window, "can't find file - " + name);
    return;
  }
  Warn(window, "Error in input file" + name);
  NewFileDefaults(window.state());
  SetCaption(window, kNewFile);
  RefreshAndRecalculate(window);
}

// Only a name under which nothing exists is a file not found; a file that
// exists but cannot be read (no permission, a folder) is an error in the input
// file, after which Save cannot write over it unasked.
bool IsNotFound(const std::string& path) { return !QFileInfo::exists(Text(path)); }

// The texts of the two text boxes go into the case before every save.
void TakeProjectTexts(kiravel& window) {
  PanelCase& c = window.state().panel;
  c.ident = platform::ToCp1252(window.iident->text());
  c.proj = platform::ToCp1252(window.iproj->text());
}

}  // namespace

void FileNew(kiravel& window) {
  NewFileDefaults(window.state());
  SetCaption(window, kNewFile);
  RefreshAndRecalculate(window);
}

void FileOpen(kiravel& window) {
  PanelState& s = window.state();
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.initialDir = Text(s.run.lastDir);
  request.fileName = "*.kirv";
  request.defaultSuffix = "kirv";
  request.filters = OpenFilters();
  request.filterIndex = KiravelEntry;

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(&window, request);
  } catch (const platform::RunError&) {
    return;  // cancelled: nothing changes
  }
  const std::string path = platform::ToCp1252(chosen.path);

  // The current file and the caption change only once the file has been read:
  // after a failure, Save writes where the caption says.
  try {
    if (chosen.filterIndex == HuxtaneEntry || chosen.filterIndex == ZemliEntry) {
      // An import leaves the recent-files list alone.
      if (chosen.filterIndex == HuxtaneEntry) {
        ImportHuxtaneFile(s, FileSystemPath(path));
      } else {
        ImportZemliFile(s, FileSystemPath(path));
      }
      s.run.currentFile = path;  // as the user chose it, not by its file-system bytes
      SetCaption(window, path);
    } else {
      const bool sameFile = path == s.run.currentFile;
      ReadCaseFile(s, path);
      SetCaption(window, path);
      if (!sameFile) {
        window.recentFiles().Opened(path);
        window.LoadRecentFiles();
      }
    }
    s.run.lastDir = FolderOf(path);
    ShowCaseRead(window);
  } catch (const std::exception&) {
    ReportReadFailure(window, chosen.path, IsNotFound(path));
    return;
  }
  Recalculate(window);
}

void FileOpenRecent(kiravel& window, int k) {
  if (k < 1 || k > RecentFiles::kEntries) return;
  const QAction* entry = window.mnurecentfile[static_cast<size_t>(k)];
  if (!entry->isVisible()) return;  // still a placeholder, no file behind it
  PanelState& s = window.state();
  // The caption is the entry number, a point and a blank, then the path.
  const QString name = entry->text().mid(3);
  const std::string path = platform::ToCp1252(name);

  if (path != s.run.currentFile) {
    window.recentFiles().Chosen(path, k);
    window.LoadRecentFiles();
  }
  try {
    ReadCaseFile(s, path);  // the current file once it has been read
    SetCaption(window, path);
    s.run.lastDir = FolderOf(path);
    s.panel.s1s2 = s.panel.s1 + s.panel.s2;
    ShowCaseRead(window);
  } catch (const std::exception&) {
    ReportReadFailure(window, name, IsNotFound(path));
    return;
  }
  Recalculate(window);
}

void FileSave(kiravel& window) {
  PanelState& s = window.state();
  TakeProjectTexts(window);

  if (s.run.currentFile != kNewFile && !IsBatchFile(s.run.currentFile, window.batch())) {
    // The case's own file, written without a dialog; an older extension
    // becomes .kirv, so an imported case is written beside its old file.
    std::string path = s.run.currentFile;
    try {
      WriteCaseFile(s, path);
      SetCaption(window, path);
    } catch (const std::exception&) {
      // Every failed write is reported: the case was not saved.
      Warn(window, "can't save file - " + Text(path));
    }
    return;
  }

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(&window, SaveRequest(false, s.run.lastDir));
  } catch (const platform::RunError&) {
    return;
  }
  std::string path = platform::ToCp1252(chosen.path);
  try {
    WriteCaseFile(s, path);
  } catch (const std::exception&) {
    Warn(window, "can't save file - " + chosen.path);
    return;
  }
  SetCaption(window, path);
  s.run.lastDir = FolderOf(path);
  window.recentFiles().Saved(path);
  window.LoadRecentFiles();
}

void FileSaveAs(kiravel& window) {
  PanelState& s = window.state();
  TakeProjectTexts(window);

  platform::FileDialogResult chosen;
  try {
    chosen = platform::ShowFileDialog(&window, SaveRequest(true, s.run.lastDir));
  } catch (const platform::RunError&) {
    return;
  }
  const std::string name = platform::ToCp1252(chosen.path);
  const bool sameFile = name == s.run.currentFile;
  // A failed write leaves the chosen name as the current file.
  s.run.currentFile = name;
  std::string path = name;
  try {
    WriteCaseFile(s, path);  // the current file becomes the name as written
  } catch (const std::exception&) {
    Warn(window, "can't save file - " + chosen.path);
    return;
  }
  SetCaption(window, path);
  s.run.lastDir = FolderOf(path);
  if (!sameFile) {
    window.recentFiles().Saved(s.run.currentFile);
    window.LoadRecentFiles();
  }
}

}  // namespace kiravel
