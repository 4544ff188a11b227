#pragma once
// The Help menu of a check program's main window: About, Contents, Search and
// the two manuals of the program folder's "Documentation". Each command runs
// as every other command does, once the typed values are committed.

#include <QString>
#include <functional>

#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"

class QAction;
class QWidget;

namespace shell {

struct HelpMenu {
  QAction* about = nullptr;
  QAction* contents = nullptr;
  QAction* search = nullptr;
  QAction* theory = nullptr;
  QAction* database = nullptr;
};

struct HelpMenuSettings {
  std::function<AboutSettings()> about;
  std::function<HelpSettings()> help;
  std::function<QString()> programFolder;
  QString theoryManual;    // "Kiravel Theory Manual.pdf"
  QString databaseManual;  // "Kiravel Database File.pdf"
};

// The manual's path: the program folder, "Documentation", the file.
QString ManualPath(const QString& programFolder, const QString& fileName);

void ConnectHelpMenu(QWidget* window, const HelpMenu& menu, const HelpMenuSettings& settings);

}  // namespace shell
