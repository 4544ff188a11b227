#pragma once
// The window "Diagram of Usage Factors": the four interaction usage factors of
// a z* scan plotted against z*, over the range of the scan that made them.
// The panel and the girder program give their series names, axis step, sizes
// and curves; a click on the diagram (and, where asked, a double click) closes
// the window. While the program's last calculation failed the diagram is
// empty, with the failure line for its title; so it is, with why for its
// title, while the calculation could not make its checks (nothing to
// optimise) or a condition leaves its usage factors in doubt. A title too
// long for one line takes as many as it needs.

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "shell/calculation_outcome.h"
#include "shell/qt/usage_factor_table.h"

class QChart;
class QChartView;
class QValueAxis;

namespace shell {

struct UsageFactorChartSettings {
  QStringList seriesNames;       // the four series, in curve order
  int axisStep = 25;             // mm between the labels and ticks of z*
  QSize clientTwips{9585, 6645};
  QRect chartTwips{30, 0, 9600, 6630};
  bool closeOnDoubleClick = false;
  std::function<UsageFactorCurves()> curves;  // the last scan, read at each fill
  const CalculationOutcome* lastCalculation = nullptr;  // the program's, read at each fill
};

class UsageFactorChartWindow : public QDialog {
  Q_OBJECT

 public:
  UsageFactorChartWindow(QWidget* owner, UsageFactorChartSettings settings);

  // Reads the curves, builds the table and hands it to the chart; after a
  // failed calculation empties it.
  void FillUsageFactorChart();
  // Whether the diagram shows a failure in place of the curves.
  bool showsFailure() const { return showsFailure_; }
  // Whether the program's last calculation failed.
  bool lastCalculationFailed() const {
    return settings_.lastCalculation != nullptr && settings_.lastCalculation->failed();
  }
  // Why the diagram shows no curves: the failure line, a condition, or
  // "Nothing to optimise: " and the cause of a check not made; empty when the
  // curves stand.
  std::string NoCurvesText() const;

  const std::vector<UsageFactorRow>& table() const { return table_; }
  int fills() const { return fills_; }
  QChart* chart() const;

  QChartView* MSChart1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetAxes();
  // The width in pixels that the chart gives the lines of its title.
  double TitleWidth() const;
  // Labels z* at every axis step, or at the least multiple of it at which no
  // label is shortened or touches the next one at the plot's width.
  void FitZStarLabels();

  UsageFactorChartSettings settings_;
  std::vector<UsageFactorRow> table_;
  int fills_ = 0;
  bool showsFailure_ = false;
  QValueAxis* zstarAxis_ = nullptr;
  QValueAxis* usageFactorAxis_ = nullptr;
};

// text (code page 1252) broken at its blanks into lines no wider than width
// pixels in font, as the rich text of a chart's title (lines joined by
// "<br>"): a chart shortens a title wider than itself to "...", however much
// of the text that leaves out.
QString WrappedTitle(const std::string& text, const QFont& font, double width);

// The interval of the z* labels: step, or the least multiple of it at which
// two labels stand at least labelWidth pixels apart on a plot plotWidth pixels
// wide for a range of range millimetres.
int ZStarLabelInterval(int step, double range, double plotWidth, double labelWidth);

// The command that opens the diagram: creates it when none is open, placed at
// 0.05 of the owner's height from the top of the screen and at the owner's
// width less 1.1 times its own from the left (the owner's own position is not
// added), shows and activates it.
UsageFactorChartWindow* ShowUsageFactorChart(QWidget* owner, const UsageFactorChartSettings& settings);

// The open diagram of an owner when it is visible, or null.
UsageFactorChartWindow* VisibleUsageFactorChart(QWidget* owner);

}  // namespace shell
