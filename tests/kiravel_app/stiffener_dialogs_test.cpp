// The ten stiffener dialogs driven through the real main window: opening by
// the menu, the popup menu and the profile button, the table lists, the
// built-up boxes with their warnings, closing, unloading by the file commands,
// failures, and the figure.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "kiravel/app/main_window.h"
#include "kiravel/app/stiffener_host.h"
#include "kiravel/engine/panel_file.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "section/qt/stiffener_dialog.h"

namespace kiravel {
namespace {

using section::StiffenerDialog;

struct DialogCase {
  int16_t code;
  const char* name;
  const char* menuItem;
  const char* caption;
  double factor;
  bool table;
  bool flatBar;
};

const DialogCase kDialogs[] = {
    {0, "stiffl", "mnustiffl", "L-table", 0.1, true, false},
    {1, "stifflb", "mnustifflb", "L-built-up", 0.2, false, false},
    {2, "stifft", "mnustifft", "T-table", 0.3, true, false},
    {3, "stifftb", "mnustifftb", "T-built-up", 0.4, false, false},
    {4, "stifff", "mnustifff", "Flatbar-table", 0.5, true, true},
    {5, "stifffb", "mnustifffb", "Flatbar-built-up", 0.6, false, true},
    {6, "stiffhp", "mnustiffhp", "Bulb Flats ", 0.7, true, false},
    {7, "stiffrhs", "mnustiffrhs", "RHS", 0.7, false, false},
    {8, "stiffusp", "mnustiffusp", "Trapez-profile", 0.8, false, false},
    {9, "stiffib", "mnustiffib", "I-built-up", 1.0, false, false},
};

class StiffenerDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    messages.clear();
  }
  void TearDown() override { window.reset(); }

  PanelState& s() { return window->state(); }
  PanelStiffenerHost& host() { return window->stiffenerHost(); }

  // Waits until the dialog of code is the active window and its activation ran.
  StiffenerDialog* Active(int16_t code) {
    StiffenerDialog* d = host().dialogs().Loaded(code);
    if (d == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    QCoreApplication::processEvents();
    return d;
  }
  StiffenerDialog* OpenByMenu(const DialogCase& c) {
    window->findChild<QAction*>(c.menuItem)->trigger();
    return Active(c.code);
  }
  StiffenerDialog* Open(int16_t code) { return OpenByMenu(kDialogs[code]); }
  // Brings a window to the front as a user's click does.
  void Activate(QWidget* w) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
  }

  // Enters a box, replaces its text as typing does, and leaves it by Enter.
  void TypeAndLeave(QLineEdit* box, const QString& text) {
    Enter(box);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  void Enter(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void Close(StiffenerDialog* d) {
    d->close();
    QCoreApplication::processEvents();
  }

  int fills() const { return window->resultListFills(); }

  testing::TemporarySettings settings;
  testing::ProgramFolder folder;
  platform::MessageLog messages;
  std::unique_ptr<kiravel> window;
};

// ------------------------------------------------------------------- opening

TEST_F(StiffenerDialogTest, EachDialogOpensByMenuPopupAndProfileButton) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    // Menu bar (the popup pops up this same menu).
    int before = fills();
    StiffenerDialog* d = OpenByMenu(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), c.name);
    EXPECT_EQ(s().panel.stiffenerType, c.code);
    EXPECT_EQ(fills() - before, 1) << "one recalculation on activation";
    EXPECT_EQ(d->windowTitle(), c.caption);
    EXPECT_EQ(d->pos(), section::StiffenerDialogPosition(window->frameGeometry(), d->frameGeometry().size(), c.factor));
    EXPECT_EQ(d->cbo != nullptr, c.table);
    EXPECT_EQ(d->isth != nullptr, !c.table);
    EXPECT_FALSE(d->sta->text().isEmpty());
    EXPECT_TRUE(d->sta->text().endsWith(" mm2"));
    EXPECT_TRUE(d->se->text().endsWith(" mm"));
    EXPECT_TRUE(d->wes2->text().endsWith(" mm3"));
    const bool hasIz = !c.flatBar && c.code != 7 && c.code != 8;
    EXPECT_EQ(d->stiz != nullptr, hasIz);
    EXPECT_EQ(d->pic2 != nullptr, !c.flatBar);
    EXPECT_EQ(d->frameLocal != nullptr, !c.flatBar);
    if (c.code == 9) {
      EXPECT_TRUE(d->stiz->text().endsWith(" mm4 (one flange)"));
    }
    EXPECT_TRUE(d->figtoscale->text().startsWith("Figure"));

