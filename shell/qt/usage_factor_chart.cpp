#include "shell/qt/usage_factor_chart.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/codepage.h"
#include "shell/qt/window_place.h"
#include "shell/report_layout.h"
#include "shell/result_text.h"

namespace shell {

UsageFactorChartWindow::UsageFactorChartWindow(QWidget* owner, UsageFactorChartSettings settings)
    : QDialog(owner), settings_(std::move(settings)) {
  setObjectName("chart");
  setWindowTitle("Diagram of Usage Factors");
  setFont(QFont("Arial", 9));
  setModal(false);
  SetFixedDialogFrame(this, TwipsSize(settings_.clientTwips.width(), settings_.clientTwips.height()));

  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->setTitleBrush(QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red))));
  MSChart1 = new QChartView(chart, this);
  MSChart1->setObjectName("MSChart1");
  MSChart1->setRenderHint(QPainter::Antialiasing);
  const QRect& c = settings_.chartTwips;
  MSChart1->setGeometry(TwipsRect(c.x(), c.y(), c.width(), c.height()));
  MSChart1->viewport()->installEventFilter(this);
  // The labels of z* are fitted to the plot's width once it is known.
  connect(chart, &QChart::plotAreaChanged, this, [this] { FitZStarLabels(); });
}

QChart* UsageFactorChartWindow::chart() const { return MSChart1->chart(); }

QString WrappedTitle(const std::string& text, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  for (const std::string& line : WrapWords(text, width, width, [&metrics](std::string_view t) {
         return metrics.horizontalAdvance(platform::FromCp1252(std::string(t)));
       })) {
    lines << platform::FromCp1252(line).toHtmlEscaped();
  }
  return lines.join("<br>");
}

double UsageFactorChartWindow::TitleWidth() const {
  // The chart is as wide as its view; its layout gives the title that width
  // less the chart's margins and its own, and the title's text item keeps a
  // margin of its own on each side.
  const QChart* ch = chart();
  qreal left = 0, top = 0, right = 0, bottom = 0;
  if (ch->layout() != nullptr) ch->layout()->getContentsMargins(&left, &top, &right, &bottom);
  const double itemMargins = 2 * 4.0;
  // An average character's room to spare, as the chart measures the title
  // with its own rounding.
  const double spare = QFontMetricsF(ch->titleFont()).averageCharWidth();
  return MSChart1->width() - ch->margins().left() - ch->margins().right() - left - right - itemMargins - spare;
}

std::string UsageFactorChartWindow::NoCurvesText() const {
  const CalculationOutcome* outcome = settings_.lastCalculation;
  if (outcome == nullptr) return {};
  if (outcome->failed()) return outcome->FailureLine();
  // A condition heads the results as it heads the notices: the checks it
  // leaves unmade were reckoned with values in doubt.
  if (!outcome->conditions().empty()) return outcome->conditions().front();
  if (!outcome->unmadeChecks().empty()) return "Nothing to optimise: " + outcome->unmadeChecks().front();
  return {};
}

void UsageFactorChartWindow::FillUsageFactorChart() {
  ++fills_;
  const std::string noCurves = NoCurvesText();
  showsFailure_ = !noCurves.empty();
  table_ = showsFailure_ ? std::vector<UsageFactorRow>{}
                         : BuildUsageFactorTable(settings_.curves ? settings_.curves() : UsageFactorCurves{});
  QChart* ch = chart();
  ch->setTitle(WrappedTitle(noCurves, ch->titleFont(), TitleWidth()));
  ch->removeAllSeries();
  for (int j = 0; j < 4; ++j) {
    auto* series = new QLineSeries;
    series->setName(settings_.seriesNames.value(j));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(table_.size()));
    for (const UsageFactorRow& row : table_) points.append(QPointF(row.zstar, row.values[static_cast<size_t>(j)]));
    series->replace(points);
    ch->addSeries(series);
  }
  SetAxes();
}

