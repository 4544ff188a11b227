// The panel program's side windows, opened as the user opens them: by their
// buttons and menu items on the main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "kiravel/app/main_window.h"
#include "kiravel/app/side_windows.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/settings.h"
#include "platform/qt/window_kit.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "shell/qt/grid_wheel.h"
#include "shell/qt/shell_open.h"
#include "shell/qt/window_place.h"
#include "shell_qt/drawn_chart_title.h"

namespace kiravel {
namespace {

// A test fixture that starts the panel program's main window on a program folder and records every
// shell open through a hook instead of passing it to the desktop. It also gives helpers that find
// the visible side windows among the main window's direct children by object name. SetUp must run
// first: it starts and activates the window, drops the messages logged at start-up, then installs
// the hook. TearDown puts back the previous hook before the window goes. The tests open each side
// window by its button or menu item and check its caption, size, place, content and how it closes,
// using the shared lists of messages and opened URLs.
class SideWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    messages.clear();  // "Error in databasefile": the folder has no start-up batch
    // The hook reads desktopAnswer at each call, not at install time, so a test can make the
    // desktop refuse part way through; the returned hook is kept for TearDown.
    previousHook = shell::SetShellOpenHook([this](const QUrl& url) {
      opened.push_back(url);
      return desktopAnswer;
    });
  }
  void TearDown() override {
    // The installed hook captures this fixture, so it is replaced before the fixture is destroyed.
    shell::SetShellOpenHook(previousHook);
    window.reset();
  }

  // The visible side windows of the main window with that name.
  template <class Window = QWidget>
  std::vector<Window*> Open(const QString& name) const {
    std::vector<Window*> open;
    // Only direct children with exactly this object name are searched, so a widget of the same
    // name deeper in the tree is never counted.
    for (Window* w : window->findChildren<Window*>(name, Qt::FindDirectChildrenOnly)) {
      // Hidden windows are skipped, so a side window that was closed but not deleted does not
      // count as open.
      if (w->isVisible()) open.push_back(w);
    }
    return open;
  }
  template <class Window = QWidget>
  Window* One(const QString& name) const {
    const std::vector<Window*> open = Open<Window>(name);
    // EXPECT rather than ASSERT lets the test go on; with several open windows the first is
    // returned, with none nullptr.
    EXPECT_EQ(open.size(), 1u) << name.toStdString();
    return open.empty() ? nullptr : open.front();
  }
  template <class Window>
  static bool Closed(const QPointer<Window>& w) {
    // Closing may either delete or only hide a window, and a null QPointer covers the deleted
    // case, so both count as closed.
    return w.isNull() || !w->isVisible();
  }

  void CopyHelp() {
    // QFile::copy creates no folders, so the help folder is made first; copy also leaves an
    // existing file alone, so calling this twice changes nothing.
    QDir().mkpath(folder.File("kiravel-help"));
    for (const QString& name : QDir(QString(SUITE_DATA_DIR) + "/kiravel-help").entryList(QDir::Files)) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/kiravel-help/" + name, folder.File("kiravel-help/" + name));
    }
  }

  // The focus moves into the field, the typing replaces its text, and the
  // focus leaves it for the result list.
  void Type(const char* name, const QString& text) {
    auto* field = window->findChild<QLineEdit*>(name);
    field->setFocus(Qt::OtherFocusReason);
    // Selecting all first makes the typed keys replace the old value instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
    // The tests read results straight after this call, so focus is moved out of the field to end
    // the edit as a user leaving it would.
    window->ListView1->setFocus(Qt::MouseFocusReason);
  }

  // Declared before window, so with the folder below it is destroyed after the main window.
  testing::TemporarySettings settings;
  // Collects the program's message box texts; tests compare texts() and check that entries() is
  // empty.
  platform::MessageLog messages;
  testing::ProgramFolder folder;
  std::unique_ptr<kiravel> window;
  shell::ShellOpenHook previousHook;
  // Every URL passed to the shell hook, in call order.
  std::vector<QUrl> opened;
  // Value the hook returns; false stands for the desktop refusing to open the URL.
  bool desktopAnswer = true;
};

// ------------------------------------------------------- explanation windows

