#pragma once
// Where no check could be made, no usage factor reads as a pass: what the
// result list of a stiffened-panel program (panel, girder), its side windows
// ("More Results", the diagram of usage factors) and its printed report must
// show for a case at or beyond the Euler load, under a condition of the
// engine, or whose calculation stopped. Each program's test holds its own
// table of cases and calls these checks.

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QColor>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "shell_qt/drawn_chart_title.h"
#include "platform/qt/codepage.h"
#include "shell/qt/detailed_results_window.h"
#include "shell/qt/print_driver.h"
#include "shell/qt/usage_factor_chart.h"
#include "shell/qt/window_place.h"
#include "shell/result_text.h"

namespace shell::testing {

// A case of a program (Case: its case record) and what it must show.
template <typename Case> struct NoCheckCase {
  const char *name;
  std::function<void(Case &)> set;
  // The red line at the head of the list and the page (its start); empty for
  // none.
  std::string notice;
  // The interaction lines say this (its start) in place of a usage factor;
  // empty when they show theirs.
  std::string interactionCause;
  // A condition: no line shows a usage factor.
  bool withheld = false;
  // The calculation stops: only its failure line is listed and printed.
  std::string failure;
};

// The name of a case as a test or file name: its letters and digits.
inline std::string LettersAndDigits(const char *name) {
  std::string out;
  for (const char ch : std::string(name)) {
    if (std::isalnum(static_cast<unsigned char>(ch)))
      out += ch;
  }
  return out;
}

template <typename Case>
std::string TestName(const ::testing::TestParamInfo<NoCheckCase<Case>> &info) {
  return LettersAndDigits(info.param.name);
}

// Whether a list or page text is one of the interaction lines.
inline bool IsInteraction(const std::string &text) {
  return text.rfind("UF1", 0) == 0 || text.rfind("UF2", 0) == 0;
}

// Whether a line labelled so may show a usage factor: not while a condition
// holds, nor on an interaction line whose check could not be made.
template <typename Case>
bool UsageFactorFormed(const NoCheckCase<Case> &c, const std::string &label) {
  return !c.withheld && (c.interactionCause.empty() || !IsInteraction(label));
}

inline QColor ResultRed() {
  return QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red)));
}

// The rows of a result list: the control text, the ratio and the colours of
// both.
struct ListedRow {
  std::string control, ratio;
  QColor controlColour, ratioColour;
};

inline std::vector<ListedRow> ListedRows(const QTreeWidget &list) {
  std::vector<ListedRow> rows;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = list.topLevelItem(i);
    rows.push_back({platform::ToCp1252(item->text(0)),
                    platform::ToCp1252(item->text(1)),
                    item->foreground(0).color(), item->foreground(1).color()});
  }
  return rows;
}

// The first row of a list or grid: the failure or the notice (its start) in
// red, or no red line where the case has neither.
template <typename Case>
void ExpectRedHead(const ListedRow &first, const NoCheckCase<Case> &c) {
  if (!c.failure.empty()) {
    EXPECT_EQ(first.control, c.failure);
  } else if (!c.notice.empty()) {
    EXPECT_EQ(first.control.rfind(c.notice, 0), 0u) << first.control;
  } else {
    EXPECT_NE(first.controlColour, ResultRed()) << first.control;
    return;
  }
  EXPECT_EQ(first.controlColour, ResultRed());
}

// The list of one view: the failure alone, or the notice at its head in red,
// the interaction lines with the cause in red and " - " in place of a usage
// factor, and no usage factor at all while a condition holds.
template <typename Case>
void ExpectListShowsNoPass(const std::vector<ListedRow> &rows,
                           const NoCheckCase<Case> &c,
                           bool interactionsListed) {
  ASSERT_FALSE(rows.empty());
  ExpectRedHead(rows[0], c);
  if (!c.failure.empty()) {
    EXPECT_EQ(rows.size(), 1u);
    return;
  }
  int interactionRows = 0;
  for (const ListedRow &row : rows) {
    if (row.ratio.empty())
      continue; // headings and notes
    SCOPED_TRACE(row.control);
    if (!UsageFactorFormed(c, row.control)) {
      EXPECT_EQ(row.ratio, " - ");
      EXPECT_EQ(row.ratioColour, ResultRed());
    }
    if (!IsInteraction(row.control))
      continue;
    ++interactionRows;
    if (c.interactionCause.empty()) {
      EXPECT_NE(row.control.find(" = "), std::string::npos);
      continue;
    }
    EXPECT_NE(row.control.find(c.interactionCause), std::string::npos);
    EXPECT_EQ(row.controlColour, ResultRed());
  }
  EXPECT_EQ(interactionRows > 0, interactionsListed);
}

