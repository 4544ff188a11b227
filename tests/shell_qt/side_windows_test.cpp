// The shared side windows with the girder program's and the plate programs'
// parameters: what the panel program's own tests do not reach.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <memory>
#include <vector>

#include "platform/qt/message_box.h"
#include "platform/qt_app.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/qt/about_window.h"
#include "shell/qt/detailed_results_window.h"
#include "shell/qt/grid_wheel.h"
#include "shell/qt/explanation_drawings.h"
#include "shell/qt/explanation_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/shell_open.h"
#include "shell/qt/side_window_results.h"
#include "shell/qt/usage_factor_chart.h"
#include "shell/qt/window_place.h"
#include "shell_qt/drawn_chart_title.h"

namespace shell {
namespace {

class SideWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    owner = std::make_unique<QWidget>();
    owner->resize(900, 700);
    owner->show();
  }
  std::unique_ptr<QWidget> owner;
};

// The girder's diagram: its series, axis step and size; a double click closes
// it once, and what is left of the click sequence neither fails nor opens it again.
TEST_F(SideWindows, GirderDiagramClosesOnceByClickOrDoubleClick) {
  std::vector<float> curve(6001, 0.5f);
  UsageFactorChartSettings girder;
  girder.seriesNames = {"UF1g", "UF1p", "UF2g", "UF2p"};
  girder.axisStep = 50;
  girder.clientTwips = {6735, 6645};
  girder.chartTwips = {0, 0, 6720, 6630};
  girder.closeOnDoubleClick = true;
  girder.curves = [&curve] { return UsageFactorCurves{-100, 299, 3000, {&curve, &curve, &curve, &curve}}; };

  QPointer<UsageFactorChartWindow> chart = ShowUsageFactorChart(owner.get(), girder);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->size(), TwipsSize(6735, 6645));
  EXPECT_EQ(chart->table().size(), 400u);
  QStringList names;
  for (QAbstractSeries* s : chart->chart()->series()) names << s->name();
  EXPECT_EQ(names, QStringList({"UF1g", "UF1p", "UF2g", "UF2p"}));
  auto* x = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->tickInterval(), 50);

  QTest::mouseDClick(chart->MSChart1->viewport(), Qt::LeftButton);
  EXPECT_TRUE(chart.isNull() || !chart->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(VisibleUsageFactorChart(owner.get()), nullptr);
  EXPECT_TRUE(owner->findChildren<UsageFactorChartWindow*>().isEmpty());
}

// The numbers of the z* axis as the diagram draws them: the text items below
// the plot, the axis title left out.
std::vector<QGraphicsTextItem*> ZStarLabels(UsageFactorChartWindow& chart) {
  std::vector<QGraphicsTextItem*> labels;
  const QRectF plot = chart.chart()->plotArea();
  for (QGraphicsItem* item : chart.MSChart1->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || text->toPlainText() == "Z* (mm)") continue;
    const QRectF box = text->sceneBoundingRect();
    if (box.top() >= plot.bottom() && box.left() < plot.right() + 5) labels.push_back(text);
  }
  return labels;
}

