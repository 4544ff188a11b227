// The girder program's side windows: the detailed-results grid, its own
// explanation windows, the shared ones with its texts, the diagram.

#include <gtest/gtest.h>

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "shell/qt/detailed_results_window.h"
#include "shell/qt/explanation_window.h"
#include "shell/qt/usage_factor_chart.h"
#include "shell_qt/drawn_chart_title.h"
#include "solvane/app/girder_side_windows.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::StartedWindow;

// GirderDetailedRows yields 27 rows. The grid shows them one row lower because row 0 holds the
// heading, so rows[26] " fTG" appears at grid row 27 and grid row 28 is blank. A p0 of 0.01234 is
// shown with four decimals as "0.0123".
TEST(GirderSideWindows, DetailedResultsGridHasItsRows) {
  StartedWindow w;
  GirderState& s = w.window->state();
  s.buckling.p0 = 0.01234;
  const std::vector<shell::GridRow> rows = GirderDetailedRows(s);
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_TRUE(rows[0].section);
  EXPECT_EQ(rows[0].label, " Ch 8.2 Girder forces");
  EXPECT_EQ(rows[5].label, " p0");
  EXPECT_EQ(rows[5].value, "0.0123");  // four decimals here
  EXPECT_EQ(rows[5].reference, " Eq 8.3");
  EXPECT_EQ(rows[16].label, " Ne");
  EXPECT_EQ(rows[16].reference, "Eq 8.16");
  EXPECT_EQ(rows[26].label, " fTG");
  // Clicking "More Results" creates the grid window as a child of the main window, which is why
  // findChild can reach it. Pending events are processed before the test calls FillGrid directly.
  w.window->CmdResult->click();
  auto* grid = w.window->findChild<shell::DetailedResultsWindow*>();
  ASSERT_NE(grid, nullptr);
  QCoreApplication::processEvents();
  grid->FillGrid();
  // A rowCount of 29 plus one for the heading gives 30 rows.
  EXPECT_EQ(grid->MSFlexGrid1->rowCount() + 1, 30);  // the heading row is the header
  EXPECT_EQ(grid->CellText(0, 0), " Parameter");
  EXPECT_EQ(grid->CellText(27, 0), " fTG");
  EXPECT_EQ(grid->CellText(28, 0), "");
}

// An Lgt0 of 2153.6 is rounded to a whole number, giving "2154". A click on the label Label43
// hides the window.
TEST(GirderSideWindows, TrippingBracketWindowShowsItsRoundedValueAndClosesOnItsLabels) {
  StartedWindow w;
  w.window->state().buckling.Lgt0 = 2153.6;
  w.window->show();
  w.window->glasses4->click();
  auto* info = w.window->findChild<shell::ExplanationWindow*>("Infolgt");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->windowTitle(), "Lgt0");
  EXPECT_EQ(info->findChild<QLabel*>("olgto")->text(), "2154");
  EXPECT_NE(info->findChild<QLabel*>("lgt_text"), nullptr);
  QTest::mouseClick(info->findChild<QLabel*>("Label43"), Qt::LeftButton);
  EXPECT_FALSE(info->isVisible());
}

// A click at (2, 2) lands on the window itself, not on its text, and leaves the window open. Only
// a click on method_text hides it.
TEST(GirderSideWindows, MethodWindowStaysOpenOnAClickBesideItsText) {
  StartedWindow w;
  w.window->show();
  w.window->glasses3->click();
  auto* info = w.window->findChild<shell::ExplanationWindow*>("InfoMETHOD");
  ASSERT_NE(info, nullptr);
  QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(info->isVisible());
  QTest::mouseClick(info->findChild<QLabel*>("method_text"), Qt::LeftButton);
  EXPECT_FALSE(info->isVisible());
}

