#pragma once
// What the plate programs' main windows share around their File menus and
// their start: the start-up size, the recent-file entries of the menu, the
// messages of a failed read, and the paths of a case file.

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/file_dialog.h"
#include "shell/qt/file_commands.h"

#include "shell/qt/recent_files.h"

class QAction;
class QMenu;
class QWidget;

namespace shell {

// The outer size of a program window at start-up: 1024 x 0.95 x 768 pixels
// at 96 dots per inch, scaled with the screen's resolution.
QSize ProgramWindowSize(double dpi);

// The outer size of a program window at start-up (the window system's frame
// included, as far as it is known), fixed, centred on the screen's available
// area. A minimised or maximised window keeps its size.
void FitProgramWindow(QWidget* window);
// FitProgramWindow once more at the window's first activation, when the
// window system has framed it and the frame is known: however the program was
// started, it opens whole and centred.
void FitProgramWindowWhenFramed(QWidget* window);

// Adds the recent-file items to the File menu, hidden until LoadRecentFilesMenu
// shows them: item 0 a separator, items 1 to 4 choosing entry k.
std::array<QAction*, RecentFiles::kEntries + 1> AddRecentFileItems(QMenu* menu, const std::function<void(int k)>& chosen);

// A failed read of a case file: a missing file is named ("can't find file - "
// and the path), one that exists but cannot be read is told by the reader's
// cause ("Is a pipe: " and the path), a cancel says nothing, a material row
// below the list is told with the row and the list's rows ("Material row -3
// out of range 0 to 17"), any other failure means the file is not one of this
// program's ("Input file not compatible with this version ").
void ShowCaseFileError(QWidget* owner, const std::exception& error, const std::string& path);

// The About command of a plate program: the modal about window with the
// spaced product word in brandColour (0xRRGGBB), "Plate buckling based on
// DNV-RP-C201" and "Version 2.2"; its help link opens helpFolder's contents.
void ShowPlateAbout(QWidget* owner, const QString& productWord, uint32_t brandColour, const QString& helpFolder);

// The file dialogs of a plate program's File menu for its case files with
// extension ext ("fesk"): the chosen path as the file system's bytes. Open
// offers the filter entries given and tells the entry whose reader takes the
// chosen file (EntryOfChosenFile); Save offers the
// bare pattern and asks before an existing file is replaced. A cancel raises
// RunError DialogCancelled.
struct CaseFileChoice {
  std::string path;
  int filterIndex = 1;
};
CaseFileChoice AskCaseFileToOpen(QWidget* owner, const std::string& initialDir, const QString& ext,
                                 std::vector<platform::FileFilterEntry> filters);
std::string AskCaseFileToSave(QWidget* owner, const std::string& initialDir, const QString& ext);

// The File > Open command of a plate program: asks for a case file, reads it
// with read(path, filterIndex), and where a file of the program's own format
// (filter entry 1) other than currentFile was read, hands it to ownFileOpened
// (the recent-files list). lastDir becomes its folder. A failure (a cancel
// included) is shown as ShowCaseFileError does and false returned.
bool OpenCaseFile(QWidget* owner, std::string& lastDir, const std::string& currentFile, const QString& ext,
                  std::vector<platform::FileFilterEntry> filters,
                  const std::function<void(const std::string& path, int filterIndex)>& read,
                  const std::function<void(const std::string& path)>& ownFileOpened);

// Writes a case through save, which is given the file-system path and may
// change it (an older extension replaced). On success path becomes the path
// written and true is returned; a failure shows
// "can't save file - " and the path with the cause (ShowCantSaveFile), and
// the file that was there stays.
bool SaveCaseFile(QWidget* owner, std::string& path, const std::function<void(std::string& fileSystemPath)>& save);

}  // namespace shell
