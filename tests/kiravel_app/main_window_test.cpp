// The main window, built offscreen on a temporary program folder holding the
// shipped tables: the load step, the start-up size and layout, the activation
// rule, the result list and the start-up failures.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "kiravel/app/panel_database_window.h"
#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/settings.h"
#include "platform/qt/window_kit.h"
#include "program_folder.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

const char* const kTables[] = {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Builds the shared test application before any widget is made.
    testing::TestApplication();
    // The decimal separator is fixed to '.' so number texts and the decimal probe do not depend on
    // the host locale; ProbesACommaLocale switches it to ',' for one test.
    platform::SetDecimalSeparator('.');
  }

  // Builds the window on the fixture's folder; the start-up failure tests expect a null pointer
  // when start-up stops.
  std::unique_ptr<kiravel> Start() { return StartPanelProgram(folder.path()); }

  // Collects one column's text from the top-level rows in their order; nested child rows are not
  // visited.
  static QStringList Column(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
  }

  // Each test gets its own settings store, so stored recent files do not carry over from one test
  // to the next.
  testing::TemporarySettings settings;
  // Boxes the program shows are recorded here, and tests read them back through entries() and
  // texts().
  platform::MessageLog messages;
  // A fresh temporary program folder holding the shipped tables; files removed or cut short in one
  // test do not reach the next.
  testing::ProgramFolder folder;
};

// ------------------------------------------------------------------ load step

TEST_F(MainWindowTest, StartsWithTheNewFileCaseAfterAFailedStartUpBatch) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // No dummy.kirvi in the folder: the start-up batch fails and start-up goes
  // on; the box comes over the window shown.
  EXPECT_TRUE(messages.entries().empty());
  // The box about the failed batch is only logged once the window is activated; before that the
  // log stays empty.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  ASSERT_EQ(messages.entries().size(), 1u);
  // The box names what failed below the fixed first line.
  EXPECT_EQ(messages.entries()[0].text,
            "Error in databasefile\nFile not found: " + folder.path() + "/dummy.kirvi");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Plain);

  EXPECT_EQ(window->windowTitle(), "Kiravel: New File");
  const PanelState& s = window->state();
  EXPECT_EQ(s.run.appPath, folder.path().toStdString());
  EXPECT_EQ(s.run.lastDir, folder.path().toStdString());
  // With the '.' separator set in SetUp, the decimal probe stays 0; ProbesACommaLocale shows the
  // non-zero case.
  EXPECT_EQ(s.run.decimalProbe, 0);
  EXPECT_EQ(window->iproj->text(), "Project");
  EXPECT_EQ(window->iident->text(), "Test");
  EXPECT_FALSE(window->Test->isVisibleTo(window.get()));

  // Both material lists hold the table's names, row 2 chosen, the yield
  // strengths looked up and shown.
  EXPECT_EQ(window->cbofyp->count(), s.materials.matLast[0] + 1);
  // matLast holds the index of the last name in each table, so each list holds matLast + 1
  // entries; for example, a last index of 9 gives 10 names.
  EXPECT_EQ(window->cbofys->count(), s.materials.matLast[1] + 1);
  EXPECT_EQ(window->cbofyp->currentIndex(), 2);
  EXPECT_EQ(window->cbofyp->currentText(), "S355J2G3");
  EXPECT_EQ(window->cbofys->currentText(), "S355J2G3");
  EXPECT_GT(s.panel.fyp, 0.0f);
  // Both yield strengths are shown through the "#000" format, so the field text must match the
  // formatted state value exactly.
  EXPECT_EQ(window->ifyp->text().toStdString(), platform::FormatNumber(s.panel.fyp, "#000"));
  EXPECT_EQ(window->ifys->text().toStdString(), platform::FormatNumber(s.panel.fys, "#000"));
  EXPECT_FALSE(window->ifyp->isEnabled());  // row 2 is not the user-defined material
  EXPECT_FALSE(window->ifys->isEnabled());
}