    // Showing it again brings the same dialog to the front: never two.
    window->findChild<QAction*>(c.menuItem)->trigger();
    EXPECT_EQ(host().dialogs().Loaded(c.code), d);
    Close(d);
    EXPECT_EQ(host().dialogs().Loaded(c.code), nullptr);
    Activate(window.get());

    // The popup: a right-click on the window pops up the Stiffener profile menu.
    QPoint popped;
    window->profileMenuHook = [&](const QPoint& at) { popped = at; };
    QTest::mouseClick(window->stiffprof, Qt::RightButton);
    window->profileMenuHook = nullptr;
    EXPECT_FALSE(popped.isNull());
    window->mnustiff->actions()[c.code]->trigger();
    d = Active(c.code);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(s().panel.stiffenerType, c.code);
    Close(d);
    Activate(window.get());

    // The profile button shows the dialog of the current type.
    s().panel.stiffenerType = c.code;
    before = fills();
    window->cmdpic->click();
    d = Active(c.code);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(fills() - before, 1);
    before = fills();
    Close(d);
    EXPECT_LE(fills() - before, 2) << "closing recalculates once (and the main window on its activation)";
    Activate(window.get());
  }
}

TEST_F(StiffenerDialogTest, ProfileButtonShowsTheSmallPictureOfTheType) {
  StiffenerDialog* d = Open(7);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(window->cmdpic->icon().isNull());
  EXPECT_EQ(window->stiffprof->text(), "RHS 200x90x9.0");
}

// -------------------------------------------------------------- table dialogs

TEST_F(StiffenerDialogTest, LTableListsTheTableAndAChoiceRecalculatesOnce) {
  StiffenerDialog* d = Open(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->se->text(), "631.1 mm") << "fyp 345 from the table for t = 20";
  Close(d);
  Activate(window.get());
  // The worked example's plate: a typed fyp of 355.
  s().panel.fypMatIndex = s().materials.matLast[0];
  s().panel.fyp = 355;
  d = Open(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->cbo->count(), 11);
  EXPECT_EQ(d->cbo->currentText(), "L200x90x9x12");
  EXPECT_EQ(d->sta->text(), "2772 mm2");
  EXPECT_EQ(d->stg->text(), "21.8 kg/m");
  EXPECT_EQ(d->stiy->text(), "1.159E+7 mm4");
  EXPECT_EQ(d->stiz->text(), "1.810E+6 mm4");
  EXPECT_EQ(d->se->text(), "628.4 mm");

  const int before = fills();
  d->cbo->setCurrentIndex(9);
  emit d->cbo->activated(9);
  EXPECT_EQ(fills() - before, 1);
  EXPECT_EQ(s().panel.stiffenerLRow, 9);
  EXPECT_EQ(d->cbo->currentText(), "L350x120x11.5x18");
  EXPECT_EQ(d->sth->text(), "350 mm");
  EXPECT_EQ(d->stb->text(), "120 mm");
  EXPECT_EQ(d->sttw->text(), "11.5 mm");
  EXPECT_EQ(d->sttf->text(), "18.0 mm");
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(StiffenerDialogTest, RowBeyondTheTableIsReportedAndAChoiceRepairsIt) {
  s().panel.stiffenerLRow = 30;  // from a damaged input file
  StiffenerDialog* d = Open(0);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.startsWith("Run-time error '"));
  EXPECT_EQ(d->cbo->count(), 11);
  EXPECT_EQ(d->cbo->currentIndex(), -1);
  messages.clear();
  d->cbo->setCurrentIndex(2);
  emit d->cbo->activated(2);
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(s().panel.stiffenerLRow, 2);
  EXPECT_FALSE(d->sth->text().isEmpty());
}

TEST_F(StiffenerDialogTest, BulbFlatShowsItsBulbAndEquivalentFlange) {
  StiffenerDialog* d = Open(6);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->cbo->currentIndex(), 10);
  EXPECT_EQ(d->cbo->currentText(), "BF 160x8");
  EXPECT_EQ(d->stc->text(), "22.0 mm");
  EXPECT_EQ(d->strr->text(), "6.0 mm");
  EXPECT_EQ(d->stb->text(), "27.3 mm");
  EXPECT_EQ(d->sttf->text(), "17.6 mm");
}