// The girder's diagram showed "..." for every number of its z* axis: at a
// label every 50 mm over a deep girder they were too close to be drawn. The
// numbers are whole, never shortened, stand apart, at multiples of the step.
TEST_F(SideWindows, ZStarNumbersAreReadableAtTheDiagramsSize) {
  std::vector<float> curve(6001, 0.5f);
  struct Case {
    const char* name;
    int step;
    QSize clientTwips;
    QRect chartTwips;
    int16_t first, last;  // -ztInt, zpInt - 1
  } cases[] = {
      {"girder, New file", 50, {6735, 6645}, {0, 0, 6720, 6630}, -560, 59},
      {"girder, shallow", 50, {6735, 6645}, {0, 0, 6720, 6630}, -100, 299},
      {"girder, deepest", 50, {6735, 6645}, {0, 0, 6720, 6630}, -3000, 2999},
      {"panel", 25, {9585, 6645}, {30, 0, 9600, 6630}, -60, 139},
      {"panel, deep", 25, {9585, 6645}, {30, 0, 9600, 6630}, -900, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UsageFactorChartSettings settings;
    settings.seriesNames = {"UF1g", "UF1p", "UF2g", "UF2p"};
    settings.axisStep = c.step;
    settings.clientTwips = c.clientTwips;
    settings.chartTwips = c.chartTwips;
    const int16_t first = c.first, last = c.last;
    settings.curves = [&curve, first, last] {
      return UsageFactorCurves{first, last, 3000, {&curve, &curve, &curve, &curve}};
    };
    QPointer<UsageFactorChartWindow> chart = ShowUsageFactorChart(owner.get(), settings);
    ASSERT_TRUE(chart);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const std::vector<QGraphicsTextItem*> labels = ZStarLabels(*chart);
    EXPECT_GE(labels.size(), 3u);
    for (size_t i = 0; i < labels.size(); ++i) {
      const QString text = labels[i]->toPlainText();
      bool number = false;
      const int value = text.toInt(&number);
      EXPECT_TRUE(number) << text.toStdString() << " is not a whole number";
      EXPECT_EQ(value % c.step, 0) << text.toStdString();
      for (size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(labels[i]->sceneBoundingRect().intersects(labels[j]->sceneBoundingRect()))
            << text.toStdString() << " touches " << labels[j]->toPlainText().toStdString();
      }
    }
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A plot wide enough keeps a label at every step; a narrower one at a
// multiple of it.
TEST(ZStarLabels, IntervalIsTheStepOrTheLeastMultipleThatFits) {
  EXPECT_EQ(ZStarLabelInterval(25, 200, 500, 40), 25);   // 62.5 px a step
  EXPECT_EQ(ZStarLabelInterval(50, 620, 270, 43), 100);  // 21.8 px a step
  EXPECT_EQ(ZStarLabelInterval(50, 620, 270, 21.7), 50);
  EXPECT_EQ(ZStarLabelInterval(50, 6000, 270, 43), 1000);
  EXPECT_EQ(ZStarLabelInterval(50, 0, 270, 43), 50);  // an empty range
}

// An empty range shows the axes and no points.
TEST_F(SideWindows, EmptyRangeShowsAnEmptyDiagramWithItsAxes) {
  UsageFactorChartSettings panel;
  panel.seriesNames = {"UF1s", "UF1p", "UF2s", "UF2p"};
  UsageFactorChartWindow* chart = ShowUsageFactorChart(owner.get(), panel);
  EXPECT_TRUE(chart->table().empty());
  EXPECT_EQ(chart->chart()->series().size(), 4);
  for (QAbstractSeries* s : chart->chart()->series()) EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 0);
  auto* y = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).value(0));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->min(), -1);
  EXPECT_EQ(y->max(), 3);
  EXPECT_EQ(y->tickCount(), 5);
  EXPECT_EQ(y->minorTickCount(), 4);
  EXPECT_EQ(y->titleText(), "Usage Factor");
  EXPECT_EQ(chart->chart()->axes(Qt::Horizontal).value(0)->titleText(), "Z* (mm)");
  chart->close();
}

// After a failed calculation an open grid and diagram show its failure line
// and no value; the first calculation that succeeds after it fills them
// again, and a further one leaves them to their own refills.
TEST_F(SideWindows, GridAndDiagramFollowAFailedCalculation) {
  CalculationOutcome outcome;
  std::vector<float> curve(6001, 0.5f);
  DetailedResultsSettings grid{{0, 90}, 30, [] {
                                 return std::vector<GridRow>{GridSection(" Ch 8.2 Girder forces"),
                                                             GridValue(" Q", 0.412, "#0.000")};
                               },
                               &outcome};
  UsageFactorChartSettings diagram;
  diagram.seriesNames = {"UF1g", "UF1p", "UF2g", "UF2p"};
  diagram.curves = [&curve] { return UsageFactorCurves{-10, 9, 3000, {&curve, &curve, &curve, &curve}}; };
  diagram.lastCalculation = &outcome;
  DetailedResultsWindow* more = ShowDetailedResults(owner.get(), grid);
  UsageFactorChartWindow* chart = ShowUsageFactorChart(owner.get(), diagram);
  more->FillGrid();
  ASSERT_EQ(more->CellText(2, 1), "0.412");
  ASSERT_EQ(chart->table().size(), 20u);
  const auto calculate = [&](bool fail) {
    try {
      RunCalculation(outcome, [fail] {
        if (fail) throw platform::RunError(platform::ErrorCode::Overflow);
      });
    } catch (const platform::RunError&) {
    }
    FollowLastCalculation(owner.get());
  };

  calculate(true);
  const QString failure = "Calculation failed, no results - Run-time error '6': Overflow";
  EXPECT_EQ(more->CellText(1, 0), failure);
  EXPECT_EQ(more->MSFlexGrid1->item(0, 0)->foreground().color(), QColor(0x80, 0, 0));
  EXPECT_EQ(more->MSFlexGrid1->columnSpan(0, 0), 4);
  for (int r = 2; r < 30; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(more->CellText(r, c), "") << r << " " << c;
  }
  EXPECT_EQ(more->CellText(0, 1), "Value") << "the heading stays";
  EXPECT_TRUE(chart->table().empty());
  EXPECT_EQ(testing::DrawnChartTitle(*chart).text, failure.toStdString());
  for (QAbstractSeries* s : chart->chart()->series()) EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 0);

  calculate(false);
  EXPECT_EQ(more->CellText(1, 0), " Ch 8.2 Girder forces");
  EXPECT_EQ(more->CellText(2, 1), "0.412");
  EXPECT_EQ(more->MSFlexGrid1->columnSpan(0, 0), 1);
  EXPECT_EQ(chart->table().size(), 20u);
  EXPECT_EQ(testing::DrawnChartTitle(*chart).text, "");

  const int fills = chart->fills();
  calculate(false);
  EXPECT_EQ(chart->fills(), fills);
  more->close();
  chart->close();
}