// The shipped start-up batch: a comment row, then four data rows. The result
// writer loads every row in turn, so the window opens on the last one; the
// caption still names no file and the batch's files stay apart from the case's.
TEST_F(MainWindowTest, StartUpBatchLeavesTheWindowShowingTheLastDataRow) {
  // A second folder, built with true, that holds the start-up batch the fixture's folder lacks.
  const testing::ProgramFolder withBatch(true);
  const auto window = StartPanelProgram(withBatch.path());
  ASSERT_NE(window, nullptr);
  // Joins every logged text into one line, so a failure names all the boxes that were shown.
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();

  EXPECT_EQ(window->iproj->text(), "Side");
  EXPECT_EQ(window->iident->text(), "F-202");
  EXPECT_EQ(window->windowTitle(), "Kiravel: New File");
  EXPECT_EQ(window->state().run.currentFile, "New File");
  // The controls show that row's choices.
  const PanelCase& c = window->state().panel;
  // Each control is checked against the case's own value, so the test holds whatever the last row
  // chooses.
  EXPECT_EQ(window->sstabcont->currentIndex(), c.supportCondition);
  EXPECT_EQ(window->opt_wsd->isChecked(), c.safetyFormat == Wsd);
  EXPECT_EQ(window->shear_chbox->isChecked(), c.considerShear != 0);
  EXPECT_EQ(window->igm->text().toStdString(), platform::FormatNumber(c.gm, "0.00"));

  QFile result(withBatch.File("dummy.kirvo"));
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  // The file ends in CR LF, so each piece keeps a trailing '\r' and the final line end leaves an
  // empty last piece, which is why 7 lines split into 8.
  const QList<QByteArray> lines = result.readAll().split('\n');
  // Header, the two comment rows and one line per data row (CR LF lines).
  ASSERT_EQ(lines.size(), 8) << "7 lines and the empty text after the last line end";
  EXPECT_TRUE(lines[1].startsWith("% Start-up batch")) << lines[1].toStdString();
  EXPECT_TRUE(lines[4].startsWith("% Side shell")) << lines[4].toStdString();
  // Piece 6 is the last data row, the one the window was expected to show (project "Side",
  // identifier "F-202").
  EXPECT_TRUE(lines[6].startsWith("Side\tF-202")) << lines[6].toStdString();
}

TEST_F(MainWindowTest, DatabaseMenuShowsTheDatabaseWindowFromTheFirstRow) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // A non-zero row is set first, so the check below shows that the menu command resets the
  // selection to 0.
  window->batch().dbSelected = 3;
  window->mnuDatabase->trigger();
  // The database window is looked up as a child of the main window, and exactly one must exist
  // after the single trigger.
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
  // A ',' separator must give a non-zero probe, the opposite of the '.' case.
  EXPECT_NE(window->state().run.decimalProbe, 0);
  // Restored here; if the ASSERT above fails the test returns early, and the next test's SetUp
  // sets '.' again.
  platform::SetDecimalSeparator('.');
}

TEST_F(MainWindowTest, ShowsTheStoredRecentFilesAtStartUp) {
  // The settings are stored before Start because the recent-files menu is read from the "Recent
  // Files" section at start-up.
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile1", "/cases/deck.kirv");
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile2", "/cases/hull.kirv");
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // Entry 0 shows only when at least one file is stored; the empty-store test below expects it
  // hidden.
  EXPECT_TRUE(window->mnurecentfile[0]->isVisible());
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. /cases/deck.kirv");
  EXPECT_EQ(window->mnurecentfile[2]->text(), "2. /cases/hull.kirv");
  EXPECT_TRUE(window->mnurecentfile[2]->isVisible());
  // Only as many numbered entries show as files are stored; here two are stored, so entry 3 stays
  // hidden.
  EXPECT_FALSE(window->mnurecentfile[3]->isVisible());
}

TEST_F(MainWindowTest, EmptyRecentFilesStoreShowsNoEntry) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // With nothing stored, every entry is hidden, entry 0 included.
  for (QAction* entry : window->mnurecentfile) EXPECT_FALSE(entry->isVisible());
}

// ----------------------------------------------------------- start-up failure

class MissingTableTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingTableTest, StopsWithAMessageNamingTheFileAndNoWindow) {
  // Removes only the table this instance is given, leaving the others in place.
  QFile::remove(folder.File(GetParam()));
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.contains(GetParam())) << messages.entries()[0].text.toStdString();
  // No window is left visible, because the message is logged and never shown as a box.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

