#pragma once
// Where no check could be made, no usage factor reads as a pass: what the
// result list of a stiffened-panel program (panel, girder) and its printed
// report must show for a case at or beyond the Euler load, under a condition
// of the engine, or whose calculation stopped. Each program's test holds its
// own table of cases and calls these checks.

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/qt/codepage.h"
#include "shell/qt/print_driver.h"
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

// The list of one view: the failure alone, or the notice at its head in red,
// the interaction lines with the cause in red and " - " in place of a usage
// factor, and no usage factor at all while a condition holds.
template <typename Case>
void ExpectListShowsNoPass(const std::vector<ListedRow> &rows,
                           const NoCheckCase<Case> &c,
                           bool interactionsListed) {
  ASSERT_FALSE(rows.empty());
  if (!c.failure.empty()) {
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].control, c.failure);
    EXPECT_EQ(rows[0].controlColour, ResultRed());
    return;
  }
  if (!c.notice.empty()) {
    EXPECT_EQ(rows[0].control.rfind(c.notice, 0), 0u) << rows[0].control;
    EXPECT_EQ(rows[0].controlColour, ResultRed());
  } else {
    EXPECT_NE(rows[0].controlColour, ResultRed());
  }
  int interactionRows = 0;
  for (const ListedRow &row : rows) {
    if (row.ratio.empty())
      continue; // headings and notes
    SCOPED_TRACE(row.control);
    if (c.withheld) {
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
    EXPECT_EQ(row.ratio, " - ");
    EXPECT_EQ(row.controlColour, ResultRed());
    EXPECT_EQ(row.ratioColour, ResultRed());
  }
  EXPECT_EQ(interactionRows > 0, interactionsListed);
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
    p.waitForFinished(20000);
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

// The printed page: the failure alone, or the notice above the results
// (resultsHeading, the heading of the first results, packed), no usage
// factor printed where none was formed, the cause printed on its lines, and
// every word inside the page.
template <typename Case>
void ExpectPageShowsNoPass(const PdfReport &report, const NoCheckCase<Case> &c,
                           const QString &resultsHeading) {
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
    if ((c.withheld || (!c.interactionCause.empty() && IsInteraction(text))) &&
        line.contains(ratio)) {
      ADD_FAILURE() << "a usage factor is printed: " << text;
    }
  }
  if (!c.interactionCause.empty()) {
    EXPECT_GE(
        packedPage.count(packed(QString::fromStdString(c.interactionCause))), 2)
        << page.toStdString();
  }
  const QString boxes = report.Text("-bbox");
  const auto pageBox =
      QRegularExpression("<page width=\"([0-9.]+)\"").match(boxes);
  ASSERT_TRUE(pageBox.hasMatch());
  auto words = QRegularExpression("xMax=\"([0-9.]+)\"").globalMatch(boxes);
  while (words.hasNext())
    EXPECT_LE(words.next().captured(1).toDouble(),
              pageBox.captured(1).toDouble());
}

// The checks of a case in a program's main window: its list in the buckling,
// the combined and the yield view (the window's check modes), then the report
// that print prints of the combined view. record is the window's case record.
template <typename Window, typename Case>
void ExpectNoPassListedOrPrinted(
    Window &window, Case &record, const NoCheckCase<Case> &c,
    std::initializer_list<int16_t> bucklingBothYield, QAction *print,
    const QString &resultsHeading, const std::string &program) {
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
  }
  const PdfReport report;
  run.checkMode = modes[1];
  window.Recalculate();
  print->trigger();
  report.KeepAs(program + "_" + LettersAndDigits(c.name));
  ExpectPageShowsNoPass(report, c, resultsHeading);
}

} // namespace shell::testing