TEST_F(StiffenerDialogTest, TwoDialogsSwitchTheTypeWithOneRecalculationEach) {
  StiffenerDialog* l = Open(0);
  StiffenerDialog* rhs = Open(7);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(rhs, nullptr);
  EXPECT_EQ(s().panel.stiffenerType, 7);
  int before = fills();
  Activate(l);
  EXPECT_EQ(s().panel.stiffenerType, 0);
  EXPECT_EQ(fills() - before, 1);
  before = fills();
  Activate(rhs);
  EXPECT_EQ(s().panel.stiffenerType, 7);
  EXPECT_EQ(fills() - before, 1);
  EXPECT_EQ(window->stiffprof->text(), "RHS 200x90x9.0");
}

// ------------------------------------------------------------ built-up boxes

TEST_F(StiffenerDialogTest, RangeWarningsKeepOrResetAsEachBoxSays) {
  StiffenerDialog* d = Open(3);  // T built-up
  ASSERT_NE(d, nullptr);
  BuiltUpDims& dims = s().panel.stiffenerTbDims;

  int before = fills();
  TypeAndLeave(d->istb, "4.9");
  EXPECT_EQ(messages.texts(), QStringList{" B >= 5 "});
  EXPECT_EQ(dims.B, 4.9f);
  EXPECT_EQ(fills() - before, 1);
  EXPECT_TRUE(d->istb->hasFocus());

  messages.clear();
  TypeAndLeave(d->istb, "5");
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(dims.B, 5);

  messages.clear();
  TypeAndLeave(d->isttw, "0.04");
  EXPECT_EQ(messages.texts(), QStringList{" tw >= 0.1 "});
  EXPECT_EQ(dims.tw, 0.1);
  EXPECT_EQ(d->isttw->text(), "0.1") << "the box shows the value used";
  EXPECT_EQ(s().stiffener.tw, 0.1);

  messages.clear();
  TypeAndLeave(d->isttw, "0.1");
  EXPECT_TRUE(messages.entries().empty());

  messages.clear();
  TypeAndLeave(d->isth, "3");
  EXPECT_EQ(messages.texts(), QStringList{" H >= 5 "});
  EXPECT_EQ(dims.H, 3);
  EXPECT_EQ(s().stiffener.H, 3);
  messages.clear();
  Close(d);
  // A tee lower than its flange is thick cannot exist: the dialog says so
  // (the box of the input above told the range only).
  EXPECT_EQ(messages.texts(),
            QStringList({" H >= 5 ", "built-up T: web height H - tf = -9.0 mm is zero or negative"}))
      << "closing warns again and closes";
  EXPECT_EQ(host().dialogs().Loaded(3), nullptr);
  EXPECT_EQ(dims.H, 3);
}

TEST_F(StiffenerDialogTest, OffsetOfTheLIsResetButTheTrapezoidsStays) {
  StiffenerDialog* l = Open(1);
  ASSERT_NE(l, nullptr);
  TypeAndLeave(l->istaa, "-10");
  EXPECT_EQ(messages.texts(), QStringList{" a >= 0 "});
  EXPECT_EQ(s().panel.stiffenerLbDims.a, 0);
  EXPECT_EQ(l->istaa->text(), "0.0");
  Close(l);

  messages.clear();
  StiffenerDialog* usp = Open(8);
  ASSERT_NE(usp, nullptr);
  TypeAndLeave(usp->ista, "-10");
  EXPECT_EQ(messages.texts(), QStringList{" a >= 0 "});
  EXPECT_EQ(s().panel.stiffenerUspDims.a, -10);
  EXPECT_EQ(usp->ista->text(), "-10");
}

