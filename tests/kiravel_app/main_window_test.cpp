// The main window, built offscreen on a temporary program folder holding the
// shipped tables: the load step, the start-up size and layout, the activation
// rule, the result list and the start-up failures.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "kiravel/app/database_window.h"
#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/settings.h"
#include "platform/qt/window_kit.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

const char* const kTables[] = {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"};

// A program folder with the shipped tables (and no start-up batch file).
class ProgramFolder {
 public:
  ProgramFolder() {
    for (const char* name : kTables) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, File(name));
    }
  }
  QString path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    platform::SetDecimalSeparator('.');
  }

  std::unique_ptr<kiravel> Start() { return StartPanelProgram(folder.path()); }

  static QStringList Column(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
  }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  ProgramFolder folder;
};

// ------------------------------------------------------------------ load step

TEST_F(MainWindowTest, StartsWithTheNewFileCaseAfterAFailedStartUpBatch) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // No dummy.kirvi in the folder: the start-up batch fails and start-up goes on.
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, "Error in databasefile");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);

  EXPECT_EQ(window->windowTitle(), "Kiravel: New File");
  const PanelState& s = window->state();
  EXPECT_EQ(s.run.appPath, folder.path().toStdString());
  EXPECT_EQ(s.run.lastDir, folder.path().toStdString());
  EXPECT_EQ(s.run.decimalProbe, 0);
  EXPECT_EQ(window->iproj->text(), "Project");
  EXPECT_EQ(window->iident->text(), "Test");
  EXPECT_FALSE(window->Test->isVisibleTo(window.get()));

  // Both material lists hold the table's names, row 2 chosen, the yield
  // strengths looked up and shown.
  EXPECT_EQ(window->cbofyp->count(), s.materials.matLast[0] + 1);
  EXPECT_EQ(window->cbofys->count(), s.materials.matLast[1] + 1);
  EXPECT_EQ(window->cbofyp->currentIndex(), 2);
  EXPECT_EQ(window->cbofyp->currentText(), "S355J2G3");
  EXPECT_EQ(window->cbofys->currentText(), "S355J2G3");
  EXPECT_GT(s.panel.fyp, 0.0f);
  EXPECT_EQ(window->ifyp->text().toStdString(), platform::FormatNumber(s.panel.fyp, "#000"));
  EXPECT_EQ(window->ifys->text().toStdString(), platform::FormatNumber(s.panel.fys, "#000"));
  EXPECT_FALSE(window->ifyp->isEnabled());  // row 2 is not the user-defined material
}

TEST_F(MainWindowTest, DatabaseMenuShowsTheDatabaseWindowFromTheFirstRow) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  window->batch().dbSelected = 3;
  window->mnuDatabase->trigger();
  const auto dialogs = window->findChildren<DatabaseWindow*>();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_TRUE(dialogs[0]->isVisible());
  EXPECT_FALSE(dialogs[0]->isModal());
  EXPECT_EQ(window->batch().dbSelected, 0);
}

TEST_F(MainWindowTest, ProbesACommaLocale) {
  platform::SetDecimalSeparator(',');
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->state().run.decimalProbe, 0);
  platform::SetDecimalSeparator('.');
}

TEST_F(MainWindowTest, ShowsTheStoredRecentFilesAtStartUp) {
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile1", "/cases/deck.kirv");
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile2", "/cases/hull.kirv");
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mnurecentfile[0]->isVisible());
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. /cases/deck.kirv");
  EXPECT_EQ(window->mnurecentfile[2]->text(), "2. /cases/hull.kirv");
  EXPECT_TRUE(window->mnurecentfile[2]->isVisible());
  EXPECT_FALSE(window->mnurecentfile[3]->isVisible());
}

TEST_F(MainWindowTest, EmptyRecentFilesStoreShowsNoEntry) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  for (QAction* entry : window->mnurecentfile) EXPECT_FALSE(entry->isVisible());
}

// ----------------------------------------------------------- start-up failure

class MissingTableTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingTableTest, StopsWithAMessageNamingTheFileAndNoWindow) {
  QFile::remove(folder.File(GetParam()));
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.contains(GetParam())) << messages.entries()[0].text.toStdString();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryTable, MissingTableTest, ::testing::ValuesIn(kTables));

TEST_F(MainWindowTest, TruncatedTableStopsWithAMessageNamingTheFile) {
  QFile table(folder.File("lprof.dat"));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
  table.write("100 75 8\r\n");  // a row that ends inside
  table.close();
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.contains("lprof.dat")) << messages.entries()[0].text.toStdString();
}

// -------------------------------------------------------------- size, layout

TEST(StartupWindowSize, ScalesWithTheScreenResolution) {
  EXPECT_EQ(StartupWindowSize(96), QSize(1024, 730));  // 1024 x 729.6
  EXPECT_EQ(StartupWindowSize(120), QSize(1280, 912));
}

TEST_F(MainWindowTest, OpensAtTheStartSizeOfItsScreen) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frameGeometry().size(), StartupWindowSize(platform::ScreenDpi(window.get())));
}

TEST(LayOutFrames, FollowsTheWindowSize) {
  // 96 dpi: W = 1024 x 15 twips, H = 729.6 x 15 twips; m = 153.6.
  const FrameLayout f = LayOutFrames(15360, 10944);
  const double m = 153.6;
  EXPECT_DOUBLE_EQ(f.fr1.width, 5837);  // 0.38 W = 5836.8, rounded
  EXPECT_NEAR(f.fr1.left, m, 1e-3);
  EXPECT_DOUBLE_EQ(f.pic1.top, 0.03 * 6566);  // 0.6 H = 6566.4, rounded
  EXPECT_DOUBLE_EQ(f.pic1.width, 0.96 * 5837);
  EXPECT_DOUBLE_EQ(f.fr2.width, 9062);  // 0.62 W - 3 m = 9062.4, rounded
  EXPECT_NEAR(f.fr2.left, 5836.8 + 1.5 * m, 1e-3);
  EXPECT_DOUBLE_EQ(f.fr2.height, f.fr1.height);
  EXPECT_DOUBLE_EQ(f.fr21.width, 0.4 * 9062);
  EXPECT_NEAR(f.fr22.top, f.fr21.height + 1.5 * m, 1e-3);
  EXPECT_NEAR(f.fr31.left, f.fr21.left + f.fr21.width + 0.5 * m, 1e-3);
  EXPECT_DOUBLE_EQ(f.fr31.width, 0.56 * 9062);
  EXPECT_DOUBLE_EQ(f.fr31.height, 0.96 * f.fr2.height);
  EXPECT_DOUBLE_EQ(f.fr32.width, 0.96 * f.fr31.width);
  EXPECT_DOUBLE_EQ(f.pic21.width, 0.95 * f.fr31.width);
  EXPECT_NEAR(f.fr3.height, 10944 - f.fr1.height - 5 * m, 1e-3);
  EXPECT_NEAR(f.fr3.width, 15360 - 2.5 * m, 1e-3);
  EXPECT_DOUBLE_EQ(f.fr3.top, f.fr1.height);
  EXPECT_DOUBLE_EQ(f.ListView1.height, 0.9 * f.fr3.height);
  EXPECT_DOUBLE_EQ(f.ListView1.width, 0.98 * f.fr3.width);
  EXPECT_DOUBLE_EQ(f.ListView1.top, 0.06 * f.fr3.height);
  // Everything stays inside the window and its frame.
  EXPECT_LE(f.fr2.left + f.fr2.width, 15360);
  EXPECT_LE(f.fr31.left + f.fr31.width, f.fr2.width);
  EXPECT_LE(f.ListView1.left + f.ListView1.width, f.fr3.width);
}

TEST_F(MainWindowTest, ResizingAfterStartUpLeavesTheFramesWhereTheyAre) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  const QRect fr3 = window->fr3->geometry();
  const QRect list = window->ListView1->geometry();
  window->resize(window->width() / 2, window->height() / 2);
  EXPECT_EQ(window->fr3->geometry(), fr3);
  EXPECT_EQ(window->ListView1->geometry(), list);
}

