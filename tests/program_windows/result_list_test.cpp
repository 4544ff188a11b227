// The result list of the panel and the girder program at the start size: in
// every view the ratios and the limits with their references stand inside the
// list, with no horizontal scroll bar, and headings and notes show whole.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <vector>

#include "program_windows.h"

namespace program_windows {
namespace {

struct ViewCase {
  const CheckProgram* program;
  const char* view;  // the check-mode option
  int support;       // the tab: 0 continuous, 1 sniped
};

void PrintTo(const ViewCase& c, std::ostream* out) {
  *out << c.program->name << " " << c.view << (c.support == 0 ? " continuous" : " sniped");
}

std::string CaseName(const testing::TestParamInfo<ViewCase>& info) {
  return info.param.program->name + "_" + info.param.view + (info.param.support == 0 ? "_continuous" : "_sniped");
}

class ResultListAtStartSize : public testing::TestWithParam<ViewCase>, public ProgramWindowsTest {};

TEST_P(ResultListAtStartSize, LimitsStayInSight) {
  const ViewCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = c.program->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  Named<QTabWidget>(window.get(), "sstabcont")->setCurrentIndex(c.support);
  Named<QRadioButton>(window.get(), c.view)->click();
  QCoreApplication::processEvents();

  const QTreeWidget* list = Named<QTreeWidget>(window.get(), "ListView1");
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->topLevelItemCount(), 2);
  const QHeaderView* header = list->header();
  const int inside = list->viewport()->width();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  EXPECT_LE(header->sectionViewportPosition(2) + header->sectionSize(2), inside) << "the Reference column's edge";
  EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2)) << "\"Reference \" whole";
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    SCOPED_TRACE(item->text(0).toStdString());
    if (item->text(1).isEmpty() && item->text(2).isEmpty()) {
      // A heading or a note: its text across the whole row.
      EXPECT_LE(QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)), inside);
      EXPECT_TRUE(item->isFirstColumnSpanned());
    } else {
      for (const int column : {1, 2}) {
        EXPECT_LE(QFontMetrics(item->font(column)).horizontalAdvance(item->text(column)), header->sectionSize(column));
      }
    }
  }
}

std::vector<ViewCase> AllViews() {
  std::vector<ViewCase> cases;
  for (const CheckProgram* program : {&kPanel, &kGirder}) {
    for (const char* view : {"optbuckling", "optyield", "Option1"}) {
      for (const int support : {0, 1}) cases.push_back({program, view, support});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryView, ResultListAtStartSize, testing::ValuesIn(AllViews()), CaseName);

}  // namespace
}  // namespace program_windows