TEST_F(SideWindowsTest, ExplanationWindowsOpenByTheirButtonsAndCloseByTheirClicks) {
  // One row per button. client is the expected size in twips, turned into pixels by TwipsSize.
  // onScreenCentre chooses whether the window is centred on its screen or on the main window's
  // frame. backgroundCloses says whether a click near the window's corner closes it.
  struct Case {
    const char* name;
    std::function<QPushButton*(kiravel&)> button;
    const char* caption;
    QSize client;  // twips
    bool onScreenCentre;
    bool backgroundCloses;
  };
  // The two infoCONT rows reach the same window through two different buttons.
  const Case cases[] = {
      {"InfoUF", [](kiravel& w) { return w.cmd_uf; }, "Basic Usage factor", {6090, 3105}, false, true},
      {"infoCONT", [](kiravel& w) { return w.Command2; }, "Continuous/Sniped stiffener", {4725, 4710}, false, false},
      {"infoCONT", [](kiravel& w) { return w.Command1; }, "Continuous/Sniped stiffener", {4725, 4710}, false, false},
      {"InfoSTRESS", [](kiravel& w) { return w.glasses2; }, "Stresses", {4380, 1290}, false, false},
      {"InfoKiravel", [](kiravel& w) { return w.picfig; }, "Girder definition", {5280, 5115}, true, false},
      {"Infomoment", [](kiravel& w) { return w.glasses5; }, "Moment factors DNV-0S-C101, Sec 5, G 604", {5265, 6645},
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPushButton* button = c.button(*window);
    // Each button is clicked twice; One then expects exactly one visible window, so a second click
    // must not open a second copy.
    button->click();
    button->click();
    QPointer<QWidget> info = One(c.name);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->windowTitle(), c.caption);
    EXPECT_EQ(info->size(), shell::TwipsSize(c.client.width(), c.client.height()));
    const QRect area = c.onScreenCentre ? info->screen()->geometry() : window->frameGeometry();
    // A tolerance of 2 in Manhattan length allows for rounding when twips become pixels and the
    // window is centred.
    EXPECT_LE((info->frameGeometry().center() - area.center()).manhattanLength(), 2);

    // A click outside the picture, on the window itself.
    QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(Closed(info), c.backgroundCloses);
    // Windows that the background click left open must close on a click on their content:
    // stress_text for InfoSTRESS, Picture1 for the others.
    if (!Closed(info)) {
      auto* content = info->findChild<QLabel*>(info->objectName() == "InfoSTRESS" ? "stress_text" : "Picture1");
      ASSERT_NE(content, nullptr);
      QTest::mouseClick(content, Qt::LeftButton);
      EXPECT_TRUE(Closed(info));
    }
    // Opened again after closing: a new window.
    button->click();
    ASSERT_NE(One(c.name), nullptr);
    // Closed again so that the next case begins with no side window of this name visible.
    One(c.name)->close();
  }
}

TEST_F(SideWindowsTest, StressTextKeepsItsTrailingBlank) {
  window->glasses2->click();
  auto* text = One("InfoSTRESS")->findChild<QLabel*>("stress_text");
  ASSERT_NE(text, nullptr);
  // The text must end in a single space, which the test name calls the trailing blank.
  EXPECT_EQ(text->text(),
            "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the "
            "stiffener ");
  // The exact point size and the geometry, given in twips, are compared with ==, so any change in
  // scaling fails here.
  EXPECT_EQ(text->font().pointSizeF(), 9.75);
  EXPECT_EQ(text->geometry(), shell::TwipsRect(135, 180, 4065, 1005));
}

// ---------------------------------------------------------------- about