// One test instance is run for each name in kTables.
INSTANTIATE_TEST_SUITE_P(EveryTable, MissingTableTest, ::testing::ValuesIn(kTables));

TEST_F(MainWindowTest, TruncatedTableStopsWithAMessageNamingTheFile) {
  QFile table(folder.File("lprof.dat"));
  // Truncate drops the shipped content, so the file holds only the single row written next.
  ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
  table.write("100 75 8\r\n");  // a row that ends inside
  table.close();
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.contains("lprof.dat")) << messages.entries()[0].text.toStdString();
}

// -------------------------------------------------------------- size, layout

TEST(StartupWindowSize, ScalesWithTheScreenResolution) {
  // Two resolutions cover the scaling: at 96 dpi the height 729.6 rounds up to 730.
  EXPECT_EQ(StartupWindowSize(96), QSize(1024, 730));  // 1024 x 729.6
  // At 120 dpi everything is 120/96 = 1.25 times larger: 1024 × 1.25 = 1280 and 729.6 × 1.25 =
  // 912.
  EXPECT_EQ(StartupWindowSize(120), QSize(1280, 912));
}

TEST_F(MainWindowTest, MessageBoxesShowTheProgramsName) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // With no interceptor installed, a real QMessageBox appears; the previous interceptor is kept so
  // it can be put back.
  const platform::MessageInterceptor previous = platform::SetMessageInterceptor({});
  QString title = "(no box)";
  // The zero-delay timer runs only once an event loop turns, here the box's own while it waits, so
  // it finds the box, reads its title and closes it; if no box is active, the title keeps "(no
  // box)".
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      box->accept();
    }
  });
  window->ShowMessage(" No plate capacity curve if psd = 0 ", MessageIcon::None);
  // Put back before the EXPECT so later boxes are logged again even when the title check fails.
  platform::SetMessageInterceptor(previous);
  EXPECT_EQ(title, "Kiravel");
}

TEST_F(MainWindowTest, OpensAtTheStartSizeOfItsScreen) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // The size includes the window frame and is compared with the start size for the screen's own
  // dpi.
  EXPECT_EQ(window->frameGeometry().size(), StartupWindowSize(platform::ScreenDpi(window.get())));
}

TEST(LayOutFrames, FollowsTheWindowSize) {
  // 96 dpi: W = 1024 x 15 twips, H = 729.6 x 15 twips; m = 153.6.
  const FrameLayout f = LayOutFrames(15360, 10944);
  const double m = 153.6;
  EXPECT_DOUBLE_EQ(f.fr1.width, 5837);  // 0.38 W = 5836.8, rounded
  EXPECT_NEAR(f.fr1.left, m, 1e-3);
  // fr1's height is 6566, and pic1 starts 3 percent of it down.
  EXPECT_DOUBLE_EQ(f.pic1.top, 0.03 * 6566);  // 0.6 H = 6566.4, rounded
  EXPECT_DOUBLE_EQ(f.pic1.width, 0.96 * 5837);
  EXPECT_DOUBLE_EQ(f.fr2.width, 9062);  // 0.62 W - 3 m = 9062.4, rounded
  EXPECT_NEAR(f.fr2.left, 5836.8 + 1.5 * m, 1e-3);
  // fr1 and fr2 stand side by side with the same height.
  EXPECT_DOUBLE_EQ(f.fr2.height, f.fr1.height);
  EXPECT_DOUBLE_EQ(f.fr21.width, 0.4 * 9062);
  // fr22 starts below fr21 with a gap of 1.5 m.
  EXPECT_NEAR(f.fr22.top, f.fr21.height + 1.5 * m, 1e-3);
  EXPECT_NEAR(f.fr31.left, f.fr21.left + f.fr21.width + 0.5 * m, 1e-3);
  EXPECT_DOUBLE_EQ(f.fr31.width, 0.56 * 9062);
  EXPECT_DOUBLE_EQ(f.fr31.height, 0.96 * f.fr2.height);
  EXPECT_DOUBLE_EQ(f.fr32.width, 0.96 * f.fr31.width);
  EXPECT_DOUBLE_EQ(f.pic21.width, 0.95 * f.fr31.width);
  // 10944 − 6566 − 5 × 153.6 = 3610: fr3 fills the height left below fr1 less five margins.
  EXPECT_NEAR(f.fr3.height, 10944 - f.fr1.height - 5 * m, 1e-3);
  // 15360 − 2.5 × 153.6 = 14976.
  EXPECT_NEAR(f.fr3.width, 15360 - 2.5 * m, 1e-3);
  // fr3 begins where fr1 ends.
  EXPECT_DOUBLE_EQ(f.fr3.top, f.fr1.height);
  EXPECT_DOUBLE_EQ(f.ListView1.height, 0.9 * f.fr3.height);
  EXPECT_DOUBLE_EQ(f.ListView1.width, 0.98 * f.fr3.width);
  EXPECT_DOUBLE_EQ(f.ListView1.top, 0.06 * f.fr3.height);
  // The boxes in pic1 are 39 units of its 40-unit scale wide.
  for (const FrameRect& box : {f.iproj, f.iident, f.fr11, f.fr12, f.sstabcont}) {
    EXPECT_DOUBLE_EQ(box.width, 39 * f.pic1.width / 40);
    EXPECT_GE(box.top, 0);
    // The box positions are relative to pic1, so each box must end within pic1's height.
    EXPECT_LE(box.top + box.height, f.pic1.height);
  }
  // Everything stays inside the window and its frame.
  EXPECT_LE(f.fr2.left + f.fr2.width, 15360);
  // fr31's position is relative to fr2, so it is bounded by fr2's width rather than by the
  // window's.
  EXPECT_LE(f.fr31.left + f.fr31.width, f.fr2.width);
  EXPECT_LE(f.ListView1.left + f.ListView1.width, f.fr3.width);
}

