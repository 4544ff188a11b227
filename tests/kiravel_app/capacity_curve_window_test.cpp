// The capacity-curve buttons and their window CapCurve1, and the panel sketch
// in pic21, on the real main window offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "kiravel/app/capacity_curve_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"
#include "program_folder.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

// The visible capacity-curve windows.
QList<CapacityCurveWindow*> CurveWindows() {
  // Only visible windows count, so a curve window that was hidden but not yet deleted already
  // counts as closed.
  QList<CapacityCurveWindow*> open;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* curve = qobject_cast<CapacityCurveWindow*>(w); curve != nullptr && curve->isVisible()) {
      open.push_back(curve);
    }
  }
  return open;
}

// Pixels near the colour (lines are smoothed at their edges).
int DrawnPixels(const QImage& image, QRgb colour) {
  // A channel matches when it lies within 89 of the target. For pure red (255,0,0), a smoothed
  // edge pixel (200,60,40) counts, but white (255,255,255) does not, because its green is 255
  // away.
  auto near = [](int a, int b) { return std::abs(a - b) < 90; };
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // The bool of the three-channel match adds 0 or 1 to the count.
      count += near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) && near(qBlue(p), qBlue(colour));
    }
  }
  return count;
}

// Flattens only the top-level rows, row by row and column by column, so two snapshots compare
// equal only when every cell and its order agree.
QStringList ResultTexts(const QTreeWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    for (int c = 0; c < list.columnCount(); ++c) texts << list.topLevelItem(i)->text(c);
  }
  return texts;
}

class CurveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts the real main window on the temporary program folder; an ASSERT here ends the test
    // before its body runs.
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
    // Drops any messages raised while the window starts, so each test sees only the boxes its own
    // clicks raise.
    messages.clear();
  }
  void TearDown() override {
    window.reset();
    // Checked after the reset, so a curve window that outlives its main window fails the test.
    EXPECT_TRUE(CurveWindows().empty()) << "the curve window goes with the main window";
  }

  PanelCase& Case() { return window->state().panel; }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::ProgramFolder folder;
  // Members are destroyed in reverse order, so the window goes before the folder, the log and the
  // settings it uses.
  std::unique_ptr<kiravel> window;
};

TEST_F(CurveWindowTest, EachButtonOpensTheOneWindowWithItsPlot) {
  // A nonzero pressure, so the plate curve exists; WithoutPressure shows that psd = 0 gives none.
  Case().p1 = 0.03;
  struct Button {
    QPushButton* button;
    const char* headerPart;  // a line only that plot's header has
    QRgb curve;
  };
  // Each entry pairs a button with text found only in its own plot's header and the colour its
  // curve is drawn in.
  const Button buttons[] = {{window->Command7, "Continuous stiffener:  L ", qRgb(255, 0, 0)},
                            {window->Command6, "\nt = ", qRgb(0, 0, 255)},
                            {window->Command4, "Continuous stiffener:  L ", qRgb(0, 0, 255)}};
  for (const Button& b : buttons) {
    b.button->click();
    const auto open = CurveWindows();
    // The size stays 1 after each of the three clicks, so a later button reuses the one window
    // instead of opening another.
    ASSERT_EQ(open.size(), 1) << b.button->objectName().toStdString();
    CapacityCurveWindow* w = open.front();
    EXPECT_EQ(w->objectName(), "CapCurve1");
    EXPECT_EQ(w->windowTitle(), "Kiravel");
    // With no parent the window is top-level, which is why CurveWindows searches the top-level
    // widgets.
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->txtCapCurve->toPlainText().startsWith("Project: "));
    EXPECT_TRUE(w->txtCapCurve->toPlainText().contains(b.headerPart)) << w->txtCapCurve->toPlainText().toStdString();
    EXPECT_GT(DrawnPixels(w->picCurve->image(), b.curve), 20) << b.button->objectName().toStdString();
  }
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
}

TEST_F(CurveWindowTest, WithoutPressure) {
  Case().p1 = 0;
  window->Command6->click();
  // With psd = 0 the plate button only tells the user, and no window opens.
  ASSERT_EQ(messages.texts(), QStringList({" No plate capacity curve if psd = 0 "}));
  EXPECT_TRUE(CurveWindows().empty());

  messages.clear();
  window->Command4->click();
  ASSERT_EQ(messages.texts(), QStringList({" No plate capacity curve for tmin if psd = 0 "}));
  const auto open = CurveWindows();
  // The tmin button still opens the window after its message, drawing the red curve and leaving
  // out the blue one.
  ASSERT_EQ(open.size(), 1);
  EXPECT_GT(DrawnPixels(open.front()->picCurve->image(), qRgb(255, 0, 0)), 20);
  EXPECT_EQ(DrawnPixels(open.front()->picCurve->image(), qRgb(0, 0, 255)), 0) << "no plate curve";
}

