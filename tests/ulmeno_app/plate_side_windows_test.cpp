// The plate window with its side windows: a database row loaded from the
// database window, help from the program folder, the about window, and the
// activation when the main window comes back.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "plate_window_fixture.h"
#include "shell/qt/about_window.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "shell/qt/help_window.h"
#include "ulmeno/app/plate_database_window.h"

namespace ulmeno {
namespace {

// Fixture that finds and closes the windows that the plate window opens beside itself.
class PlateSideWindowsTest : public testing::PlateWindowTest {
 protected:
  void TearDown() override {
    // Every visible top-level window except the main one is closed, so no side window is left over
    // for the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != window.get() && w->isVisible()) w->close();
    }
    testing::PlateWindowTest::TearDown();
  }
  template <typename T>
  T* Shown() const {
    // Returns the first visible top-level widget of type T, or nullptr when none is shown.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) return t;
    }
    return nullptr;
  }
  // A batch file of one data row with the given columns after the identification.
  std::string Deck(const std::string& columns) {
    const std::string path = folder.File("deck.ulmodi").toStdString();
    // The file is written in binary so the CRLF line ends stay as written. The row is followed by
    // the End line.
    std::ofstream(path, std::ios::binary) << "Deck\tP-9\t" << columns << "\r\nEnd\r\n";
    return path;
  }
  shell::DatabaseWindow* OpenDeck(const std::string& path) {
    window->mnuDatabase->trigger();
    auto* db = Shown<shell::DatabaseWindow>();
    EXPECT_NE(db, nullptr);
    // The open-file dialog is answered with path only for this one trigger, and the earlier hook
    // is put back straight after.
    const shell::BatchOpenDialogHook previous =
        shell::SetBatchOpenDialogHook([path](const shell::BatchOpenDialogRequest&) { return QString::fromStdString(path); });
    db->mnfileopen->trigger();
    shell::SetBatchOpenDialogHook(previous);
    return db;
  }
  void CopyHelp() {
    QDir().mkpath(folder.File("ulmeno-help"));
    for (const QString& name : QDir(QString(SUITE_DATA_DIR) + "/ulmeno-help").entryList(QDir::Files)) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/ulmeno-help/" + name, folder.File("ulmeno-help/" + name));
    }
  }
};

TEST_F(PlateSideWindowsTest, DatabaseRowWiderThanLongIsCorrectedOnce) {
  // The width of 2500 is above the length of 2000. The row gives a single " l >= s " message, the
  // width is set to 2000 and its field turns green.
  OpenDeck(Deck("1\t355\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0"));
  EXPECT_EQ(Messages(), std::vector<std::string>{" l >= s "});
  EXPECT_EQ(Text("ib"), "2000");
  EXPECT_EQ(Colour("ib"), QColor(0, 255, 0));
  EXPECT_EQ(window->state().plate.b, 2000.0f);
}

TEST_F(PlateSideWindowsTest, DatabaseRowThatCannotBeCheckedIsToldInOutput) {
  // The yield stress of 0 shows no message box. The failure names fy, and the buckling checkbox is
  // hidden.
  OpenDeck(Deck("1\t0\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0"));
  EXPECT_TRUE(Messages().empty());
  // The row's own cause, not what a calculation of its impossible input meets.
  EXPECT_EQ(window->calculationFailure(), "Calculation failed, no results - Calc Error, input out of range: fy");
  EXPECT_FALSE(window->buckling_chbox->isVisible());
}

TEST_F(PlateSideWindowsTest, HelpComesFromTheProgramFolder) {
  window->mnuhelpsearch->trigger();
  // Without the help folder, the message names index.html under the program folder.
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"can't find file - " + folder.File("ulmeno-help/index.html").toStdString()});
  CopyHelp();
  // Whatever the current directory.
  const QString before = QDir::currentPath();
  // The current directory is moved away, so finding the help shows that its path comes from the
  // program folder.
  QDir::setCurrent(QDir::tempPath());
  window->mnuhelpsearch->trigger();
  QDir::setCurrent(before);
  auto* help = Shown<shell::HelpWindow>();
  ASSERT_NE(help, nullptr);
  // Help search opens on the second tab, and the contents item opens on the first.
  EXPECT_EQ(help->tabs->currentIndex(), 1);
  help->close();
  window->mnuhelpcont->trigger();
  help = Shown<shell::HelpWindow>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->tabs->currentIndex(), 0);
}

TEST_F(PlateSideWindowsTest, MissingManualsAreReported) {
  window->mnuTheory->trigger();
  window->mnuDatabaseDoc->trigger();
  const std::string documents = folder.File("Documentation/").toStdString();
  // The two messages come in the order the menu items were triggered, and both name files under
  // Documentation/.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"can't find file - " + documents + "ULMENO Theory Manual.pdf",
                                                  "can't find file - " + documents + "ULMENO Database File.pdf"}));
}

TEST_F(PlateSideWindowsTest, AboutShowsThePlateTextsAndComingBackRecalculates) {
  window->mnuabout->trigger();
  auto* about = Shown<shell::AboutWindow>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About U L M E N O ");
  EXPECT_EQ(about->ab1->text(), "U L M E N O ");
  EXPECT_EQ(about->ab2->text(), "Plate buckling based on DNV-RP-C201");
  EXPECT_EQ(about->ab3->text(), "Version 2.2");
  EXPECT_TRUE(about->isModal());
  // The about window is made active first, so closing it hands the activation back to the main
  // window.
  ASSERT_TRUE(kiravel::testing::ActivateWindow(about));
  const int before = window->recalculations();
  about->close();
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  // Coming back to the main window recalculates exactly once.
  EXPECT_EQ(window->recalculations(), before + 1);
}

// Pictures of the side windows for a person to look at: written only when
// SUITE_SCREENSHOT_DIR names a folder.
TEST_F(PlateSideWindowsTest, ScreenshotsWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  shell::DatabaseWindow* db = OpenDeck(Deck("1\t355\t210000\t1.15\t2400\t800\t12\t-120\t-60\t-20\t-20\t15\t0.05"));
  // processEvents lets the window paint before it is grabbed.
  QCoreApplication::processEvents();
  EXPECT_TRUE(db->grab().save(QString(dir) + "/ulmeno-database.png"));
  EXPECT_TRUE(window->grab().save(QString(dir) + "/ulmeno-database-row.png"));
  db->close();
  window->mnuabout->trigger();
  auto* about = Shown<shell::AboutWindow>();
  ASSERT_NE(about, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(about->grab().save(QString(dir) + "/ulmeno-about.png"));
}

}  // namespace
}  // namespace ulmeno
