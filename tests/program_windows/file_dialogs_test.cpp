// Every open and save dialog of the four check programs starts with its own
// pattern in the name box ("*.ulmo"). Enter or Open with that pattern, or any
// other, took it for a file name: "can't find file - <folder>/*.ulmo", and
// Save As wrote a file of that name. A pattern filters the dialog's list, as
// in every file dialog, and the dialog stays open for a name.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "program_windows.h"
#include "shell/qt/database_window.h"
#include "solvane/app/girder_main_window.h"
#include "ulmeno/app/main_window.h"

namespace program_windows {
namespace {

// A command that shows a file dialog: the program, how the dialog is reached
// from its main window, and the pattern the dialog starts with.
struct DialogCommand {
  const char* name;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<void(QMainWindow& window)> run;
  const char* pattern;
};

void PrintTo(const DialogCommand& c, std::ostream* out) { *out << c.name; }

template <typename Window>
std::function<std::unique_ptr<QMainWindow>(const QString&)> Start(std::unique_ptr<Window> (*start)(const QString&)) {
  return [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); };
}

// A menu command of the main window.
template <typename Window>
std::function<void(QMainWindow&)> Menu(QAction* Window::*action) {
  return [action](QMainWindow& w) { (static_cast<Window&>(w).*action)->trigger(); };
}

// File > Open of the database window, opened from the main window's menu.
template <typename Window>
std::function<void(QMainWindow&)> DatabaseOpen(QAction* Window::*database) {
  return [database](QMainWindow& w) {
    (static_cast<Window&>(w).*database)->trigger();
    auto* db = w.findChild<shell::DatabaseWindow*>();
    ASSERT_NE(db, nullptr);
    db->mnfileopen->trigger();
    db->close();
  };
}

using Panel = kiravel::kiravel;
using Girder = solvane::GirderMainWindow;
using Plate = ulmeno::ulmeno;
using Outstand = feskari::feskari;

const DialogCommand kCommands[] = {
    {"panel_open", Start(&kiravel::StartPanelProgram), Menu(&Panel::mnuopen), "*.kirv"},
    {"panel_save_as", Start(&kiravel::StartPanelProgram), Menu(&Panel::mnusaveas), "*.kirv"},
    {"panel_database", Start(&kiravel::StartPanelProgram), DatabaseOpen(&Panel::mnuDatabase), "*.kirvi"},
    {"girder_open", Start(&solvane::StartGirderProgram), Menu(&Girder::mnuopen), "*.solv"},
    {"girder_save_as", Start(&solvane::StartGirderProgram), Menu(&Girder::mnusaveas), "*.solv"},
    {"girder_database", Start(&solvane::StartGirderProgram), DatabaseOpen(&Girder::mnuDatabase), "*.solvi"},
    {"plate_open", Start(&ulmeno::StartPlateProgram), Menu(&Plate::mnuopen), "*.ulmo"},
    {"plate_save_as", Start(&ulmeno::StartPlateProgram), Menu(&Plate::mnusaveas), "*.ulmo"},
    {"plate_database", Start(&ulmeno::StartPlateProgram), DatabaseOpen(&Plate::mnuDatabase), "*.ulmodi"},
    {"outstand_open", Start(&feskari::StartOutstandProgram), Menu(&Outstand::mnuopen), "*.fesk"},
    {"outstand_save_as", Start(&feskari::StartOutstandProgram), Menu(&Outstand::mnusaveas), "*.fesk"},
};

// The names of the files the dialog's list shows (its folders left out).
QStringList ListedFiles(QFileDialog& dialog) {
  QStringList names;
  auto* list = dialog.findChild<QListView*>("listView");
  auto* files = dialog.findChild<QFileSystemModel*>("qt_filesystem_model");
  if (list == nullptr || files == nullptr || list->model() != files) return {"(no list)"};
  const QModelIndex folder = list->rootIndex();
  for (int row = 0; row < files->rowCount(folder); ++row) {
    const QModelIndex entry = files->index(row, 0, folder);
    if (!files->isDir(entry)) names << files->fileName(entry);
  }
  names.sort();
  return names;
}

// Waits, handling events, while the open dialog's list is not yet the files
// (it is filled as the folder is read).
void WaitForList(QFileDialog& dialog, const QStringList& files) {
  while (dialog.isVisible() && ListedFiles(dialog) != files) QTest::qWait(20);
}

// What the user met in the dialog.
struct Seen {
  QString nameAtFirst;
  bool openAfterEnter = false;
  QStringList listedAfterEnter;
  bool openAfterButton = false;
  QStringList listedAfterButton;
};

class FileDialogs : public testing::TestWithParam<DialogCommand>, public ProgramWindowsTest {};

TEST_P(FileDialogs, APatternInTheNameBoxFiltersTheList) {
  const DialogCommand& command = GetParam();
  const std::unique_ptr<QMainWindow> window = command.start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  messages.clear();

  const QString own = QString(command.pattern).mid(1);  // ".ulmo"
  Seen seen;
  QString folderShown;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    answer.stop();
    folderShown = dialog->directory().path();
    for (const QString& name : QStringList{"a" + own, "b.txt", "c.txt"}) {
      QFile file(dialog->directory().filePath(name));
      file.open(QIODevice::WriteOnly);
    }
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    seen.nameAtFirst = name->text();
    QTest::keyClick(name, Qt::Key_Return);
    seen.openAfterEnter = dialog->isVisible();
    WaitForList(*dialog, {"a" + own});
    seen.listedAfterEnter = ListedFiles(*dialog);

    name->setText("*.txt");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    buttons->buttons().constFirst()->click();
    seen.openAfterButton = dialog->isVisible();
    WaitForList(*dialog, {"b.txt", "c.txt"});
    seen.listedAfterButton = ListedFiles(*dialog);
    dialog->reject();
  });
  answer.start(0);
  command.run(*window);

  EXPECT_FALSE(answer.isActive()) << "no dialog came";
  EXPECT_EQ(seen.nameAtFirst, command.pattern);
  EXPECT_TRUE(seen.openAfterEnter) << "Enter took the pattern for a file";
  EXPECT_EQ(seen.listedAfterEnter, QStringList{"a" + own});
  EXPECT_TRUE(seen.openAfterButton) << "the button took the pattern for a file";
  EXPECT_EQ(seen.listedAfterButton, (QStringList{"b.txt", "c.txt"}));
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_FALSE(QFile::exists(QDir(folderShown).filePath(command.pattern)));
  EXPECT_FALSE(QFile::exists(QDir(folderShown).filePath("*.txt")));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FileDialogs, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<DialogCommand>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace program_windows
