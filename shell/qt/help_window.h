#pragma once
// A program's help: HTML pages in a folder of the program folder (for the
// panel program "kiravel-help"), shown in a help window with the contents, a
// full-text search and the page. The folder's "index.html" is the contents
// page: its links, in order, are the contents.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace shell {

struct HelpSettings {
  QString folder;  // absolute: the program folder and the help folder's name
  QString title;   // the window's caption
};

// The help folder of a program: programFolder + "/" + word in lower case + "-help".
QString HelpFolder(const QString& programFolder, const QString& productWord);

// One page of the contents.
struct HelpTopic {
  QString title;
  QString file;  // the page's file name in the help folder
};

// The contents that index.html lists (an empty list when it has none).
std::vector<HelpTopic> ReadHelpContents(const QString& folder);

// The topics whose page holds every word of the query, in contents order.
// Case is ignored; words are separated by blanks.
std::vector<HelpTopic> SearchHelp(const QString& folder, const std::vector<HelpTopic>& topics, const QString& query);

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  HelpWindow(QWidget* owner, HelpSettings settings);

  void ShowContents();
  void ShowSearch();
  void Search();
  void OpenPage(const QString& file);
  QString currentPage() const;

  QTabWidget* tabs = nullptr;
  QTreeWidget* contents = nullptr;
  QLineEdit* searchText = nullptr;
  QPushButton* searchButton = nullptr;
  QListWidget* searchResults = nullptr;
  QTextBrowser* page = nullptr;

 private:
  HelpSettings settings_;
  std::vector<HelpTopic> topics_;
  std::vector<HelpTopic> found_;
};

// The Help menu's commands: the window at its contents (on the contents page)
// or at its search. A missing contents page shows "can't find file - " and its
// path, and no window opens.
HelpWindow* ShowHelpContents(QWidget* owner, const HelpSettings& settings);
HelpWindow* ShowHelpSearch(QWidget* owner, const HelpSettings& settings);

}  // namespace shell