TEST_F(StiffenerDialogTest, EnterCyclesThroughTheBoxesBackToTheFirst) {
  StiffenerDialog* d = Open(1);
  ASSERT_NE(d, nullptr);
  // The first box has the focus when the dialog shows, its text selected.
  EXPECT_TRUE(d->isth->hasFocus());
  EXPECT_EQ(d->isth->selectedText(), d->isth->text());
  Enter(d->isth);
  for (QLineEdit* next : {d->istb, d->isttw, d->isttf, d->istaa, d->isth}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(d->isth->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_EQ(d->istb->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// Focus changes must not change data: a box left untouched keeps the stored
// value, which its rounded text does not show. (Closing by the user takes the
// rounded values: tests/program_windows.)
TEST_F(StiffenerDialogTest, LeavingUntouchedBoxesKeepsTheStoredValues) {
  s().panel.stiffenerTbDims.B = 90.4f;  // as read from a file
  StiffenerDialog* d = Open(3);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->istb->text(), "90");
  const int before = fills();
  Enter(d->istb);
  QTest::keyClick(d->istb, Qt::Key_Return);  // left without typing
  EXPECT_EQ(fills(), before);
  EXPECT_EQ(s().panel.stiffenerTbDims.B, 90.4f);
  TypeAndLeave(d->isth, "200.6");
  EXPECT_EQ(d->isth->text(), "201");
  EXPECT_EQ(s().panel.stiffenerTbDims.H, 200.6f);
  Enter(d->isth);
  QTest::keyClick(d->isth, Qt::Key_Return);
  EXPECT_EQ(s().panel.stiffenerTbDims.H, 200.6f);
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(StiffenerDialogTest, UnreadableTextIsRefusedAndClosingKeepsTheValueStoredLast) {
  s().run.decimalProbe = 1;  // a comma locale: a text that is no number fails
  StiffenerDialog* d = Open(5);
  ASSERT_NE(d, nullptr);
  const double h = s().panel.stiffenerFbDims.H;
  const int before = fills();
  TypeAndLeave(d->isth, "abc");
  EXPECT_EQ(messages.texts(), QStringList{"Input string mismatch "});
  EXPECT_EQ(s().panel.stiffenerFbDims.H, h);
  EXPECT_EQ(fills(), before);
  EXPECT_TRUE(d->isth->hasFocus());
  // Closing is a command: the box is committed first and refuses its text
  // again, once; closing is never refused, and H keeps the value stored last.
  messages.clear();
  Close(d);  // still "abc" in the box
  EXPECT_EQ(messages.texts(), QStringList{"Input string mismatch "});
  EXPECT_EQ(host().dialogs().Loaded(5), nullptr);
  EXPECT_EQ(s().panel.stiffenerFbDims.H, h);
}

// ----------------------------------------------------------------- failures

TEST_F(StiffenerDialogTest, EngineFailureIsReportedAndTheDialogStaysUsable) {
  s().panel.stiffenerFbDims.H = 0;  // a flat bar without height cannot exist
  StiffenerDialog* d = Open(5);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, "built-up flat bar: H = 0.0 mm is zero or negative");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  messages.clear();
  TypeAndLeave(d->isth, "200");
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(s().panel.stiffenerFbDims.H, 200);
  EXPECT_FALSE(d->sta->text().isEmpty());

  // Leaving a box: the warning is the one box, the failure is listed in
  // place of the results, and the value stays stored.
  messages.clear();
  TypeAndLeave(d->isth, "0");
  EXPECT_EQ(messages.texts(), QStringList{" H >= 5 "});
  EXPECT_TRUE(window->calculationFailed());
  EXPECT_EQ(s().panel.stiffenerFbDims.H, 0);

  // Closing: reported once, and the dialog goes.
  messages.clear();
  Close(d);
  EXPECT_EQ(host().dialogs().Loaded(5), nullptr);
  ASSERT_FALSE(messages.entries().empty());
  EXPECT_EQ(messages.entries().back().text, "built-up flat bar: H = 0.0 mm is zero or negative");
  EXPECT_TRUE(window->isEnabled());
}

// ------------------------------------------------------- unloading by commands

class StiffenerDialogFileTest : public StiffenerDialogTest {
 protected:
  void SetUp() override {
    StiffenerDialogTest::SetUp();
    previousHook = platform::SetFileDialogHook([this](const platform::FileDialogRequest&) {
      return platform::FileDialogResult{answer, 1};
    });
    // A case with a T built-up 300 x 150 x 10 x 14.
    PanelState saved = s();
    saved.panel.stiffenerType = section::TBuiltUp;
    saved.panel.stiffenerTbDims = {300, 150, 10, 14, 0};
    SetCurrentPanelStiffenerOf(saved);
    path = QDir(cases.path()).filePath("case.kirv").toStdString();
    std::string written = path;
    SavePanelFile(saved, written);
  }
  void TearDown() override {
    platform::SetFileDialogHook(previousHook);
    StiffenerDialogTest::TearDown();
  }
  static void SetCurrentPanelStiffenerOf(PanelState& state) {
    state.stiffener.H = state.panel.stiffenerTbDims.H;
    state.stiffener.B = state.panel.stiffenerTbDims.B;
    state.stiffener.tw = state.panel.stiffenerTbDims.tw;
    state.stiffener.tf = state.panel.stiffenerTbDims.tf;
  }
  // The built-up T dialog showing dimensions of its own, one of them typed
  // and not yet left.
  StiffenerDialog* DialogWithOtherDimensions() {
    StiffenerDialog* d = Open(3);
    TypeAndLeave(d->istb, "77");
    Enter(d->isth);
    QTest::keyClicks(d->isth, "123");
    return d;
  }
  void ExpectCaseRead() {
    QCoreApplication::processEvents();
    EXPECT_EQ(host().dialogs().Loaded(3), nullptr);
    const BuiltUpDims& dims = s().panel.stiffenerTbDims;
    EXPECT_EQ(dims.H, 300);
    EXPECT_EQ(dims.B, 150);
    EXPECT_EQ(s().stiffener.H, 300);
    EXPECT_EQ(s().panel.stiffenerType, section::TBuiltUp);
    EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  }

  QTemporaryDir cases;
  std::string path;
  QString answer;
  platform::FileDialogHook previousHook;
};

TEST_F(StiffenerDialogFileTest, OpenUnloadsTheDialogsWithoutWritingTheirBoxesOverTheCase) {
  DialogWithOtherDimensions();
  answer = QString::fromStdString(path);
  window->mnuopen->trigger();
  ExpectCaseRead();
}

TEST_F(StiffenerDialogFileTest, RecentChoiceUnloadsTheDialogsWithoutWritingTheirBoxesOverTheCase) {
  window->recentFiles().Saved(path);
  window->LoadRecentFiles();
  DialogWithOtherDimensions();
  window->mnurecentfile[1]->trigger();
  ExpectCaseRead();
}

// ------------------------------------------------------------------- figure

TEST_F(StiffenerDialogTest, FigureTogglesAndTheFlatBarActivationSwitchesTheMode) {
  StiffenerDialog* l = Open(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(s().run.figureMode, 1);
  EXPECT_EQ(l->figtoscale->text(), "Figure not to Scale");
  EXPECT_EQ(l->pic1->size(), QSize(227, 227));
  QTest::mouseClick(l->pic1, Qt::LeftButton);
  EXPECT_EQ(s().run.figureMode, 0);
  EXPECT_EQ(l->figtoscale->text(), "Figure to scale");
  EXPECT_EQ(l->pic1->size(), QSize(227, 227)) << "the figure box stays square";
  QTest::mouseClick(l->pic1, Qt::LeftButton);
  EXPECT_EQ(l->figtoscale->text(), "Figure not to scale");
  Close(l);

  StiffenerDialog* fb = Open(5);  // mode 1 -> 0
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(s().run.figureMode, 0);
  EXPECT_EQ(fb->figtoscale->text(), "Figure to Scale");
  Activate(window.get());
  Activate(fb);  // 0 -> 1
  EXPECT_EQ(s().run.figureMode, 1);
  EXPECT_EQ(fb->figtoscale->text(), "Figure not to Scale");
}

// Screenshots of every dialog in both figure modes, for a person to look at:
// written when SUITE_SCREENSHOT_DIR names a folder.
TEST_F(StiffenerDialogTest, Screenshots) {
  const QString shots = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  for (const DialogCase& c : kDialogs) {
    for (int mode : {1, 0}) {
      // The flat bar's activation switches the mode it finds.
      s().run.figureMode = static_cast<int16_t>(c.code == 5 ? 1 - mode : mode);
      StiffenerDialog* d = OpenByMenu(c);
      ASSERT_NE(d, nullptr);
      d->grab().save(shots + "/" + c.name + (mode == 1 ? "_picture" : "_scale") + ".png");
      Close(d);
      Activate(window.get());
    }
  }
}

}  // namespace
}  // namespace kiravel