// ---------------------------------------------------------------- activation

class ActivationTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window = Start();
    ASSERT_NE(window, nullptr);
    messages.clear();
  }
  void TearDown() override { window.reset(); }

  bool Activate(QWidget* w) {
    w->show();
    w->activateWindow();
    const bool active = QTest::qWaitForWindowActive(w);
    // The focus-window change reaches the program with the next events.
    QCoreApplication::processEvents();
    return active;
  }
  // A recalculation refills the result list: it is emptied before each step.
  bool Recalculated() const { return window->ListView1->topLevelItemCount() > 0; }

  std::unique_ptr<kiravel> window;
};

TEST_F(ActivationTest, RecalculatesOnFirstShowAndOnReturnFromAnotherWindowOnly) {
  ASSERT_TRUE(Activate(window.get()));
  EXPECT_TRUE(Recalculated()) << "first show";

  // Back from another window of the program.
  window->ListView1->clear();
  QDialog other(window.get());
  ASSERT_TRUE(Activate(&other));
  other.close();
  ASSERT_TRUE(Activate(window.get()));
  EXPECT_TRUE(Recalculated()) << "return from another window";

  // Back from a message box.
  window->ListView1->clear();
  QMessageBox box(QMessageBox::NoIcon, QString(), "text", QMessageBox::Ok, window.get());
  box.setModal(false);
  ASSERT_TRUE(Activate(&box));
  box.close();
  ASSERT_TRUE(Activate(window.get()));
  EXPECT_FALSE(Recalculated()) << "return from a message box";
}

TEST_F(ActivationTest, RebuildsTheRecentFilesMenu) {
  ASSERT_TRUE(Activate(window.get()));
  EXPECT_FALSE(window->mnurecentfile[1]->isVisible());
  // Another instance of the program opened a file meanwhile.
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile1", "/cases/deck.kirv");
  QDialog other(window.get());
  ASSERT_TRUE(Activate(&other));
  other.close();
  ASSERT_TRUE(Activate(window.get()));
  EXPECT_TRUE(window->mnurecentfile[1]->isVisible());
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. /cases/deck.kirv");
}

TEST_F(ActivationTest, RunTimeErrorOfACalculationIsShownAndTheWindowGoesOn) {
  window->state().panel.s1 = 0;  // no plate field: the calculation divides by zero
  window->state().panel.t = 0;
  window->Activated();
  ASSERT_FALSE(messages.entries().empty());
  EXPECT_TRUE(messages.entries().back().text.startsWith("Run-time error '"))
      << messages.entries().back().text.toStdString();
  // The window still works: a sound case recalculates again.
  window->state().panel.s1 = 600;
  window->state().panel.t = 20;
  messages.clear();
  window->ListView1->clear();
  window->Activated();
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_GT(window->ListView1->topLevelItemCount(), 0);
}

// --------------------------------------------------------------- result list

class ResultListTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window = Start();
    ASSERT_NE(window, nullptr);
    messages.clear();
    ResultLines& r = window->state().lines;
    r = ResultLines();
    Line(r.pl1BucklingLine, "PL1", Green);
    Line(r.uf1sLine, "UF1s", Red);
    Line(r.shearLine, "Shear", Green);
    Line(r.deformationLine, "Deformation", Black);
    Line(r.stiffnessLine, "Stiffness", Green);
    Line(r.plateYieldLine, "PlateYield", Green);
    Line(r.modulusSLine, "ModulusS", Red);
    r.shearNote = " (Webarea reduced by 5.0 %)";
    window->state().run.calcError = "Negative square root";
  }

  static void Line(ResultLine& line, const std::string& name, int16_t colour) {
    line.text = name + ": ";
    line.valueText = "1/2 =";
    line.ratioText = "0.50";
    line.reference = "< 1.00  (" + name + ")";
    line.colour = colour;
  }

  QStringList Controls() const { return Column(window->ListView1, 0); }
  bool CalcErrorShown() const {
    return messages.texts().contains("Negative square root") &&
           messages.entries().back().style == platform::MessageStyle::Exclamation;
  }

  std::unique_ptr<kiravel> window;
};