TEST_F(SideWindowsTest, AboutWindowShowsTheProgramAndClosesByItsTitleClicks) {
  window->mnuabout->trigger();
  // Triggered twice: One below must still find only one About window.
  window->mnuabout->trigger();
  auto* about = One<shell::AboutWindow>("about");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About K I R A V E L ");
  EXPECT_EQ(about->ab1->text(), "K I R A V E L ");
  EXPECT_EQ(about->ab2->text(), "Plate/Stiff check based on DNV-RP-C201/OS-C101/OS-C201");
  EXPECT_EQ(about->ab3->text(), "Version 2.2");
  EXPECT_EQ(about->size(), shell::TwipsSize(7590, 3390));
  EXPECT_EQ(about->ab1->palette().color(QPalette::WindowText), QColor(0, 85, 152));
  EXPECT_LE((about->frameGeometry().center() - about->screen()->geometry().center()).manhattanLength(), 2);
  // The settings hold no Mail value in this test, so the mail label stays hidden.
  EXPECT_FALSE(about->ab6->isVisible()) << "no mailbox set";

  // Clicks on the notice, the logo and the background leave it open.
  QTest::mouseClick(about->ab4, Qt::LeftButton);
  QTest::mouseClick(about->Picture1, Qt::LeftButton);
  // A point 3 pixels inside the bottom-right corner lies on the background, away from every label.
  QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(about->width() - 3, about->height() - 3));
  EXPECT_TRUE(about->isVisible());

  // Each of these four closes the window; it is reopened at the start of every pass because the
  // previous pass closed it.
  const std::function<QWidget*(shell::AboutWindow&)> closers[] = {
      [](shell::AboutWindow& a) { return a.ab1; }, [](shell::AboutWindow& a) { return a.ab2; },
      [](shell::AboutWindow& a) { return a.ab3; }, [](shell::AboutWindow& a) { return a.Picture5; }};
  for (const auto& closer : closers) {
    window->mnuabout->trigger();
    QPointer<QWidget> open = One<shell::AboutWindow>("about");
    ASSERT_TRUE(open);
    QTest::mouseClick(closer(*static_cast<shell::AboutWindow*>(open.data())), Qt::LeftButton);
    EXPECT_TRUE(Closed(open));
  }
}

TEST_F(SideWindowsTest, AboutLinksOpenThroughTheShell) {
  // Saved before the window opens, so the mail label is shown with this text.
  platform::SaveSetting("Kiravel", "About", "Mail", "panel@example.org");
  window->mnuabout->trigger();
  auto* about = One<shell::AboutWindow>("about");
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(about->ab6->isVisible());
  EXPECT_EQ(about->ab6->text(), "panel@example.org");

  // The web link opens the help contents of the program folder.
  const QString contents = folder.File("kiravel-help/index.html");
  // Before CopyHelp the program folder has no help, so the click logs a message naming the index
  // path and nothing goes to the shell.
  QTest::mouseClick(about->ab5, Qt::LeftButton);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(messages.texts(), QStringList({"can't find file - " + contents}));
  messages.clear();
  CopyHelp();
  // With the help copied, both links reach the hook, in click order: first the local index file,
  // then a mailto URL built from the setting.
  QTest::mouseClick(about->ab5, Qt::LeftButton);
  QTest::mouseClick(about->ab6, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].toLocalFile(), contents);
  EXPECT_EQ(opened[1].toString(), "mailto:panel@example.org");
  EXPECT_TRUE(messages.entries().empty());

  // The desktop refuses: reported, and the window stays.
  desktopAnswer = false;
  // With the hook now returning false, the failure is logged as this message and the About window
  // is not closed.
  QTest::mouseClick(about->ab6, Qt::LeftButton);
  EXPECT_EQ(messages.texts(), QStringList({" There was an error when trying to open a default browser "}));
  EXPECT_TRUE(about->isVisible());
}

TEST_F(SideWindowsTest, LinkUnderlineStaysUntilTheMouseIsOverTheBackground) {
  platform::SaveSetting("Kiravel", "About", "Mail", "panel@example.org");
  window->mnuabout->trigger();
  auto* about = One<shell::AboutWindow>("about");
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  // Pair of underline flags: first the web link ab5, then the mail link ab6.
  const auto underlined = [&] { return std::pair{about->ab5->font().underline(), about->ab6->font().underline()}; };
  // Moves of the mouse as the window system reports them.
  const auto moveTo = [&](QWidget* w, QPoint at) {
    // Moves are sent to the window handle at a point mapped into About coordinates, so they pass
    // through the window system's hover path the same way a real mouse does.
    QTest::mouseMove(about->windowHandle(), w->mapTo(about, at));
  };

  moveTo(about->ab5, QPoint(3, 3));
  EXPECT_EQ(underlined(), std::pair(true, false));
  moveTo(about->ab6, QPoint(3, 3));
  EXPECT_EQ(underlined(), std::pair(true, true));
  moveTo(about->ab2, QPoint(3, 3));  // another control keeps the underlines
  EXPECT_EQ(underlined(), std::pair(true, true));
  // Only the bare background, near the bottom-right corner, clears both underlines.
  moveTo(about, QPoint(about->width() - 3, about->height() - 3));
  EXPECT_EQ(underlined(), std::pair(false, false));
}

// ------------------------------------------------------------ more results

