/*
 * Connects a window's Help menu actions: about, help contents and search take their data from the
 * settings, and the theory and database manuals open from the program folder's Documentation
 * folder. Each command keeps its own copy of settings, made when connected.
 */
#include "shell/qt/help_menu.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "platform/qt/entry_boxes.h"
#include "shell/qt/shell_open.h"

namespace shell {

// For "C:/Prog" and "theory.pdf" this gives "C:/Prog/Documentation/theory.pdf"; a folder ending in
// "/" would give a doubled separator.
QString ManualPath(const QString& programFolder, const QString& fileName) {
  return programFolder + "/Documentation/" + fileName;
}

void ConnectHelpMenu(QWidget* window, const HelpMenu& menu, const HelpMenuSettings& settings) {
  const auto command = [window](QAction* action, std::function<void()> work) {
    platform::ConnectCommand(action, window, std::move(work));
  };
  command(menu.about, [window, settings] { ShowAboutWindow(window, settings.about()); });
  command(menu.contents, [window, settings] { ShowHelpContents(window, settings.help()); });
  command(menu.search, [window, settings] { ShowHelpSearch(window, settings.help()); });
  command(menu.theory, [window, settings] {
    OpenManual(window, ManualPath(settings.programFolder(), settings.theoryManual));
  });
  command(menu.database, [window, settings] {
    OpenManual(window, ManualPath(settings.programFolder(), settings.databaseManual));
  });
}

}  // namespace shell