// The shell's shared About, info and diagram windows get the girder's texts through these
// functions. SpacedProductWord follows each letter with a space, trailing one included.
TEST(GirderSideWindows, SharedWindowsWithTheGirdersTexts) {
  StartedWindow w;
  const GirderState& s = w.window->state();
  EXPECT_EQ(GirderAbout(s).subject, "Girder check based on DNV-RP-C201");
  EXPECT_EQ(shell::SpacedProductWord(GirderAbout(s).productWord), "S O L V A N E ");
  EXPECT_EQ(GirderInfoUF().heading, "DNV-OS-C201, Sec 2, E201");
  EXPECT_TRUE(GirderInfoSTRESS().text.endsWith("lateral bending of the girder "));
  const shell::UsageFactorChartSettings chart = GirderUsageFactorChart(s);
  EXPECT_EQ(chart.seriesNames, (QStringList{"UF1g", "UF1p", "UF2g", "UF2p"}));
  EXPECT_EQ(chart.axisStep, 50);
  EXPECT_TRUE(chart.closeOnDoubleClick);
}

// A failed calculation empties the open grid and diagram at once; the next
// calculation that succeeds fills them again.
TEST(GirderSideWindows, MoreResultsAndDiagramShowAFailedCalculation) {
  // Ticking z* first enables the diagram button, so that chart1 can open the diagram. CmdResult
  // then opens the grid, leaving both side windows open at once.
  StartedWindow w;
  GirderMainWindow& window = *w.window;
  window.show();
  window.z_chbox->click();
  window.chart1->click();
  window.CmdResult->click();
  auto* more = window.findChild<shell::DetailedResultsWindow*>();
  shell::UsageFactorChartWindow* chart = shell::VisibleUsageFactorChart(&window);
  ASSERT_TRUE(more != nullptr && chart != nullptr);
  more->FillGrid();
  // Cell (8, 1) is kept so the test can check that the successful rerun writes the same value
  // back.
  const QString fe = more->CellText(8, 1);
  ASSERT_FALSE(fe.isEmpty());
  ASSERT_FALSE(chart->table().empty());

  GirderState& s = window.state();
  const float gm = s.girder.gm;
  s.girder.gm = 0;  // no resistance: the calculation divides by zero
  // Recalculate alone reaches the open windows. The test keeps its old pointers, so the same grid
  // and diagram objects must be emptied in place.
  window.Recalculate();
  ASSERT_TRUE(window.calculationFailed());
  const QString failure = QString::fromStdString(s.run.lastCalculation.FailureLine());
  // The failure line takes the first data row's label cell, and the value cells are cleared.
  EXPECT_EQ(more->CellText(1, 0), failure);
  EXPECT_EQ(more->CellText(8, 1), "");
  EXPECT_TRUE(chart->table().empty());
  // The diagram has no data, so its drawn title carries the failure text and must be drawn within
  // the chart.
  const shell::testing::DrawnTitle title = shell::testing::DrawnChartTitle(*chart);
  EXPECT_EQ(title.text, failure.toStdString());
  EXPECT_TRUE(title.inside);

  // Restoring gm and recalculating refills the same grid and diagram.
  s.girder.gm = gm;
  window.Recalculate();
  ASSERT_FALSE(window.calculationFailed());
  EXPECT_EQ(more->CellText(8, 1), fe);
  EXPECT_FALSE(chart->table().empty());
}

// Unticking the z* box closes a diagram that is already open, not only the button that opens it.
TEST(GirderSideWindows, OptimizeZstarClosesTheOpenDiagram) {
  StartedWindow w;
  w.window->show();
  w.window->z_chbox->click();  // ticked: the diagram button is enabled
  ASSERT_TRUE(w.window->chart1->isEnabled());
  w.window->chart1->click();
  ASSERT_NE(shell::VisibleUsageFactorChart(w.window.get()), nullptr);
  w.window->z_chbox->click();
  EXPECT_EQ(shell::VisibleUsageFactorChart(w.window.get()), nullptr);
}

}  // namespace
}  // namespace solvane