// Notices at the head of a full grid push no value out of it: the grid grows
// by the rows they take.
TEST_F(SideWindows, NoticesAboveAFullGridLoseNoValue) {
  CalculationOutcome outcome;
  RunCalculation(outcome, [&outcome] {
    outcome.AddCondition("Error in calculation");
    outcome.AddUnmadeCheck("the axial force NSd = 5850.0 kN reaches the Euler load Ne = 4889.5 kN");
    outcome.AddUnmadeCheck("Mp2Rd = 0.0 kNm is zero or negative: no usage factor");
  });
  std::vector<GridRow> values;
  for (int k = 1; k <= 29; ++k) values.push_back(GridValue(" v", k, "0"));
  DetailedResultsSettings girder{{45, 135}, 30, [&values] { return values; }, &outcome};
  DetailedResultsWindow* more = ShowDetailedResults(owner.get(), girder);
  more->FillGrid();
  EXPECT_EQ(more->CellText(1, 0), "Error in calculation");
  EXPECT_EQ(more->CellText(3, 0), "Mp2Rd = 0.0 kNm is zero or negative: no usage factor");
  EXPECT_EQ(more->CellText(4, 1), "1");
  EXPECT_EQ(more->CellText(32, 1), "29") << "the last value is still in the grid";
  more->close();
}

// The girder's and the plate programs' about windows: texts, widths, modality.
TEST_F(SideWindows, AboutWindowsOfTheOtherPrograms) {
  struct Case {
    AboutSettings settings;
    const char* caption;
  };
  AboutSettings girder{"Solvane", "Girder check based on DNV-RP-C201", "Version 2.2.1", 7650, {1500, 765}, 5985,
                       4635, 7560, {180, 2160}, false, {0, 85, 152}, {}};
  AboutSettings plate{"Ulmeno", "Plate buckling based on DNV-RP-C201", "Version 2.2", 6690, {1500, 780}, 5085,
                      4635, 6705, {135, 2115}, true, {0, 85, 152}, {}};
  for (const Case& c : {Case{girder, "About S O L V A N E "}, Case{plate, "About U L M E N O "}}) {
    SCOPED_TRACE(c.caption);
    QPointer<AboutWindow> about = new AboutWindow(owner.get(), c.settings);
    EXPECT_EQ(about->windowTitle(), c.caption);
    EXPECT_EQ(about->isModal(), c.settings.modal);
    EXPECT_EQ(about->width(), TwipsSize(c.settings.clientWidth, 0).width());
    EXPECT_EQ(about->ab2->geometry(), TwipsRect(c.settings.ab2Place.x(), c.settings.ab2Place.y(),
                                                c.settings.ab2Width, 240));
    EXPECT_EQ(about->ab3->width(), TwipsSize(c.settings.ab3Width, 0).width());
    EXPECT_EQ(about->Line1.x2(), TwipsSize(c.settings.lineEnd, 0).width());
    delete about;
  }
}