// Turns a twips rectangle into pixels; each of the four values is converted on its own, so the
// right edge is not left plus width converted together.
QRect Pixels(const FrameRect& r) {
  return {platform::TwipsToPixels(r.left), platform::TwipsToPixels(r.top), platform::TwipsToPixels(r.width),
          platform::TwipsToPixels(r.height)};
}

TEST_F(MainWindowTest, FramesStandWhereTheStartUpLayoutPutsThem) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  const QSize outer = window->frameGeometry().size();
  // The measured outer size in pixels is turned back into twips at 15 per pixel, the factor the
  // 96-dpi example above uses.
  const FrameLayout f = LayOutFrames(outer.width() * 15.0, outer.height() * 15.0);
  const std::pair<QWidget*, FrameRect> frames[] = {
      {window->fr1, f.fr1},     {window->pic1, f.pic1},   {window->fr2, f.fr2},
      {window->fr21, f.fr21},   {window->fr22, f.fr22},   {window->fr23, f.fr23},
      {window->fr24, f.fr24},   {window->fr31, f.fr31},   {window->fr32, f.fr32},
      {window->pic21, f.pic21}, {window->fr3, f.fr3},     {window->ListView1, f.ListView1},
      {window->iproj, f.iproj}, {window->iident, f.iident}, {window->fr11, f.fr11},
      {window->fr12, f.fr12},   {window->sstabcont, f.sstabcont}};
  for (const auto& [widget, rect] : frames) {
    // geometry() is relative to each widget's parent, the same frame of reference the layout uses.
    EXPECT_EQ(widget->geometry(), Pixels(rect)) << widget->objectName().toStdString();
  }
}