void UsageFactorChartWindow::SetAxes() {
  QChart* ch = chart();
  // The axes are made once and set again at every fill: an axis taken off
  // the chart leaves its labels drawn until the program goes back to its
  // event loop, so that a run of refills (a database run) drew two sets of
  // them over each other.
  if (zstarAxis_ == nullptr) {
    auto* x = new QValueAxis;
    x->setTitleText("Z* (mm)");
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setLabelFormat("%.0f");
    // Usage factor: -1 to 3, a label at every 1.0, five minor divisions each.
    auto* y = new QValueAxis;
    y->setTitleText("Usage Factor");
    y->setRange(-1, 3);
    y->setTickCount(5);
    y->setMinorTickCount(4);
    y->setLabelFormat("%.0f");
    ch->addAxis(x, Qt::AlignBottom);
    ch->addAxis(y, Qt::AlignLeft);
    zstarAxis_ = x;
    usageFactorAxis_ = y;
  }
  // z*: a tick at every axisStep millimetres, and a label at every tick or
  // at every so many ticks as keep the labels readable (FitZStarLabels).
  QValueAxis* x = zstarAxis_;
  x->setTickInterval(settings_.axisStep);
  x->setMinorTickCount(0);
  if (table_.empty()) {
    x->setRange(0, settings_.axisStep);
  } else {
    x->setRange(table_.front().zstar, table_.back().zstar);
  }
  FitZStarLabels();
  for (QAbstractSeries* series : ch->series()) {
    series->attachAxis(x);
    series->attachAxis(usageFactorAxis_);
  }
}

int ZStarLabelInterval(int step, double range, double plotWidth, double labelWidth) {
  if (step <= 0 || range <= 0 || plotWidth <= 0) return step;
  const double perStep = plotWidth * step / range;  // pixels between two ticks
  const double steps = std::ceil(labelWidth / perStep);
  return step * static_cast<int>(std::clamp(steps, 1.0, 1000.0));
}

void UsageFactorChartWindow::FitZStarLabels() {
  if (zstarAxis_ == nullptr) return;
  QValueAxis* x = zstarAxis_;
  // The widest label stands at an end of the range; with a blank's worth of
  // room on each side it reads as a number of its own.
  const QFontMetricsF metrics(x->labelsFont());
  double widest = 0;
  for (const double end : {x->min(), x->max()}) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::number(std::round(end))));
  }
  const double room = widest + 2 * metrics.horizontalAdvance("0");
  // Before the chart has laid itself out, the view's width stands for the plot's.
  const QRectF plot = chart()->plotArea();
  const double width = plot.width() > 0 ? plot.width() : 0.6 * MSChart1->width();
  const int interval = ZStarLabelInterval(settings_.axisStep, x->max() - x->min(), width, room);
  if (interval != static_cast<int>(x->tickInterval())) {
    x->setTickInterval(interval);
    x->setMinorTickCount(interval / std::max(1, settings_.axisStep) - 1);
  }
}

void UsageFactorChartWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FillUsageFactorChart();
}

bool UsageFactorChartWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MSChart1->viewport()) {
    const bool click = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick && settings_.closeOnDoubleClick;
    // A closed window is not closed again by the rest of a double click.
    if ((click || doubleClick) && isVisible()) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

UsageFactorChartWindow* VisibleUsageFactorChart(QWidget* owner) {
  return VisibleSideWindow<UsageFactorChartWindow>(owner, "chart");
}

UsageFactorChartWindow* ShowUsageFactorChart(QWidget* owner, const UsageFactorChartSettings& settings) {
  UsageFactorChartWindow* window = VisibleUsageFactorChart(owner);
  if (window != nullptr) {
    ShowSideWindow(window);
    return window;
  }
  window = new UsageFactorChartWindow(owner, settings);
  window->setAttribute(Qt::WA_DeleteOnClose);
  ShowSideWindow(window, [window, owner] {
    // Screen coordinates from the sizes alone: the owner's position is not added.
    const QSize outer = owner != nullptr ? owner->window()->frameGeometry().size() : QSize();
    return QPoint(static_cast<int>(std::lround(outer.width() - 1.1 * window->frameGeometry().width())),
                  static_cast<int>(std::lround(0.05 * outer.height())));
  });
  return window;
}

}  // namespace shell