// The girder's grid: 30 rows at (45, 135), its own rows, the same heading.
TEST_F(SideWindows, GirderGridHasItsOwnRowsAndPlace) {
  DetailedResultsSettings girder{{45, 135}, 30, [] {
                                   return std::vector<GridRow>{{true, " Ch 8.2 Girder forces", {}, {}, {}},
                                                               {false, " Q", "0.412", "", ""}};
                                 }};
  DetailedResultsWindow* more = ShowDetailedResults(owner.get(), girder);
  more->FillGrid();
  EXPECT_EQ(more->MSFlexGrid1->pos(), TwipsRect(45, 135, 0, 0).topLeft());
  EXPECT_EQ(GridRows(more->MSFlexGrid1), 30);
  EXPECT_EQ(more->CellText(0, 3), " Reference");
  EXPECT_EQ(more->CellText(2, 1), "0.412");
  EXPECT_TRUE(more->CellBold(1, 0));
  EXPECT_EQ(more->CellText(29, 0), "");
  more->close();
}

// The girder's InfoUF: its heading above a wider picture; a click on the
// heading, as on the background, closes it.
TEST_F(SideWindows, GirderUsageFactorWindowHasItsHeading) {
  ExplanationSettings girder;
  girder.name = "InfoUF";
  girder.caption = "Basic Usage factor";
  girder.clientTwips = {7365, 2535};
  girder.contentTwips = {45, 675, 7245, 1725};
  girder.picture = DrawBasicUsageFactor;
  girder.heading = "DNV-OS-C201, Sec 2, E201";
  girder.headingTwips = {90, 135, 3480, 420};
  girder.backgroundCloses = true;
  QPointer<ExplanationWindow> info = ShowExplanation(owner.get(), girder);
  ASSERT_TRUE(info);
  EXPECT_EQ(ShowExplanation(owner.get(), girder), info.data()) << "one window";
  ASSERT_NE(info->Label1, nullptr);
  EXPECT_EQ(info->Label1->text(), "DNV-OS-C201, Sec 2, E201");
  EXPECT_EQ(info->Label1->font().pointSizeF(), 12);
  EXPECT_EQ(info->Picture1->geometry(), TwipsRect(45, 675, 7245, 1725));
  QTest::mouseClick(info->Label1, Qt::LeftButton);
  EXPECT_TRUE(info.isNull() || !info->isVisible());
}

// The help of a program folder: the contents that index.html lists, and a
// search for words over all pages.
TEST_F(SideWindows, HelpContentsAndSearch) {
  const QString folder = HelpFolder(SUITE_DATA_DIR, "Kiravel");
  EXPECT_EQ(folder, QString(SUITE_DATA_DIR) + "/kiravel-help");
  const std::vector<HelpTopic> topics = ReadHelpContents(folder);
  ASSERT_GE(topics.size(), 7u);
  EXPECT_EQ(topics.front().title, "Input of a panel");
  for (const HelpTopic& topic : topics) EXPECT_TRUE(QFile::exists(folder + "/" + topic.file)) << topic.file.toStdString();

  const auto titles = [&](const QString& query) {
    QStringList found;
    for (const HelpTopic& t : SearchHelp(folder, topics, query)) found << t.title;
    return found;
  };
  EXPECT_EQ(titles("kirvi"), QStringList({"The batch database file"}));
  EXPECT_TRUE(titles("Eq 7.50").contains("The checks and their equations"));
  EXPECT_EQ(titles("KIRVI profile"), QStringList({"The batch database file"})) << "case ignored, every word";
  EXPECT_TRUE(titles("nosuchwordanywhere").isEmpty());
  EXPECT_TRUE(titles("  ").isEmpty());
}

// A link the desktop refuses is reported; a missing file names its path.
TEST_F(SideWindows, RefusedLinksAndMissingFilesAreReported) {
  platform::MessageLog messages;
  std::vector<QUrl> opened;
  const ShellOpenHook before = SetShellOpenHook([&](const QUrl& url) {
    opened.push_back(url);
    return false;
  });
  OpenLink(owner.get(), QUrl("mailto:someone@example.org"));
  OpenManual(owner.get(), "/nonexistent/Kiravel Theory Manual.pdf");
  SetShellOpenHook(before);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(messages.texts(), QStringList({" There was an error when trying to open a default browser ",
                                           "can't find file - /nonexistent/Kiravel Theory Manual.pdf"}));
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
}

}  // namespace
}  // namespace shell