// The rows of "More Results" below its heading: the parameter (without its
// leading blanks) as the control, the value as the ratio.
inline std::vector<ListedRow> GridRows(const DetailedResultsWindow &more) {
  std::vector<ListedRow> rows;
  const QTableWidget &grid = *more.MSFlexGrid1;
  const auto colour = [&](int row, int column) {
    const QTableWidgetItem *item = grid.item(row, column);
    return item != nullptr ? item->foreground().color() : QColor();
  };
  for (int r = 0; r < grid.rowCount(); ++r) {
    const QString parameter =
        more.CellText(r + 1, 0).remove(QRegularExpression("^ +"));
    rows.push_back({platform::ToCp1252(parameter),
                    platform::ToCp1252(more.CellText(r + 1, 1)),
                    colour(r, 0), colour(r, 1)});
  }
  return rows;
}

// "More Results": the failure alone, or the notice in red at its head, and
// no usage factor (a value of a line named UF..., or a value against its
// limit, "0.94 < 1.00") where the list may show none.
template <typename Case>
void ExpectGridShowsNoPass(const std::vector<ListedRow> &rows,
                           const NoCheckCase<Case> &c) {
  ASSERT_FALSE(rows.empty());
  ExpectRedHead(rows[0], c);
  if (!c.failure.empty()) {
    for (size_t r = 1; r < rows.size(); ++r)
      EXPECT_EQ(rows[r].control + rows[r].ratio, "") << "grid row " << r + 1;
    return;
  }
  const QRegularExpression number("\\d");
  const QRegularExpression againstLimit("\\d\\.\\d+\\s*<\\s*-?\\d");
  for (const ListedRow &row : rows) {
    const QString value = QString::fromStdString(row.ratio);
    const bool usageFactor =
        (row.control.rfind("UF", 0) == 0 && value.contains(number)) ||
        value.contains(againstLimit) ||
        QString::fromStdString(row.control).contains(againstLimit);
    if (usageFactor && !UsageFactorFormed(c, row.control))
      ADD_FAILURE() << "a usage factor is shown: " << row.control << " "
                    << row.ratio;
  }
}

// The diagram of usage factors: no curve and, for its title, the failure,
// "Nothing to optimise: " and the cause of a check not made, or the
// condition, drawn whole inside the diagram (the girder's narrower diagram
// drew "... reaches ..." for the Euler load's value); the curves and no title
// where the case has none of them.
template <typename Case>
void ExpectDiagramShowsNoPass(const UsageFactorChartWindow &diagram,
                              const NoCheckCase<Case> &c) {
  std::string why = c.failure;
  if (why.empty() && c.withheld)
    why = c.notice;
  else if (why.empty() && !c.interactionCause.empty())
    why = "Nothing to optimise: " + c.notice;
  const DrawnTitle drawn = DrawnChartTitle(diagram);
  const std::string title = drawn.text;
  EXPECT_TRUE(drawn.inside) << title;
  EXPECT_EQ(QString::fromStdString(title),
            QString::fromStdString(diagram.NoCurvesText()).simplified());
  why = QString::fromStdString(why).simplified().toStdString();
  qsizetype points = 0;
  for (const QAbstractSeries *series : diagram.chart()->series()) {
    if (const auto *line = qobject_cast<const QLineSeries *>(series))
      points += line->count();
  }
  if (why.empty()) {
    EXPECT_EQ(title, "");
    EXPECT_GT(points, 0) << "the curves of the scan";
    return;
  }
  EXPECT_EQ(title.rfind(why, 0), 0u) << title;
  EXPECT_EQ(diagram.chart()->titleBrush().color(), ResultRed());
  EXPECT_EQ(points, 0) << "a curve is drawn";
}

