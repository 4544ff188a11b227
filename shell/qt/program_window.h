#pragma once
// What the plate programs' main windows share around their File menus and
// their start: the start-up size, the recent-file entries of the menu, the
// messages of a failed read, and the paths of a case file.

#include <QString>
#include <array>
#include <exception>
#include <string>

#include "shell/qt/recent_files.h"

class QAction;
class QWidget;

namespace shell {

// The outer size of a program window at start-up (from the screen's
// resolution, the window system's frame included), fixed, centred on the
// screen. A minimised or maximised window keeps its size.
void FitProgramWindow(QWidget* window);

// Reads the recent-file list and shows it in the File menu: item 0 the
// separator, items 1 to 4 the entries.
void ShowRecentFiles(RecentFiles& files, const std::array<QAction*, RecentFiles::kEntries + 1>& items);

// A failed read of a case file: a missing file is named ("can't find file - "
// and the path), a cancel says nothing, any other failure means the file is
// not one of this program's ("Input file not compatible with this version ").
void ShowCaseFileError(QWidget* owner, const std::exception& error, const std::string& path);

// A case keeps its path as text in code page 1252 (caption, recent files,
// report); the file system knows it by its own bytes.
std::string FileSystemPath(const std::string& path);
std::string TextPath(const std::string& fileSystemPath);

// The folder of a path, without its last separator.
std::string FolderOf(const std::string& path);

}  // namespace shell