TEST_F(ResultListTest, BucklingViewListsPresentBucklingLinesAndTheWarning) {
  window->ListResults(Buckling);
  EXPECT_EQ(Controls(), QStringList({"PL1: 1/2 =", "UF1s: 1/2 =", "Shear: 1/2 = (Webarea reduced by 5.0 %)"}));
  EXPECT_TRUE(CalcErrorShown());
  const QTreeWidget* list = window->ListView1;
  EXPECT_EQ(list->headerItem()->text(0), "Control");
  EXPECT_EQ(list->headerItem()->text(1), "Interaction Ratio");
  EXPECT_EQ(list->headerItem()->text(2), "Reference ");
  const QTreeWidgetItem* green = list->topLevelItem(0);
  const QTreeWidgetItem* red = list->topLevelItem(1);
  EXPECT_EQ(green->text(1), "0.50");
  EXPECT_EQ(green->text(2), "< 1.00  (PL1)");
  EXPECT_TRUE(green->font(1).bold());
  EXPECT_FALSE(green->font(0).bold());
  EXPECT_EQ(green->foreground(1).color(), QColor(0, 128, 0));
  EXPECT_EQ(red->foreground(1).color(), QColor(128, 0, 0));
}

TEST_F(ResultListTest, BucklingViewListsDeformationAndStiffnessOnlyWhenAsked) {
  PanelState& s = window->state();
  struct Case {
    int16_t inclDeformation;
    double p1;
    int16_t supportCondition;
    int16_t stiffnessControl;
    bool deformation;
    bool stiffness;
  };
  const Case cases[] = {
      {1, 0.03, Continuous, 1, true, false},
      {1, 0.0, Continuous, 0, false, false},
      {0, 0.03, Sniped, 1, false, true},
      {0, 0.03, Sniped, 0, false, false},
  };
  for (const Case& c : cases) {
    s.run.inclDeformation = c.inclDeformation;
    s.panel.p1 = c.p1;
    s.panel.supportCondition = c.supportCondition;
    s.panel.stiffnessControl = c.stiffnessControl;
    window->ListResults(Buckling);
    const QStringList rows = Controls();
    EXPECT_EQ(rows.contains("Deformation: 1/2 ="), c.deformation) << rows.join('|').toStdString();
    EXPECT_EQ(rows.contains("STIFFENER STIFFNESS:"), c.stiffness) << rows.join('|').toStdString();
    EXPECT_EQ(rows.contains("Stiffness: 1/2 ="), c.stiffness) << rows.join('|').toStdString();
  }
  s.panel.supportCondition = Sniped;
  s.panel.stiffnessControl = 1;
  window->ListResults(Buckling);
  const QTreeWidgetItem* heading = window->ListView1->findItems("STIFFENER STIFFNESS:", Qt::MatchExactly)[0];
  EXPECT_TRUE(heading->font(0).bold());
}

TEST_F(ResultListTest, ScantlingViewListsScantlingLinesWithoutTheWarning) {
  window->ListResults(Yield);
  EXPECT_EQ(Controls(), QStringList({"PlateYield: 1/2 =", "ModulusS: 1/2 ="}));
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(ResultListTest, CombinedViewListsAllButTheDeformationLine) {
  window->state().run.inclDeformation = 1;
  window->ListResults(BucklingAndYield);
  EXPECT_EQ(Controls(), QStringList({"PL1: 1/2 =", "UF1s: 1/2 =", "Shear: 1/2 = (Webarea reduced by 5.0 %)",
                                     "PlateYield: 1/2 =", "ModulusS: 1/2 ="}));
  EXPECT_TRUE(CalcErrorShown());
}

TEST_F(ResultListTest, EachFillStartsFromAnEmptyList) {
  window->ListResults(Buckling);
  window->ListResults(Yield);
  EXPECT_EQ(window->ListView1->topLevelItemCount(), 2);
}

}  // namespace
}  // namespace kiravel