// The New-file case with a plate steel of 355 MPa at 20 mm (S355NLO): the
// effective width of the worked example.
TEST_F(SideWindowsTest, MoreResultsShowsTheCalculatedValues) {
  // The ASSERT fixes what index 3 selects: a plate yield strength of 355.
  window->cbofyp->setCurrentIndex(3);
  ASSERT_EQ(window->state().panel.fyp, 355.0f);
  window->Command5->click();
  // Second click: still only one window.
  window->Command5->click();
  auto* more = One<shell::DetailedResultsWindow>("detailedresult");
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(testing::ActivateWindow(more));
  EXPECT_EQ(more->windowTitle(), "More Results");
  EXPECT_EQ(more->size(), shell::TwipsSize(6405, 4620));
  EXPECT_EQ(more->ok->text(), "OK");
  EXPECT_LE((more->frameGeometry().center() - more->screen()->geometry().center()).manhattanLength(), 2);
  // CellText reads rows 0 to 49, which is one more than the table's rowCount.
  EXPECT_EQ(more->MSFlexGrid1->rowCount() + 1, 50);
  EXPECT_EQ(more->MSFlexGrid1->columnCount(), 4);

  const auto row = [&](int r) {
    return QStringList({more->CellText(r, 0), more->CellText(r, 1), more->CellText(r, 2), more->CellText(r, 3)});
  };
  EXPECT_EQ(row(0), QStringList({" Parameter", "Value", "unit", " Reference"}));
  // The worked example's effective width, printed with three decimals and its unit.
  EXPECT_EQ(row(19), QStringList({" se", "628.367", "mm", ""}));
  EXPECT_EQ(row(3)[2], "") << "no unit";
  // Only the label, unit and reference of this row are checked; the value is taken from the row
  // itself.
  EXPECT_EQ(row(31), QStringList({" fep2", row(31)[1], " MPa", "Eq 7.39 plate 2"}));
  EXPECT_EQ(row(47)[0], " pf");
  EXPECT_EQ(row(48), QStringList({"", "", "", ""}));
  EXPECT_EQ(row(49), QStringList({"", "", "", ""}));
  // Large or small values print in exponent form with three decimals, for example "1.234E+05".
  const QRegularExpression exponent(R"(^-?\d\.\d{3}E[+-]\d+$)");
  for (int r : {13, 40, 41, 42, 43, 45}) EXPECT_TRUE(exponent.match(row(r)[1]).hasMatch()) << r << row(r)[1].toStdString();
  // The other values print fixed with three decimals, like "628.367" in row 19.
  const QRegularExpression fixed(R"(^-?\d+\.\d{3}$)");
  for (int r : {2, 4, 19, 28, 36, 44, 46, 47}) EXPECT_TRUE(fixed.match(row(r)[1]).hasMatch()) << r;

  for (int c = 0; c < 4; ++c) EXPECT_TRUE(more->CellBold(0, c));
  // In these rows the first column is bold and has a background, while the value column beside it
  // has none.
  for (int r : {1, 14, 20, 26, 39}) {
    EXPECT_TRUE(more->CellBold(r, 0)) << r;
    EXPECT_TRUE(more->CellHasBackground(r, 0)) << r;
    EXPECT_FALSE(more->CellHasBackground(r, 1)) << r;
  }
  EXPECT_FALSE(more->CellBold(2, 0));
  EXPECT_FALSE(more->CellHasBackground(2, 0));
  // Column 1 is 20% of the grid width worked out in twips at 15 per pixel, rounded, then turned
  // back into pixels: a grid 400 pixels wide gives 0.20*400*15 = 1200 twips for TwipsToPixels.
  EXPECT_EQ(more->MSFlexGrid1->columnWidth(1), platform::TwipsToPixels(std::round(0.20 * more->MSFlexGrid1->width() * 15)));

  QTest::mouseClick(more->ok, Qt::LeftButton);
  EXPECT_TRUE(Open("detailedresult").empty());
}

TEST_F(SideWindowsTest, MoreResultsRefillsWhenTheUserComesBack) {
  window->Command5->click();
  auto* more = One<shell::DetailedResultsWindow>("detailedresult");
  ASSERT_TRUE(testing::ActivateWindow(more));
  // Read while the More Results window is active, so this is the value of the first calculation.
  const QString before = more->CellText(19, 1);
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  Type("it", "12");
  // A calculation does not change an open window...
  EXPECT_EQ(more->CellText(19, 1), before);
  // ... coming back to it does.
  ASSERT_TRUE(testing::ActivateWindow(more));
  const QString expected = QString::fromStdString(platform::FormatNumber(window->state().width.se, "#0.000"));
  // Checks that typing 12 really changed the width, so the last check has something to tell apart.
  EXPECT_NE(expected, before);
  // The grid uses the same "#0.000" format as FormatNumber here.
  EXPECT_EQ(more->CellText(19, 1), expected);
}

