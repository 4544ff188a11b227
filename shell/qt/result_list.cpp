#include "shell/qt/result_list.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "platform/qt/codepage.h"
#include "section/case_choices.h"
#include "shell/calculation_outcome.h"
#include "shell/result_text.h"

namespace shell {
namespace {

QString Text(const std::string& bytes) { return platform::FromCp1252(bytes); }

}  // namespace

// Empties the list and builds its three columns at the list's present width.
void PrepareResultList(QTreeWidget& list, double ratioWidth) {
  list.clear();
  list.setColumnCount(0);
  const double width = list.width();
  list.setColumnCount(3);
  list.setHeaderLabels({"Control", "Interaction Ratio", "Reference "});
  list.setColumnWidth(0, qRound(0.79 * width));
  list.setColumnWidth(1, qRound(ratioWidth * width));
  list.setColumnWidth(2, qRound(0.12 * width));
  list.headerItem()->setTextAlignment(1, Qt::AlignCenter);
  // The text column takes the room the ratio and the reference leave in the
  // list, also after a scroll bar has come or gone, so that the references
  // stay in sight and no horizontal scroll bar is needed.
  QHeaderView* header = list.header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(1, QHeaderView::Interactive);
  header->setSectionResizeMode(2, QHeaderView::Interactive);
  // Report view: a flat table without branch decorations.
  list.setRootIsDecorated(false);
  // The extra display option switched on at every fill: the whole row is
  // selected and shows the focus, so a check row reads as one line across its
  // three columns.
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setAllColumnsShowFocus(true);
}

// The ratio and the reference columns are at least their fractions of the
// list's width, and widened to their header and their longest text, so that no
// usage factor or reference is cut. The text column stretches over the rest:
// a formula line longer than that ends in an ellipsis and shows whole in its
// tool tip; headings and notes span the whole row.
void FitResultColumns(QTreeWidget& list) {
  for (int column = 1; column < list.columnCount(); ++column) {
    const int least = list.columnWidth(column);
    list.resizeColumnToContents(column);
    if (list.columnWidth(column) < least) list.setColumnWidth(column, least);
  }
}

void AddResultRow(QTreeWidget& list, const ResultRow& row) {
  auto* item = new QTreeWidgetItem(&list);
  item->setText(0, Text(row.control));
  // A long formula line shows whole in its tool tip.
  item->setToolTip(0, item->text(0));
  item->setTextAlignment(1, Qt::AlignCenter);
  switch (row.kind) {
    case ResultRowKind::Heading: {
      QFont bold = item->font(0);
      bold.setBold(true);
      item->setFont(0, bold);
      break;
    }
    case ResultRowKind::Check: {
      item->setText(1, Text(row.ratio));
      QFont bold = item->font(1);
      bold.setBold(true);
      item->setFont(1, bold);
      item->setForeground(1, QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(row.colour))));
      item->setText(2, Text(row.reference));
      item->setToolTip(2, item->text(2));
      break;
    }
    case ResultRowKind::Note:
      break;
    case ResultRowKind::Notice:
      item->setForeground(0, QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
      break;
  }
  // The text of a check that could not be made says why, in red.
  if (row.failed) item->setForeground(0, QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
  // A heading, a note or a notice has nothing in the other columns: its text
  // runs on over them.
  item->setFirstColumnSpanned(row.kind != ResultRowKind::Check);
}

ResultRow CheckRow(const ResultLine& line, const std::string& suffix) {
  return {ResultRowKind::Check, line.text + line.valueText + suffix, line.ratioText, line.reference, line.colour,
          line.failed};
}

std::vector<ResultRow> NoticeRows(const CalculationOutcome& outcome) {
  std::vector<ResultRow> rows;
  for (const std::string& notice : outcome.Notices()) rows.push_back({ResultRowKind::Notice, notice, {}, {}, Red});
  return rows;
}

void ListCalculationFailure(QTreeWidget& list, const CalculationOutcome& outcome) {
  PrepareResultList(list);
  auto* item = new QTreeWidgetItem(&list);
  item->setText(0, Text(outcome.FailureLine()));
  item->setForeground(0, QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
  item->setToolTip(0, item->text(0));
  item->setFirstColumnSpanned(true);
  FitResultColumns(list);
}

ZstarControls ZstarControlsOf(bool continuous, int16_t optimizeZstar) {
  ZstarControls z;
  if (!continuous) return z;
  const bool optimize = optimizeZstar == 1;
  z.checkBoxEnabled = true;
  z.checkBoxTicked = optimize;
  z.chartEnabled = optimize;
  return z;
}

void SyncZstarControls(QCheckBox* box, QWidget* chart, const ZstarControls& controls) {
  const QSignalBlocker block(box);
  box->setEnabled(controls.checkBoxEnabled);
  if (controls.checkBoxTicked) box->setChecked(*controls.checkBoxTicked);
  chart->setEnabled(controls.chartEnabled);
}

void SyncZstarControlsToCase(QCheckBox* box, QWidget* chart, int16_t checkMode, bool continuous,
                             int16_t optimizeZstar) {
  if (checkMode == section::choices::Yield) return;
  SyncZstarControls(box, chart, ZstarControlsOf(continuous, optimizeZstar));
}

}  // namespace shell