TEST_F(CurveWindowTest, FailedCurveReportsAndOpensNothing) {
  // Loads chosen so the plate curve cannot be worked out: exactly one message, and no window.
  Case().sigx1 = 100, Case().sigx2 = 100, Case().sigy1 = 0, Case().sigy3 = 0, Case().tau1 = 0, Case().p1 = 0.03;
  window->Command6->click();
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.texts().front().startsWith("No plate capacity curve for this case"));
  EXPECT_TRUE(CurveWindows().empty());
}

// A curve left the results of its last point in the result list, the sketch
// and the engine's records; the user's case is recalculated after it.
TEST_F(CurveWindowTest, CurveLeavesTheResultsOfTheUsersCase) {
  const QStringList before = ResultTexts(*window->ListView1);
  const double ufBefore = window->state().buckling.ufStiffener;
  // A non-empty snapshot keeps the later equality from passing on two empty lists.
  ASSERT_FALSE(before.isEmpty());
  window->Command7->click();
  EXPECT_EQ(ResultTexts(*window->ListView1), before);
  EXPECT_NEAR(window->state().buckling.ufStiffener, ufBefore, 1e-6);
  // The case's own input keeps the value it held before the curve.
  EXPECT_EQ(Case().sigy1, -30);
}

TEST_F(CurveWindowTest, ClosesByAClickOutsideItsControlsAndByLosingTheFocus) {
  window->Command7->click();
  ASSERT_EQ(CurveWindows().size(), 1);
  CapacityCurveWindow* w = CurveWindows().front();
  QTest::mouseClick(w->picCurve, Qt::LeftButton);
  EXPECT_EQ(CurveWindows().size(), 1) << "a click on the plot keeps it";
  // A click two pixels inside the bottom-right corner lands on the window but on none of its
  // controls; processEvents lets the close run before the check.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 2, w->height() - 2));
  QCoreApplication::processEvents();
  EXPECT_TRUE(CurveWindows().empty());

  window->Command7->click();
  ASSERT_TRUE(testing::ActivateWindow(CurveWindows().front()));
  // Activating the main window takes the focus from the curve window, which closes it.
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  EXPECT_TRUE(CurveWindows().empty()) << "losing the focus closes it";
}

TEST_F(CurveWindowTest, SketchIsDrawnInPic21) {
  // New-file loads: the red Sigx and green Sigy diagrams and the blue psd.
  const QImage image = window->pic21->image();
  EXPECT_GT(DrawnPixels(image, qRgb(255, 0, 0)), 20);
  EXPECT_GT(DrawnPixels(image, qRgb(0, 255, 0)), 20);
  EXPECT_GT(DrawnPixels(image, qRgb(0, 0, 255)), 20);
}

// The recommended buckling length used to reach olk only when a report was
// printed; every calculation shows it now.
TEST_F(CurveWindowTest, RecommendedBucklingLengthFollowsEachCalculation) {
  // Recomputed at each call from lkRec in the "#00" format plus " mm", so it follows the state
  // after Recalculate.
  const auto shown = [&] {
    return platform::FromCp1252(platform::FormatNumber(window->state().buckling.lkRec, "#00") + " mm");
  };
  EXPECT_EQ(window->olk->text(), shown());
  EXPECT_TRUE(window->olk->text().endsWith(" mm")) << window->olk->text().toStdString();
  const QString before = window->olk->text();
  Case().p1 = 0.2;
  window->Recalculate();
  EXPECT_EQ(window->olk->text(), shown());
  // A pressure of 0.2 changes the recommended length, so the label must differ from the earlier
  // text.
  EXPECT_NE(window->olk->text(), before);
}

// With SUITE_SCREENSHOT_DIR set, the main window and CapCurve1 are saved there.
TEST_F(CurveWindowTest, Screenshots) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  // Skipped unless the variable names a folder.
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  testing::ActivateWindow(window.get());
  // The short wait lets the activated window paint before it is grabbed.
  QTest::qWait(50);
  EXPECT_TRUE(window->grab().save(QString(dir) + "/kiravel_main.png"));
  Case().p1 = 0.03;
  window->Command4->click();
  CapacityCurveWindow* w = CurveWindows().front();
  QTest::qWait(50);
  EXPECT_TRUE(w->grab().save(QString(dir) + "/CapCurve1.png"));
}

}  // namespace
}  // namespace kiravel