TEST_F(SideWindowsTest, MoreResultsScrollsOneRowPerWheelEvent) {
  window->Command5->click();
  auto* more = One<shell::DetailedResultsWindow>("detailedresult");
  ASSERT_TRUE(testing::ActivateWindow(more));
  QTableWidget* grid = more->MSFlexGrid1;
  // Activating the window hooks its grid for wheel events.
  EXPECT_EQ(shell::HookedGridForm(), more);
  const auto wheel = [&](int delta) {
    // A purely vertical wheel event at (5, 5) in the viewport; the lambda returns the top row
    // afterwards.
    QWheelEvent event(QPointF(5, 5), grid->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &event);
    return shell::GridTopRow(grid);
  };
  EXPECT_EQ(shell::GridTopRow(grid), 1);
  // Each event moves exactly one row, whatever its size: -120 moves down one, 0 also moves down,
  // 240 moves up only one.
  EXPECT_EQ(wheel(-120), 2);
  EXPECT_EQ(wheel(0), 3);
  EXPECT_EQ(wheel(240), 2);
  EXPECT_EQ(wheel(120), 1);
  // At the top row, 1, a further step up leaves it there.
  EXPECT_EQ(wheel(120), 1);
  // Sixty steps down are more than the grid has rows; the top row stops at 49 or before, yet goes
  // past 30.
  for (int i = 0; i < 60; ++i) wheel(-120);
  EXPECT_LE(shell::GridTopRow(grid), 49);
  EXPECT_GT(shell::GridTopRow(grid), 30) << "the last rows can be reached";
  // The grid loses the focus: unhooked, the wheel leaves it where it is.
  shell::SetGridTopRow(grid, 5);
  grid->setFocus();
  // Focus passes through the grid to the OK button, so the grid loses it and the hook is dropped.
  more->ok->setFocus();
  EXPECT_EQ(shell::HookedGridForm(), nullptr);
  EXPECT_EQ(wheel(-120), 5);
  // Getting the focus back hooks the grid again, and the wheel moves on from 5.
  grid->setFocus();
  EXPECT_EQ(wheel(-120), 6);
  more->close();
  EXPECT_EQ(shell::HookedGridForm(), nullptr) << "unhooked when the window unloads";
}

// ------------------------------------------------------------- the diagram

TEST_F(SideWindowsTest, DiagramFollowsTheScanAndTheBucklingView) {
  // Ticking this box enables the diagram button, as the ASSERT checks.
  window->z_chbox->click();
  ASSERT_TRUE(window->chart1->isEnabled());
  window->chart1->click();
  window->chart1->click();
  QPointer<shell::UsageFactorChartWindow> chart = One<shell::UsageFactorChartWindow>("chart");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->windowTitle(), "Diagram of Usage Factors");
  EXPECT_EQ(chart->size(), shell::TwipsSize(9585, 6645));
  const QSize main = window->frameGeometry().size();
  // The chart sits near the main window's right side at 5% of its height: a main frame 1000 by 800
  // with a chart frame 500 wide gives (1000 - 550, 40) = (450, 40).
  EXPECT_EQ(chart->pos(), QPoint(static_cast<int>(std::lround(main.width() - 1.1 * chart->frameGeometry().width())),
                                 static_cast<int>(std::lround(0.05 * main.height()))));

  // The rows of the scan: z* from 1 - ztInt to zpInt, each the scan's value there.
  const BucklingResults& b = window->state().buckling;
  const ZStarScan& scan = window->state().zscan;
  ASSERT_FALSE(chart->table().empty());
  // The table runs from 1 - ztInt up to zpInt truncated to int; each label is its z* with a
  // leading space.
  EXPECT_EQ(chart->table().front().zstar, 1 - b.ztInt);
  EXPECT_EQ(chart->table().back().zstar, static_cast<int>(b.zpInt));
  EXPECT_EQ(chart->table().front().label, " " + std::to_string(1 - b.ztInt));
  EXPECT_EQ(chart->table().front().values[1], shell::RoundUsageFactor(scan.uf1pCurve[3000 - b.ztInt]));

  // Refilled once per calculation in the buckling view; the yield view leaves it.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));  // itself a calculation
  // Counting starts after activation, because activating itself runs a calculation.
  int fills = chart->fills();
  Type("it", "18");
  EXPECT_EQ(chart->fills(), fills + 1);
  // In the yield view typing 19 leaves the count alone; going back to the buckling view then
  // refills once, with no typing.
  window->optyield->click();
  Type("it", "19");
  EXPECT_EQ(chart->fills(), fills + 1);
  window->optbuckling->click();
  EXPECT_EQ(chart->fills(), fills + 2);

  // Curves that the last calculation did not scan keep their own range.
  const auto first = chart->table().front().zstar;
  const auto last = chart->table().back().zstar;
  // Set directly on the state, the way a loaded file can leave it; b refers to the live results,
  // so the ASSERT below sees the new section.
  window->state().panel.optimizeZstar = 0;  // as a loaded file may leave it
  Type("it", "8");
  ASSERT_NE(1 - b.ztInt, first) << "the section changed";
  EXPECT_EQ(chart->table().front().zstar, first);
  EXPECT_EQ(chart->table().back().zstar, last);

  // Unticking the box closes an open diagram.
  window->z_chbox->click();
  EXPECT_TRUE(Closed(chart));
}