// Every named control lies inside its container, shows its whole caption and
// covers no other named control of the same container, in both tabs.
TEST_F(MainWindowTest, EveryControlIsReadableAtTheStartSize) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  // The window is shown so that sizes and visibility are settled before the controls are measured.
  window->show();
  // The recommended buckling length, shown when a report is printed, has room for five digits.
  EXPECT_GE(window->olk->width(), window->olk->fontMetrics().horizontalAdvance("00000 mm"));
  // Both tabs are checked; processEvents lets each tab switch take effect before the controls are
  // measured.
  for (int tab : {1, 0}) {
    window->sstabcont->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    for (QWidget* parent : window->findChildren<QWidget*>()) {
      // The tab control and the list manage their own parts.
      if (parent->objectName().isEmpty() || parent == window->ListView1 || parent == window->sstabcont ||
          qobject_cast<QStackedWidget*>(parent) != nullptr || qobject_cast<QTabBar*>(parent) != nullptr) {
        continue;
      }
      // Hidden containers are skipped, apart from fr23 and fr24, which are checked even when they
      // are not shown.
      if (!parent->isVisibleTo(window.get()) && parent != window->fr23 && parent != window->fr24) continue;
      std::vector<QWidget*> controls;
      for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only named direct children are compared, and the Test control is left out.
        if (!child->objectName().isEmpty() && child != window->Test) controls.push_back(child);
      }
      for (QWidget* child : controls) {
        const std::string name = child->objectName().toStdString();
        EXPECT_TRUE(parent->rect().contains(child->geometry())) << name << " outside its container";
        // Word-wrapping labels are left out, because their captions may take several lines.
        if (const auto* label = qobject_cast<QLabel*>(child); label != nullptr && !label->wordWrap()) {
          EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        }
        // The New-file values show whole (a field's frame and margins take 6 pixels).
        if (const auto* field = qobject_cast<QLineEdit*>(child)) {
          EXPECT_GE(field->width() - 6, field->fontMetrics().horizontalAdvance(field->text()))
              << name << " clips " << field->text().toStdString();
        }
        for (QWidget* other : controls) {
          // Pointer order makes each pair of controls checked once, and never a control against
          // itself.
          if (other <= child) continue;
          EXPECT_FALSE(child->geometry().intersects(other->geometry()))
              << name << " covers " << other->objectName().toStdString();
        }
      }
    }
  }
}

TEST_F(MainWindowTest, ResizingAfterStartUpLeavesTheFramesWhereTheyAre) {
  const auto window = Start();
  ASSERT_NE(window, nullptr);
  const QRect fr3 = window->fr3->geometry();
  const QRect list = window->ListView1->geometry();
  // Halving the window must not move the frames, which are placed once at start-up.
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
    // Clears whatever start-up logged, so each test sees only the boxes its own steps cause.
    messages.clear();
  }
  // The window is destroyed here, while the base fixture's log, settings and folder still exist.
  void TearDown() override { window.reset(); }

  // A recalculation refills the result list: it is emptied before each step.
  bool Recalculated() const { return window->ListView1->topLevelItemCount() > 0; }

  std::unique_ptr<kiravel> window;
};

TEST_F(ActivationTest, RecalculatesOnFirstShowAndOnReturnFromAnotherWindowOnly) {
  // The first activation counts as the first show and must fill the list.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  EXPECT_TRUE(Recalculated()) << "first show";

  // Back from another window of the program.
  window->ListView1->clear();
  // A plain dialog owned by the window stands in for another window of the program.
  QDialog other(window.get());
  ASSERT_TRUE(testing::ActivateWindow(&other));
  other.close();
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  EXPECT_TRUE(Recalculated()) << "return from another window";

  // Back from a message box.
  window->ListView1->clear();
  QMessageBox box(QMessageBox::NoIcon, QString(), "text", QMessageBox::Ok, window.get());
  // Made non-modal so the main window can be activated again while the box still exists.
  box.setModal(false);
  ASSERT_TRUE(testing::ActivateWindow(&box));
  box.close();
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // Returning from a message box, unlike returning from the dialog, must not recalculate.
  EXPECT_FALSE(Recalculated()) << "return from a message box";
}

TEST_F(ActivationTest, RebuildsTheRecentFilesMenu) {
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // Nothing is stored yet, so the first numbered entry is hidden.
  EXPECT_FALSE(window->mnurecentfile[1]->isVisible());
  // Another instance of the program opened a file meanwhile.
  platform::SaveSetting("Kiravel", "Recent Files", "RecentFile1", "/cases/deck.kirv");
  QDialog other(window.get());
  ASSERT_TRUE(testing::ActivateWindow(&other));
  other.close();
  // Activating the window again rereads the stored list, so a file saved meanwhile appears without
  // a restart.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  EXPECT_TRUE(window->mnurecentfile[1]->isVisible());
  EXPECT_EQ(window->mnurecentfile[1]->text(), "1. /cases/deck.kirv");
}

