#include "shell/qt/detailed_results_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/window_kit.h"
#include "shell/qt/grid_wheel.h"
#include "shell/result_text.h"
#include "shell/qt/window_place.h"

namespace shell {
namespace {

constexpr double kGridWidth = 6270, kGridHeight = 3885;
constexpr double kColumnShare[4] = {0.35, 0.20, 0.10, 0.35};
constexpr Qt::Alignment kColumnAlignment[4] = {
    Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
    Qt::AlignLeft | Qt::AlignVCenter};
const char* const kHeadings[4] = {" Parameter", "Value", "unit", " Reference"};

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

DetailedResultsWindow::DetailedResultsWindow(QWidget* owner, DetailedResultsSettings settings)
    : QDialog(owner), settings_(std::move(settings)) {
  setObjectName("detailedresult");
  setWindowTitle("More Results");
  setFont(QFont("Arial", 9));
  setModal(false);
  SetFixedDialogFrame(this, TwipsSize(6405, 4620));

  MSFlexGrid1 = new QTableWidget(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setGeometry(TwipsRect(settings_.gridTwips.x(), settings_.gridTwips.y(), kGridWidth, kGridHeight));
  MSFlexGrid1->setFont(QFont("Arial", 9));
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MSFlexGrid1->setWordWrap(true);
  MSFlexGrid1->verticalHeader()->hide();  // no fixed column
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(platform::TwipsToPixels(255));
  MSFlexGrid1->horizontalHeader()->setFixedHeight(platform::TwipsToPixels(255));
  MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  MSFlexGrid1->horizontalHeader()->setHighlightSections(false);
  // A click on a heading selects nothing: the headings only name the columns.
  MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
  MSFlexGrid1->installEventFilter(this);
  MSFlexGrid1->viewport()->installEventFilter(this);

  ok = new QPushButton("OK", this);
  ok->setObjectName("ok");
  ok->setGeometry(TwipsRect(4905, 4095, 1050, 405));
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);

  new platform::ActivationWatcher(this, [this] { Activated(); });
}

void DetailedResultsWindow::Activated() {
  UnhookGridMouseWheel();
  HookGridMouseWheel(this, MSFlexGrid1);
  FillGrid();
}

void DetailedResultsWindow::FillGrid() {
  QTableWidget* g = MSFlexGrid1;
  g->clear();
  g->clearSpans();
  g->setColumnCount(4);
  const int gridRows = settings_.gridRows;
  g->setRowCount(gridRows - 1);  // row 0 is the heading
  g->setRowHeight(0, g->verticalHeader()->defaultSectionSize());
  // Widths in whole twips of the grid's current width.
  const double width = g->width() * 15.0;
  for (int c = 0; c < 4; ++c) {
    g->setColumnWidth(c, platform::TwipsToPixels(std::round(kColumnShare[c] * width)));
    auto* heading = new QTableWidgetItem(kHeadings[c]);
    heading->setFont(Bold(g->font()));
    heading->setTextAlignment(kColumnAlignment[c]);
    g->setHorizontalHeaderItem(c, heading);
  }
  showsFailure_ = lastCalculationFailed();
  if (showsFailure_) {
    // One red line across the four columns, in place of every value.
    auto* item = new QTableWidgetItem(platform::FromCp1252(settings_.lastCalculation->FailureLine()));
    item->setForeground(QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
    item->setTextAlignment(kColumnAlignment[0]);
    g->setItem(0, 0, item);
    g->setSpan(0, 0, 1, 4);
    g->resizeRowToContents(0);
    // In sight whatever row the grid was scrolled to.
    g->scrollToTop();
    return;
  }
  // The notices of the calculation (a condition, a check it could not make)
  // in red at the head of the grid, each across the four columns, then the
  // values; the next calculation fills the grid again.
  const std::vector<std::string> notices =
      settings_.lastCalculation != nullptr ? settings_.lastCalculation->Notices() : std::vector<std::string>{};
  showsFailure_ = !notices.empty();
  std::vector<GridRow> rows = settings_.rows ? settings_.rows() : std::vector<GridRow>{};
  // The notices take rows of their own: the grid grows so that none of the
  // values they push down is lost.
  const int needed = static_cast<int>(notices.size() + rows.size());
  if (needed > g->rowCount()) g->setRowCount(needed);
  int first = 0;
  for (const std::string& notice : notices) {
    auto* item = new QTableWidgetItem(platform::FromCp1252(notice));
    item->setForeground(QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
    item->setTextAlignment(kColumnAlignment[0]);
    g->setItem(first, 0, item);
    g->setSpan(first, 0, 1, 4);
    g->resizeRowToContents(first);
    ++first;
  }
  rows.insert(rows.begin(), static_cast<size_t>(first), GridRow{});
  for (int r = first; r < static_cast<int>(rows.size()) && r < g->rowCount(); ++r) {
    const GridRow& row = rows[static_cast<size_t>(r)];
    const QString texts[4] = {row.label, row.value, row.unit, row.reference};
    for (int c = 0; c < 4; ++c) {
      if (texts[c].isEmpty() && !(row.section && c == 0)) continue;
      auto* item = new QTableWidgetItem(texts[c]);
      item->setTextAlignment(kColumnAlignment[c]);
      if (row.section) {
        item->setFont(Bold(g->font()));
        item->setBackground(g->palette().button());
      }
      g->setItem(r, c, item);
    }
    // Word wrap: a text longer than its cell (a section's title) goes on in
    // the lines below, the row growing to hold them.
    const int height = g->verticalHeader()->defaultSectionSize();
    g->resizeRowToContents(r);
    g->setRowHeight(r, std::max(height, g->rowHeight(r)));
  }
}

QString DetailedResultsWindow::CellText(int row, int column) const {
  const QTableWidgetItem* item =
      row == 0 ? MSFlexGrid1->horizontalHeaderItem(column) : MSFlexGrid1->item(row - 1, column);
  return item != nullptr ? item->text() : QString();
}

bool DetailedResultsWindow::CellBold(int row, int column) const {
  const QTableWidgetItem* item =
      row == 0 ? MSFlexGrid1->horizontalHeaderItem(column) : MSFlexGrid1->item(row - 1, column);
  return item != nullptr && item->font().bold();
}

bool DetailedResultsWindow::CellHasBackground(int row, int column) const {
  const QTableWidgetItem* item = row == 0 ? nullptr : MSFlexGrid1->item(row - 1, column);
  return item != nullptr && item->background().style() != Qt::NoBrush;
}

bool DetailedResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The grid scrolls by the wheel only through the hook, one row at a time;
  // unhooked (its focus elsewhere) it stays where it is.
  if (watched == MSFlexGrid1->viewport() && event->type() == QEvent::Wheel) return HookedGridForm() != this;
  if (watched == MSFlexGrid1) {
    if (event->type() == QEvent::FocusIn) {
      UnhookGridMouseWheel();
      HookGridMouseWheel(this, MSFlexGrid1);
    } else if (event->type() == QEvent::FocusOut) {
      UnhookGridMouseWheel();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DetailedResultsWindow::closeEvent(QCloseEvent* event) {
  UnhookGridMouseWheel();
  QDialog::closeEvent(event);
}

DetailedResultsWindow* ShowDetailedResults(QWidget* owner, const DetailedResultsSettings& settings) {
  auto* window = VisibleSideWindow<DetailedResultsWindow>(owner, "detailedresult");
  if (window != nullptr) {
    ShowSideWindow(window);
    return window;
  }
  window = new DetailedResultsWindow(owner, settings);
  window->setAttribute(Qt::WA_DeleteOnClose);
  ShowSideWindow(window, [window] { return CentredOnScreen(window); });
  return window;
}

}  // namespace shell