// Opens "More Results" by its button, and the diagram where its button is
// enabled (a z*-optimised case), checks what they show and closes them.
template <typename Window, typename Case>
void ExpectSideWindowsShowNoPass(Window &window, const NoCheckCase<Case> &c,
                                 QPushButton *moreResults) {
  moreResults->click();
  auto *more =
      VisibleSideWindow<DetailedResultsWindow>(&window, "detailedresult");
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(more)); // it fills the grid
  {
    SCOPED_TRACE("More Results");
    ExpectGridShowsNoPass(GridRows(*more), c);
  }
  more->close();
  if (!window.chart1->isEnabled())
    return;
  window.chart1->click();
  UsageFactorChartWindow *diagram = VisibleUsageFactorChart(&window);
  ASSERT_NE(diagram, nullptr);
  {
    SCOPED_TRACE("Diagram of Usage Factors");
    ExpectDiagramShowsNoPass(*diagram, c);
  }
  diagram->close();
}

// Prints to a PDF file while it lives, and reads the file back.
class PdfReport {
public:
  PdfReport() : pdf_(scratch_.filePath("report.pdf")) {
    previous_ = SetPrintDialogHook([this](QPrinter &printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf_);
      return true;
    });
  }
  ~PdfReport() { SetPrintDialogHook(previous_); }
  PdfReport(const PdfReport &) = delete;
  PdfReport &operator=(const PdfReport &) = delete;

  bool Printed() const { return std::filesystem::exists(pdf_.toStdString()); }
  // pdftotext's text of the file with option ("-layout", "-bbox").
  QString Text(const QString &option) const {
    QProcess p;
    p.start("pdftotext", {option, pdf_, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // A copy for the eye, where SUITE_SCREENSHOT_DIR asks for one.
  void KeepAs(const std::string &name) const {
    if (const char *dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(
          pdf_.toStdString(), std::string(dir) + "/" + name + ".pdf",
          std::filesystem::copy_options::overwrite_existing);
    }
  }

private:
  QTemporaryDir scratch_;
  QString pdf_;
  PrintDialogHook previous_;
};

// A word of a printed page and its box (points), as pdftotext -bbox gives it.
struct PageWord {
  QString text;
  double xMin, yMin, xMax;
};

// The words of a page in rows (one top within a point), each row from left
// to right, the rows from the top down.
inline std::vector<std::vector<PageWord>> PageRows(const QString &boxes) {
  std::vector<PageWord> words;
  auto found =
      QRegularExpression("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                         "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>")
          .globalMatch(boxes);
  while (found.hasNext()) {
    const auto m = found.next();
    words.push_back({m.captured(4), m.captured(1).toDouble(),
                     m.captured(2).toDouble(), m.captured(3).toDouble()});
  }
  std::sort(words.begin(), words.end(), [](const PageWord &a, const PageWord &b) {
    return a.yMin < b.yMin;
  });
  std::vector<std::vector<PageWord>> rows;
  for (const PageWord &word : words) {
    if (rows.empty() || word.yMin - rows.back().front().yMin > 1)
      rows.emplace_back();
    rows.back().push_back(word);
  }
  for (std::vector<PageWord> &row : rows) {
    std::sort(row.begin(), row.end(), [](const PageWord &a, const PageWord &b) {
      return a.xMin < b.xMin;
    });
  }
  return rows;
}

// The interaction lines that print a cause in place of a usage factor: the
// formula's row holds the cause's first words, the cause goes on at its words
// on rows that all begin at one column, and the " - " that stands for the
// usage factor follows its last word, clear of every word of it. The girder's
// page printed "UF2g = ... =" alone and its whole cause below it, while
// "UF2p" kept its cause beside it.
inline void ExpectCausesWrappedAlike(const QString &boxes, const std::string &cause) {
  const std::vector<std::vector<PageWord>> rows = PageRows(boxes);
  const QStringList words = QString::fromStdString(cause).split(' ', Qt::SkipEmptyParts);
  ASSERT_GE(words.size(), 2);
  std::vector<double> continuations;
  int lines = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const QString first = rows[r].front().text;
    if (!first.startsWith("UF1") && !first.startsWith("UF2"))
      continue;
    SCOPED_TRACE(first.toStdString());
    ++lines;
    size_t at = 1;
    while (at + 1 < rows[r].size() &&
           !(rows[r][at].text == words[0] && rows[r][at + 1].text == words[1]))
      ++at;
    ASSERT_LT(at + 1, rows[r].size()) << "the cause does not begin beside its formula";
    size_t row = r;
    double causeEnd = 0;
    for (const QString &word : words) {
      if (at == rows[row].size()) {
        ++row, at = 0;
        ASSERT_LT(row, rows.size());
        continuations.push_back(rows[row][0].xMin);
      }
      ASSERT_EQ(rows[row][at].text, word);
      causeEnd = std::max(causeEnd, rows[row][at].xMax);
      ++at;
    }
    ASSERT_LT(at, rows[row].size()) << "no \" - \" after the cause";
    EXPECT_EQ(rows[row][at].text, "-");
    EXPECT_LT(causeEnd, rows[row][at].xMin);
  }
  EXPECT_GT(lines, 0);
  for (const double x : continuations)
    EXPECT_NEAR(x, continuations.front(), 0.5) << "continuation rows begin alike";
}

// The printed page: the failure alone, or the notice above the results
// (resultsHeading, the heading of the first results, packed), no usage
// factor printed where none was formed, the cause printed on its lines
// (wholeCause, where the case has one, wrapped alike on every line), and
// every word inside the page.
template <typename Case>
void ExpectPageShowsNoPass(const PdfReport &report, const NoCheckCase<Case> &c,
                           const QString &resultsHeading,
                           const std::string &wholeCause = {}) {
  ASSERT_TRUE(report.Printed());
  const QString page = report.Text("-layout");
  const auto packed = [](QString text) {
    return text.remove(' ').remove('\n');
  };
  const QString packedPage = packed(page);
  if (!c.failure.empty()) {
    EXPECT_TRUE(packedPage.contains(packed(QString::fromStdString(c.failure))))
        << page.toStdString();
    EXPECT_FALSE(packedPage.contains(resultsHeading));
    return;
  }
  if (!c.notice.empty()) {
    const qsizetype notice =
        packedPage.indexOf(packed(QString::fromStdString(c.notice)));
    EXPECT_GE(notice, 0) << page.toStdString();
    EXPECT_LT(notice, packedPage.indexOf(resultsHeading))
        << "at the head of the results";
  }
  const QRegularExpression ratio("\\s-?\\d+\\.\\d\\d\\s+<\\s");
  for (const QString &line : page.split('\n')) {
    const std::string text = line.trimmed().toStdString();
    if (!UsageFactorFormed(c, text) && line.contains(ratio)) {
      ADD_FAILURE() << "a usage factor is printed: " << text;
    }
  }
  if (!c.interactionCause.empty()) {
    EXPECT_GE(
        packedPage.count(packed(QString::fromStdString(c.interactionCause))), 2)
        << page.toStdString();
  }
  const QString boxes = report.Text("-bbox");
  if (!c.interactionCause.empty())
    ExpectCausesWrappedAlike(boxes, wholeCause);
  const auto pageBox =
      QRegularExpression("<page width=\"([0-9.]+)\"").match(boxes);
  ASSERT_TRUE(pageBox.hasMatch());
  auto words = QRegularExpression("xMax=\"([0-9.]+)\"").globalMatch(boxes);
  while (words.hasNext())
    EXPECT_LE(words.next().captured(1).toDouble(),
              pageBox.captured(1).toDouble());
}

// The checks of a case in a program's main window: its list and its side
// windows in the buckling, the combined and the yield view (the window's
// check modes), then the report that print prints of the combined view.
// record is the window's case record, moreResults the button of "More
// Results".
template <typename Window, typename Case>
void ExpectNoPassShownOrPrinted(
    Window &window, Case &record, const NoCheckCase<Case> &c,
    std::initializer_list<int16_t> bucklingBothYield, QAction *print,
    QPushButton *moreResults, const QString &resultsHeading,
    const std::string &program) {
  const auto modes = std::vector<int16_t>(bucklingBothYield);
  auto &run = window.state().run;
  for (const int16_t mode : modes) {
    SCOPED_TRACE(mode);
    run.checkMode = mode;
    c.set(record);
    window.RefreshMainForm();
    window.Recalculate();
    ExpectListShowsNoPass(ListedRows(*window.ListView1), c,
                          mode != modes.back());
    ExpectSideWindowsShowNoPass(window, c, moreResults);
  }
  const PdfReport report;
  run.checkMode = modes[1];
  window.Recalculate();
  print->trigger();
  report.KeepAs(program + "_" + LettersAndDigits(c.name));
  std::string wholeCause;
  for (const std::string &cause : run.lastCalculation.unmadeChecks()) {
    if (!c.interactionCause.empty() && cause.rfind(c.interactionCause, 0) == 0)
      wholeCause = cause;
  }
  ExpectPageShowsNoPass(report, c, resultsHeading, wholeCause);
}

} // namespace shell::testing
