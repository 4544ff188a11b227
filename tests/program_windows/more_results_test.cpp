// "More Results" of the panel and the girder program: every section title
// shows whole (word wrap, the row grown to hold its lines), and a click on a
// column heading selects nothing.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <climits>
#include <string>

#include "program_windows.h"
#include "shell/qt/detailed_results_window.h"

namespace program_windows {
namespace {

class MoreResults : public testing::TestWithParam<const CheckProgram*>, public ProgramWindowsTest {
 protected:
  shell::DetailedResultsWindow* Open(QMainWindow& window) {
    Named<QPushButton>(&window, GetParam()->moreResults)->click();
    auto* more = Named<shell::DetailedResultsWindow>(&window, "detailedresult");
    if (more != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(more));
    }
    QCoreApplication::processEvents();
    return more;
  }
};

TEST_P(MoreResults, SectionTitlesWrapWholeAndHeadingsSelectNothing) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  shell::DetailedResultsWindow* more = Open(*window);
  ASSERT_NE(more, nullptr);
  QTableWidget* grid = more->MSFlexGrid1;

  // The text of a cell has the grid's margins on both sides.
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  int sections = 0;
  for (int row = 0; row < grid->rowCount(); ++row) {
    const QTableWidgetItem* item = grid->item(row, 0);
    if (item == nullptr || !more->CellHasBackground(row + 1, 0)) continue;
    ++sections;
    SCOPED_TRACE(item->text().toStdString());
    const QRect lines = QFontMetrics(item->font())
                            .boundingRect(QRect(0, 0, grid->columnWidth(0) - margins, INT_MAX),
                                          Qt::TextWordWrap | Qt::AlignLeft, item->text());
    EXPECT_LE(lines.height(), grid->rowHeight(row));
  }
  EXPECT_GE(sections, 4);

  QHeaderView* header = grid->horizontalHeader();
  for (int column = 0; column < grid->columnCount(); ++column) {
    SCOPED_TRACE(column);
    // Through the window, as the window system delivers a click.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(more->windowHandle(), Qt::LeftButton, {}, header->viewport()->mapTo(more, middle));
    EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MoreResults, testing::Values(&kPanel, &kGirder), ProgramName);

}  // namespace
}  // namespace program_windows