TEST_F(ActivationTest, RunTimeErrorOfACalculationIsShownAndTheWindowGoesOn) {
  // Runs the start-up activation first, so the activation below is one that recalculates.
  window->Activated();  // the start's own
  window->state().panel.s1 = 0;  // no plate field: the calculation divides by zero
  window->state().panel.t = 0;
  window->Activated();
  ASSERT_FALSE(messages.entries().empty());
  // The exact message text is checked, so the window must report the zero thickness rather than
  // stop.
  EXPECT_EQ(messages.entries().back().text, "the plate thickness t = 0.0 mm is zero or negative");
  // The window still works: a sound case recalculates again.
  window->state().panel.s1 = 600;
  window->state().panel.t = 20;
  // Both the log and the list are cleared, so the checks below see only this recalculation.
  messages.clear();
  window->ListView1->clear();
  window->Activated();
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_GT(window->ListView1->topLevelItemCount(), 0);
}

// ------------------------------------------------------- result list, host

class ResultListTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window = Start();
    ASSERT_NE(window, nullptr);
    messages.clear();
  }

  // The headings are read from the first column.
  QStringList Rows() const { return Column(window->ListView1, 0); }
  bool Lists(const QString& heading) const {
    const QStringList rows = Rows();
    // Matches by prefix, so a heading row with trailing text still counts.
    return std::any_of(rows.begin(), rows.end(), [&](const QString& row) { return row.startsWith(heading); });
  }

  std::unique_ptr<kiravel> window;
};

TEST_F(ResultListTest, FillsTheViewOfTheCheckMode) {
  // Each check mode paired with the headings its list must and must not hold.
  struct Case {
    int16_t checkMode;
    bool buckling;
    bool yield;
  };
  const Case cases[] = {{Buckling, true, false}, {Yield, false, true}, {BucklingAndYield, true, true}};
  for (const Case& c : cases) {
    // resultListFills counts fills, and each ListResults call must add exactly one.
    const int before = window->resultListFills();
    window->ListResults(c.checkMode);
    EXPECT_EQ(window->resultListFills(), before + 1);
    EXPECT_EQ(Lists("STIFFENER BUCKLING CHECK"), c.buckling) << c.checkMode;
    EXPECT_EQ(Lists("STIFFENER YIELD CHECK"), c.yield) << c.checkMode;
  }
}

TEST_F(ResultListTest, CalculationWarningIsAnExclamationBox) {
  // The warning text is set directly, with no calculation run, to show how each view handles it.
  window->state().run.calcError = "Negative square root";
  window->ListResults(Yield);
  EXPECT_TRUE(messages.entries().empty()) << "the scantling view shows no warning";
  // The buckling view shows the same stored warning as an exclamation box.
  window->ListResults(Buckling);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, "Negative square root");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
}

// The z* controls follow the case without running the check box's handling:
// that would start a second calculation in the middle of the list fill.
TEST_F(ResultListTest, ZstarControlsFollowTheCaseWithoutRunningTheirHandling) {
  // Enables the check box, ticks it and enables chart1, all without a click.
  window->SyncZstarControls({true, true, true});
  EXPECT_TRUE(window->z_chbox->isEnabled());
  EXPECT_TRUE(window->z_chbox->isChecked());
  EXPECT_TRUE(window->chart1->isEnabled());
  // optimizeZstar stays 0, which shows the check box's own handling did not run.
  EXPECT_EQ(window->state().panel.optimizeZstar, 0);

  // No tick is given, so only the enabling changes.
  window->SyncZstarControls({false, std::nullopt, false});
  EXPECT_FALSE(window->z_chbox->isEnabled());
  EXPECT_TRUE(window->z_chbox->isChecked()) << "no tick given: the tick stays";
  EXPECT_FALSE(window->chart1->isEnabled());
}

TEST_F(ResultListTest, TickingOptimizeZstarCalculatesOnceAndListsOnce) {
  const int before = window->resultListFills();
  // A real click does run the handling: the flag is set and the list is filled once.
  window->z_chbox->click();
  EXPECT_EQ(window->state().panel.optimizeZstar, 1);
  EXPECT_EQ(window->resultListFills(), before + 1);
  EXPECT_TRUE(window->z_chbox->isChecked());
  EXPECT_TRUE(window->chart1->isEnabled());
  // A single buckling heading shows the list was filled once, not a second time on top of the
  // first.
  EXPECT_EQ(Rows().filter(QRegularExpression("^STIFFENER BUCKLING CHECK")).size(), 1);
}

}  // namespace
}  // namespace kiravel
