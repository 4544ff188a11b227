#pragma once
// The File menu's commands of a check program: Open (with the imports of the
// older formats), Save, Save As and the recent-file entries. Each reports its
// own failures in message boxes; none ever ends the program. A file that
// fails to read leaves the case on screen, the current file and the caption
// as they were, so that nothing the user had is lost and Save never writes to
// a file that failed to open; a file that reads opens, also when its case
// cannot be calculated (it shows its failure). Paths are the file system's
// own bytes from the dialog to the open call; they are turned into text only
// to be shown. Each program gives its readers, writer, texts and window steps
// (CaseFileProgram). A save that writes letters of the project or the
// identification as "?" says which (TellLettersLost).

#include <QString>
#include <QStringList>
#include <exception>
#include <string>
#include <vector>

#include "platform/qt/file_dialog.h"

class QAction;
class QWidget;

namespace shell {

// The current file of a case that has none.
inline const std::string kNewFile = "New File";

class RecentFiles;

class CaseFileProgram {
 public:
  virtual ~CaseFileProgram() = default;
  virtual QWidget* window() = 0;
  virtual std::string& currentFile() = 0;
  virtual std::string& lastDir() = 0;
  virtual RecentFiles& recentFiles() = 0;
  virtual void LoadRecentFiles() = 0;
  // "Kiravel: ", "Solvane: ".
  virtual std::string captionPrefix() const = 0;
  // The program's own extension without its point ("kirv", "solv").
  virtual std::string extension() const = 0;
  // The open dialog's entries; the first is the program's own format.
  virtual std::vector<platform::FileFilterEntry> openFilters() const = 0;
  // Reads a file (entry 1) or imports one (the other entries) by its
  // file-system path; raises platform::RunError and then leaves the case as
  // it was.
  virtual void Read(int filterEntry, const std::string& fileSystemPath) = 0;
  // Writes the case; an older extension in the path is replaced and the path
  // written handed back, also when the write fails.
  virtual void Write(std::string& fileSystemPath) = 0;
  // A batch input or result file, never written over without a dialog.
  virtual bool IsBatchFile(const std::string& path) const = 0;
  // The case holds a row loaded from a batch database rather than what the
  // current file holds: File > Save asks for a name. A read or a write of a
  // case file ends it (CaseMatchesFile).
  virtual bool CaseFromBatch() const { return false; }
  virtual void CaseMatchesFile() {}
  // A file read replaced the case: nothing of the case before decides how
  // the new one is calculated or what is told of it.
  virtual void ForgetCaseBefore() = 0;
  // The texts of the project and identification boxes into the case.
  virtual void TakeProjectTexts() = 0;
  // The two boxes' texts as they show them.
  virtual QStringList projectBoxTexts() const = 0;
  // After a read: close the profile dialogs, set the case up as far as it
  // can be (the calculation that follows tells why it cannot) and show it.
  virtual void ShowCaseRead() = 0;
  virtual void Recalculate() = 0;
  // Whether File > Save's dialog (a case without a file) asks before it
  // replaces an existing file, as Save As always does.
  virtual bool saveAsksBeforeReplacing() const { return false; }
  // Why no file of the program can hold the case (Write would refuse it):
  // Save and Save As show it in a box in place of their dialog and change
  // nothing. Empty when a file can hold the case.
  virtual std::string WhyNoFileHoldsTheCase() const { return {}; }
  // What of the case a file written does not keep, so that the case it
  // holds gives other results (the girder's extra loads of an imported
  // file): Save and Save As tell it in a box once the file is written.
  // Empty when the file keeps the whole case.
  virtual std::string WhatTheFileLeavesOut() const { return {}; }
};

void FileOpen(CaseFileProgram& program);
// Menu element k (1 to 4) of the recent files, whose action is entry.
void FileOpenRecent(CaseFileProgram& program, int k, const QAction& entry);
void FileSave(CaseFileProgram& program);
void FileSaveAs(CaseFileProgram& program);

// The folder of a path, without its last separator.
std::string FolderOf(const std::string& path);

// True when nothing exists under the name (a file that exists but cannot be
// read is no file not found).
bool IsNotFound(const std::string& fileSystemPath);

// The open dialog's entry whose reader takes the chosen file: the entry whose
// extension the chosen name has (any letter case), so that a .huxt name typed
// while "Kiravel (*.kirv)" is selected is imported as what it is; a name of
// no entry's extension goes to the entry selected.
int EntryOfChosenFile(const platform::FileDialogResult& chosen, const std::vector<platform::FileFilterEntry>& filters);

// The caption of the window for a file.
void SetCaption(CaseFileProgram& program, const std::string& file);

// A file that could not be written: "can't save file - " and its name, then
// on a line of its own why, as the write names it ("Path not found: ...",
// "Disk full: ...").
void ShowCantSaveFile(QWidget* owner, const QString& name, const std::exception& cause);

}  // namespace shell
