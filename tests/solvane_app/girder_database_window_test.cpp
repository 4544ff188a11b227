// The girder program's database window: the shared window with the girder's
// texts and batch procedures.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "solvane/app/girder_database_window.h"
#include "shell_qt/batch_row_save_case.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::StartedWindow;

class GirderDatabaseWindowTest : public ::testing::Test {
 protected:
  GirderDatabaseWindowTest() {
    previous = shell::SetBatchOpenDialogHook([this](const shell::BatchOpenDialogRequest& request) {
      lastRequest = request;
      return chosen;
    });
    w.window->show();
    database = ShowGirderDatabaseWindow(w.window->state(), w.window->batch(), w.window.get());
    w.messages.clear();
  }
  ~GirderDatabaseWindowTest() override { shell::SetBatchOpenDialogHook(previous); }

  StartedWindow w{true};
  shell::BatchOpenDialogHook previous;
  shell::BatchOpenDialogRequest lastRequest;
  QString chosen;
  shell::DatabaseWindow* database = nullptr;
};

TEST_F(GirderDatabaseWindowTest, OpensListsLoadsAndWritesTheResults) {
  EXPECT_EQ(database->Label1->text(), "Show reults for girder:");
  chosen = w.folder.File("dummy.solvi");
  database->OpenDatabaseFile();
  EXPECT_EQ(lastRequest.filter, "*.solvi");
  ASSERT_EQ(database->cbodatabase->count(), 5);
  EXPECT_EQ(database->cbodatabase->itemText(0), "% Bottom");
  EXPECT_EQ(database->cbodatabase->itemText(1), "G1 A");
  EXPECT_EQ(w.window->iident->text(), "G1 A");
  database->ChooseRow(3);
  EXPECT_EQ(w.window->iident->text(), "G1 C");
  w.folder.Write("dummy.solvo", "");
  database->SaveResultToFile();
  EXPECT_EQ(database->outputfile->text(), w.folder.File("dummy.solvo"));
  EXPECT_NE(w.folder.Read("dummy.solvo").find("% Bottom\r\n"), std::string::npos);
  EXPECT_EQ(w.window->state().run.currentFile, "New File");
}

TEST_F(GirderDatabaseWindowTest, FailedReadSaysErrorInDatabaseFileAndKeepsTheList) {
  chosen = w.folder.File("dummy.solvi");
  database->OpenDatabaseFile();
  w.folder.Write("broken.solvi", "% no End row\r\n");
  chosen = w.folder.File("broken.solvi");
  w.messages.clear();
  database->OpenDatabaseFile();
  EXPECT_EQ(w.messages.texts(), QStringList{"Error in Database File\nline 2: Input past end of file (no End row)"});
  EXPECT_EQ(database->cbodatabase->count(), 5);
  EXPECT_EQ(w.window->state().run.batchFile, w.folder.Path("dummy.solvi"));
}

// A row loaded from the database window was written into the file that the
// caption names by the next File > Save, unasked.
TEST(GirderBatchRow, SaveAsksBeforeItWritesABatchRowOverTheCurrentFile) {
  shell::testing::BatchRowSaveProgram p;
  p.caseFile = "case.solv";
  p.batchFile = "deck.solvi";
  p.batchBytes = platform::ReadFileBytes(std::string(SUITE_DATA_DIR) + "/dummy.solvi");
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartGirderProgram(folder)); };
  p.actions = [](QWidget* w) {
    auto* window = static_cast<GirderMainWindow*>(w);
    return shell::testing::BatchRowSaveProgram::Actions{window->mnusave, window->mnusaveas, window->mnuDatabase};
  };
  shell::testing::RunBatchRowSaveCase(p);
}

}  // namespace
}  // namespace solvane