// A failed calculation empties the open grid and diagram at once, so that no
// value of the case before stands beside the failed one; the next
// calculation that succeeds fills them again.
TEST_F(SideWindowsTest, MoreResultsAndDiagramShowAFailedCalculation) {
  window->z_chbox->click();
  window->chart1->click();
  window->Command5->click();
  QPointer<shell::UsageFactorChartWindow> chart = One<shell::UsageFactorChartWindow>("chart");
  auto* more = One<shell::DetailedResultsWindow>("detailedresult");
  ASSERT_TRUE(chart && more);
  ASSERT_TRUE(testing::ActivateWindow(more));
  ASSERT_FALSE(more->CellText(19, 1).isEmpty());
  ASSERT_FALSE(chart->table().empty());
  // Scrolled down so that the check of the top row below shows the failure resets it to 1.
  shell::SetGridTopRow(more->MSFlexGrid1, 20);  // the user has scrolled down
  ASSERT_TRUE(testing::ActivateWindow(window.get()));

  // A shear stress of 210 is above the capacity that the expected failure line names, so the
  // calculation fails.
  Type("itau1", "210");
  ASSERT_TRUE(window->calculationFailed());
  const QString failure = QString::fromStdString(window->state().run.lastCalculation.FailureLine());
  EXPECT_EQ(failure.toStdString(), "Calculation failed, no results - the shear stress Tau = 210.0 MPa is above the "
                                   "shear capacity fy/sqrt(3) = 199.2 MPa");
  // The grid shows only the failure line in row 1, column 0, with every other cell empty; the
  // diagram has no table and draws the failure line as a title inside the chart.
  const auto shown = [&] {
    EXPECT_EQ(more->CellText(1, 0), failure);
    EXPECT_EQ(shell::GridTopRow(more->MSFlexGrid1), 1) << "the failure line in sight";
    for (int r = 2; r < 50; ++r) {
      for (int c = 0; c < 4; ++c) EXPECT_EQ(more->CellText(r, c), "") << r << " " << c;
    }
    EXPECT_TRUE(chart->table().empty());
    const shell::testing::DrawnTitle title = shell::testing::DrawnChartTitle(*chart);
    EXPECT_EQ(title.text, failure.toStdString());
    EXPECT_TRUE(title.inside);
  };
  // Checked at once, without activating either window: emptying does not wait for the user to come
  // back.
  shown();
  // Coming back to the grid shows the failure too.
  ASSERT_TRUE(testing::ActivateWindow(more));
  shown();

  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // A shear stress of 10 succeeds; the grid is refilled without being activated and the diagram
  // title is cleared.
  Type("itau1", "10");
  ASSERT_FALSE(window->calculationFailed());
  EXPECT_EQ(more->CellText(19, 1), QString::fromStdString(platform::FormatNumber(window->state().width.se, "#0.000")));
  EXPECT_FALSE(chart->table().empty());
  EXPECT_EQ(shell::testing::DrawnChartTitle(*chart).text, "");
}

TEST_F(SideWindowsTest, DiagramClosesByAClick) {
  window->z_chbox->click();
  window->chart1->click();
  QPointer<shell::UsageFactorChartWindow> chart = One<shell::UsageFactorChartWindow>("chart");
  ASSERT_TRUE(chart);
  // A click on the chart view's viewport closes the diagram.
  QTest::mouseClick(chart->MSChart1->viewport(), Qt::LeftButton);
  EXPECT_TRUE(Closed(chart));
}

// ------------------------------------------------------------------- help

TEST_F(SideWindowsTest, HelpOpensFromTheProgramFolderAfterTheCurrentFolderMoved) {
  CopyHelp();
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  // The current folder is moved away, so the help is found only if it is looked for in the program
  // folder.
  QDir::setCurrent(elsewhere.path());  // as a file dialog leaves it
  window->mnuhelpcont->trigger();
  auto* help = One<shell::HelpWindow>("help");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->tabs->currentIndex(), 0);
  EXPECT_EQ(help->page->source().toLocalFile(), folder.File("kiravel-help/index.html"));
  EXPECT_GE(help->contents->topLevelItemCount(), 7);
  // A link of the contents page opens its page in the window, a web link on the desktop.
  emit help->page->anchorClicked(help->page->source().resolved(QUrl("inputs.html")));
  EXPECT_EQ(help->page->source().toLocalFile(), folder.File("kiravel-help/inputs.html"));
  EXPECT_TRUE(opened.empty());
  // A web link goes through the shell hook instead of the help page.
  emit help->page->anchorClicked(QUrl("https://example.org/"));
  ASSERT_EQ(opened.size(), 1u);

  // The search menu item reuses the open help window and switches it to the second tab.
  window->mnuhelpsearch->trigger();
  EXPECT_EQ(One<shell::HelpWindow>("help"), help);
  EXPECT_EQ(help->tabs->currentIndex(), 1);
  help->searchText->setText("kirvo");
  QTest::mouseClick(help->searchButton, Qt::LeftButton);
  ASSERT_GE(help->searchResults->count(), 1);
  // After the search, the page of the found word is shown in the window.
  EXPECT_EQ(help->currentPage(), "batch.html");
  EXPECT_TRUE(help->page->toPlainText().contains("kirvo"));
  QDir::setCurrent(before);
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(SideWindowsTest, MissingHelpIsReported) {
  // With no help copied, both menu items log a message naming the index path, and no help window
  // opens.
  window->mnuhelpcont->trigger();
  window->mnuhelpsearch->trigger();
  const QString contents = folder.File("kiravel-help/index.html");
  EXPECT_EQ(messages.texts(), QStringList({"can't find file - " + contents, "can't find file - " + contents}));
  EXPECT_TRUE(Open("help").empty());
}

// ------------------------------------------------------------ screenshots

// With SUITE_SCREENSHOT_DIR set, every side window is saved there as a PNG.
TEST_F(SideWindowsTest, Screenshots) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  // Without the variable the test is skipped, so ordinary runs write no files.
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  CopyHelp();
  platform::SaveSetting("Kiravel", "About", "Mail", "panel@example.org");
  // Ticked first so that the diagram button is enabled when its entry comes.
  window->z_chbox->click();
  const std::pair<const char*, std::function<void()>> opens[] = {
      {"InfoUF", [&] { window->cmd_uf->click(); }},
      {"infoCONT", [&] { window->Command2->click(); }},
      {"InfoSTRESS", [&] { window->glasses2->click(); }},
      {"InfoKiravel", [&] { window->picfig->click(); }},
      {"Infomoment", [&] { window->glasses5->click(); }},
      {"about", [&] { window->mnuabout->trigger(); }},
      {"detailedresult", [&] { window->Command5->click(); }},
      {"chart", [&] { window->chart1->click(); }},
      {"help", [&] { window->mnuhelpcont->trigger(); }},
  };
  // Windows opened earlier stay open; each is found by its object name just after its action.
  for (const auto& [name, open] : opens) {
    open();
    QWidget* w = One(name);
    ASSERT_NE(w, nullptr) << name;
    testing::ActivateWindow(w);
    // A short wait lets the activated window paint before it is grabbed into the PNG.
    QTest::qWait(50);
    EXPECT_TRUE(w->grab().save(QString(dir) + "/" + name + ".png")) << name;
  }
}

}  // namespace
}  // namespace kiravel
