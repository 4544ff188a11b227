// Printing the panel report through the print driver into a PDF file, read
// back with pdftotext; the printer dialog answered by the test.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "shell/qt/print_driver.h"
#include "shell/report_layout.h"
#include "platform/qt/painter_canvas.h"

namespace kiravel {
namespace {

// Starts the panel window on a temporary program folder and replaces the print dialog with a hook
// that answers for the user. TearDown puts the previous hook back. Members are constructed in
// declaration order before SetUp, so settings, the message log and the folder all exist before the
// window starts.
class PanelPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
    // Clears the log after start-up, so nothing logged while the window opens counts against tests
    // that expect no messages.
    messages.clear();
    pdf = scratch.filePath("report.pdf");
    // The hook counts each dialog and returns false on a cancel without touching the printer.
    // Otherwise it sends output to a PDF at pdf, with the page size and copy count taken from the
    // fixture fields when the hook runs. A test can therefore change pdf, pageSize or copies
    // before triggering a print.
    previous_ = shell::SetPrintDialogHook([this](QPrinter& printer) {
      ++dialogs;
      if (cancel) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(pageSize));
      printer.setCopyCount(copies);
      return true;
    });
  }
  // The saved hook goes back before the window is destroyed, so no later test sees this fixture's
  // lambda and its dangling this.
  void TearDown() override {
    shell::SetPrintDialogHook(previous_);
    window.reset();
  }
  PanelCase& Case() { return window->state().panel; }

  // Runs pdftotext with the file and "-" so the text arrives on stdout. It waits with no timeout
  // and decodes the output as UTF-8. The default -layout keeps words roughly where they stand on
  // the page.
  QString PdfText(const QString& options = "-layout") const {
    QProcess p;
    p.start("pdftotext", {options, pdf, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The text without blanks: pdftotext spaces words by their places.
  static QString Packed(QString text) { return text.remove(' ').remove('\n'); }
  // Only the file's existence is tested. A test that prints more than once removes the file before
  // each trigger, so an older print is never taken for a new one.
  bool Printed() const { return std::filesystem::exists(pdf.toStdString()); }

  // Every result line of the last calculation that the report prints, as the
  // result list shows it.
  void ExpectLines(const QString& packed, std::initializer_list<const ResultLine*> lines) {
    // Absent lines are skipped. Each present line's text plus value, and its ratio plus reference,
    // is converted from code page 1252 and packed before searching, so pdftotext's spacing cannot
    // cause a mismatch.
    for (const ResultLine* line : lines) {
      if (!line->present()) continue;
      EXPECT_TRUE(packed.contains(Packed(platform::FromCp1252(line->text + line->valueText)))) << line->text;
      EXPECT_TRUE(packed.contains(Packed(platform::FromCp1252(line->ratioText + line->reference)))) << line->text;
    }
  }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::ProgramFolder folder;
  std::unique_ptr<kiravel> window;
  QTemporaryDir scratch;
  QString pdf;
  // Read by the hook at print time: cancel makes it decline, and copies and pageSize configure the
  // printer. dialogs counts how often the hook was asked.
  bool cancel = false;
  int copies = 1;
  int dialogs = 0;
  QPageSize::PageSizeId pageSize = QPageSize::A4;

 private:
  // The hook that was in place before SetUp, restored in TearDown.
  shell::PrintDialogHook previous_;
};

struct KindCase {
  const char* name;
  // A pointer to one of the window's QAction members. It is applied as (window.get()->*item) to
  // reach the menu item of the running window.
  QAction* kiravel::*item;
  bool sniped;  // a sniped WSD case, else the continuous LRFD New-file case
  std::vector<const char*> texts;
};

// Lets gtest show a failing parameter by its name rather than as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ReportKinds : public PanelPrintTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReportKinds, PrintedPageReadsBack) {
  const KindCase& k = GetParam();
  // A sniped case switches to WSD, sniped support and stiffness control. It then refreshes the
  // form and recalculates, so the report prints results of the changed case, not the New-file
  // results.
  if (k.sniped) {
    Case().safetyFormat = Wsd;
    Case().supportCondition = Sniped;
    Case().stiffnessControl = 1;
    window->RefreshMainForm();
    window->Recalculate();
  }
  // A copy of the whole state, taken before the print, for the no-change checks at the end.
  const PanelState before = window->state();
  (window.get()->*k.item)->trigger();
  // On failure, the logged messages are joined with '|' so the reason the print did not happen
  // shows in the output.
  ASSERT_TRUE(Printed()) << messages.texts().join('|').toStdString();
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
  const QString text = PdfText();
  const QString packed = Packed(text);
  // Header, input and section strings common to every report kind. They are packed on both sides,
  // like the page text.
  for (const char* expected :
       {"KIRAVEL", "Version 2.2", "Project:", "Page:", "1/1", "File: New File", "Safety Format/Material:",
        "Design Condition:", "S355J2G3/S355J2G3", "Youngs modulus", "2.10E+5 MPa", "Geometry:", "Figure:",
        "Stiffener span", "3000 mm", "Stresses:", "SigxA", "-100.0 MPa", "Stiffener:", "L 200x90x9.0x12.0",
        "Stiffener property:", "H", "200 mm", "Iy", "kg/m", "Sigx", "Sigy", "psd"}) {
    EXPECT_TRUE(packed.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  }
  for (const char* expected : k.texts) EXPECT_TRUE(packed.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  const ResultLines& r = window->state().lines;
  // The report kind is read after the print. Buckling and combined kinds require the plate
  // buckling and shear lines, yield and combined kinds require the yield lines, and any other kind
  // checks no result lines here.
  const int16_t kind = window->state().run.reportKind;
  if (kind == BucklingReport || kind == BucklingAndYieldReport) {
    ExpectLines(packed, {&r.pl1BucklingLine, &r.pl2BucklingLine, &r.shearLine});
  }
  if (kind == YieldReport || kind == BucklingAndYieldReport) {
    ExpectLines(packed, {&r.plateYieldLine, &r.plateLateralLine, &r.plateThicknessLine, &r.yieldPLine, &r.yieldSLine});
  }
  // Printing changes nothing of the case or its results.
  EXPECT_EQ(window->state().panel.sigx1, before.panel.sigx1);
  EXPECT_EQ(window->state().lines.uf1sLine.ratioText, before.lines.uf1sLine.ratioText);
  // The z check box must stay visible for the continuous case. A sniped case is exempt, and the
  // chart must be visible in every case.
  EXPECT_TRUE(window->z_chbox->isVisibleTo(window.get()) || k.sniped);
  EXPECT_TRUE(window->chart1->isVisibleTo(window.get()));
}

// Each of the six print items runs once on the New-file LRFD case and once on the sniped WSD case,
// with texts particular to that combination.
const KindCase kKinds[] = {
    {"BucklingLrfd", &kiravel::mnuprintbuckling, false,
     {"Plate/Stiff check based on DNV-RP-C201", "Allowable Usage Factor:", "Material Factor:", "Continuous stiffener",
      "Incl. eff. plate:", "PLATE BUCKLING CHECK (DNV-RP-C201):", "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ",
      "STIFFENER BUCKLING CHECK (DNV-RP-C201):", "(Eq 9.1)"}},
    {"YieldLrfd", &kiravel::mnuprintscantling, false,
     {"Plate/Stiff check based on DNV-OS-C101", "Plate fixation parameter", "STIFFENER YIELD CHECK:",
      "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"}},
    {"BothLrfd", &kiravel::mnuprintbucklingscantling, false,
     {"Plate/Stiff check based on DNV-RP-C201/OS-C101", "STIFFENER BUCKLING CHECK (DNV-RP-C201):",
      "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:", "STIFFENER YIELD CHECK:"}},
    {"PlateCurveLrfd", &kiravel::mnuCapCurvePlate, false, {"Capacity curve", "Plate:  tmin, ref DNV-OS", "Sigx (MPa)"}},
    {"StiffenerCurveLrfd", &kiravel::mnuCapCurveStiff, false, {"Capacity Curve:", "Stiffener: Buckling, ref DNV-RP"}},
    {"BothCurvesLrfd", &kiravel::mnuCapCurvePlateStiff, false,
     {"Capacity Curve:", "Plate:  tmin, ref DNV-OS", "Stiffener: Buckling, ref DNV-RP"}},
    {"BucklingSnipedWsd", &kiravel::mnuprintbuckling, true,
     {"Basic Usage Factor:", "Sniped stiffener", "(2 = field; s = stiffener, p = plate)", "STIFFENER STIFFNESS:"}},
    {"YieldSnipedWsd", &kiravel::mnuprintscantling, true,
     {"Plate/Stiff check based on DNV-OS-C201", "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):"}},
    {"BothSnipedWsd", &kiravel::mnuprintbucklingscantling, true,
     {"Plate/Stiff check based on DNV-RP-C201/OS-C201", "STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):"}},
    {"PlateCurveSnipedWsd", &kiravel::mnuCapCurvePlate, true, {"Capacity curve"}},
    {"StiffenerCurveSnipedWsd", &kiravel::mnuCapCurveStiff, true, {"Capacity Curve:"}},
    {"BothCurvesSnipedWsd", &kiravel::mnuCapCurvePlateStiff, true, {"Capacity Curve:"}},
};

// Names each instantiated test after its case, for example BucklingLrfd.
INSTANTIATE_TEST_SUITE_P(EveryKind, ReportKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

// A cancel still counts exactly one dialog, but leaves no file and logs no message.
TEST_F(PanelPrintTest, ACancelPrintsNothingAndSaysNothing) {
  cancel = true;
  window->mnuprintbuckling->trigger();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(Printed());
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(PanelPrintTest, AFailingReportIsToldAndItsCopyAbandoned) {
  Case().fypMatIndex = 40;  // no such material row: the report fails on it
  // Asks for three copies, so the check also covers a failing report in a multi-copy run. One
  // message and no file are expected.
  copies = 3;
  window->mnuprintbuckling->trigger();
  EXPECT_EQ(messages.entries().size(), 1u);
  EXPECT_FALSE(Printed()) << "no half page goes out";
}

// A report printed while the case has no results: its header and input, and
// where the results stood the failure line, on every kind of page; nothing of
// the case calculated before. A capacity curve has no results to start from:
// its Print item says so in one box and prints nothing. In the yield view a
// span Lt of 0 fails the calculation.
TEST_F(PanelPrintTest, AfterAFailedCalculationEveryPageHoldsTheFailureAndNoResult) {
  // Switches to the yield view on the valid New-file case, and first asserts that its calculation
  // succeeds.
  window->optyield->click();
  ASSERT_FALSE(window->calculationFailed());
  // What the valid case printed: its result lines, section values and plots.
  const PanelState valid = window->state();
  // Strings that only a successful calculation prints: headings of result sections, curve labels,
  // and Iy and Ie in the report's "0.000E+0" format. None of these may appear once the calculation
  // has failed.
  QStringList former = {"Stiffener property:", "Incl. eff. plate:", "PLATE BUCKLING CHECK", "STIFFENER YIELD CHECK:",
                        "Capacity", "Sigx (MPa)",
                        "Iy=" + QString::fromStdString(platform::FormatNumber(valid.stiffener.Iy, "0.000E+0")),
                        "Ie=" + QString::fromStdString(platform::FormatNumber(valid.section.Ie, "0.000E+0"))};
  const ResultLines& r = valid.lines;
  for (const ResultLine* line : {&r.pl1BucklingLine, &r.pl2BucklingLine, &r.uf1sLine, &r.uf1pLine, &r.uf2sLine,
                                 &r.uf2pLine, &r.shearLine, &r.plateYieldLine, &r.plateLateralLine,
                                 &r.plateThicknessLine, &r.yieldPLine, &r.yieldSLine, &r.modulusPLine,
                                 &r.modulusSLine}) {
    // Adds the value text and the ratio with reference of each present result line, packed, to the
    // strings that must disappear.
    if (!line->present()) continue;
    former << Packed(platform::FromCp1252(line->valueText))
           << Packed(platform::FromCp1252(line->ratioText + line->reference));
  }
  Case().lt = 0;
  window->Recalculate();
  ASSERT_TRUE(window->calculationFailed());
  // The failure line that must stand where the results were on every report page.
  const QString failure = "Calculation failed, no results - Run-time error '11': Division by zero";
  // For each capacity curve item, the file is removed and the log cleared first, so the checks see
  // only this trigger. No file may appear, and exactly one message must end with the curve's
  // failure reason.
  for (QAction* item : {window->mnuCapCurvePlate, window->mnuCapCurveStiff, window->mnuCapCurvePlateStiff}) {
    SCOPED_TRACE(item->text().toStdString());
    std::filesystem::remove(pdf.toStdString());
    messages.clear();
    item->trigger();
    EXPECT_FALSE(Printed());
    ASSERT_EQ(messages.entries().size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().front().endsWith("capacity curve for this case: Run-time error '11': Division by zero"))
        << messages.texts().front().toStdString();
  }
  // Each report item must still print a page: its header and input, the failure line, and none of
  // the former result strings.
  for (QAction* item : {window->mnuprintbuckling, window->mnuprintscantling, window->mnuprintbucklingscantling}) {
    SCOPED_TRACE(item->text().toStdString());
    std::filesystem::remove(pdf.toStdString());
    item->trigger();
    ASSERT_TRUE(Printed()) << messages.texts().join('|').toStdString();
    const QString text = PdfText();
    const QString packed = Packed(text);
    for (const char* expected : {"KIRAVEL", "File: New File", "Safety Format/Material:", "S355J2G3/S355J2G3",
                                 "Stiffener span", "3000 mm", "Stresses:", "SigxA", "-100.0 MPa", "Stiffener:",
                                 "L 200x90x9.0x12.0"}) {
      EXPECT_TRUE(packed.contains(Packed(expected))) << expected << "\n" << text.toStdString();
    }
    EXPECT_TRUE(packed.contains(Packed(failure))) << text.toStdString();
    for (const QString& result : former) EXPECT_FALSE(packed.contains(Packed(result))) << result.toStdString();
    // When the screenshot folder is set, each failed page is kept, named by its report kind.
    if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
      const std::string name = "/kiravel-failed-" + std::to_string(window->state().run.reportKind) + ".pdf";
      std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  // The next calculation that succeeds prints its results again.
  Case().lt = valid.panel.lt;
  window->Recalculate();
  std::filesystem::remove(pdf.toStdString());
  window->mnuprintscantling->trigger();
  const QString packed = Packed(PdfText());
  EXPECT_FALSE(packed.contains(Packed(failure)));
  EXPECT_TRUE(packed.contains("STIFFENERYIELDCHECK:"));
}

// The combined report of a sniped stiffener with the stiffness line, with and
// without the deformation check, ends inside the printable area on A4 and on
// Letter, its sections on the 9-point grid. (Before the grid counted the
// paper's lines, the Letter page with the deformation check needed the
// 8-point grid.)
TEST_F(PanelPrintTest, FullestReportFitsOnA4AndLetter) {
  // This hook replaces the fixture's for the rest of the test and records the printable rectangle
  // in points. It neither counts dialogs nor honours cancel or copies. TearDown still restores the
  // earlier hook.
  QRectF printable;  // points of the paper
  shell::SetPrintDialogHook([this, &printable](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(pageSize));
    printable = printer.pageLayout().paintRect(QPageLayout::Point);
    return true;
  });
  // Sniped support with stiffness control adds the stiffness section, making this the fullest
  // combined report.
  Case().supportCondition = Sniped;
  Case().stiffnessControl = 1;
  window->RefreshMainForm();
  window->Recalculate();
  struct Paper {
    QPageSize::PageSizeId size;
    int deformation;
    int sectionGrid;  // the grid the result sections print on
    const char* name;
  };
  // All four paper and deformation combinations expect the result sections on the 9-point grid.
  for (const Paper& paper : {Paper{QPageSize::A4, 0, 9, "a4"}, Paper{QPageSize::A4, 1, 9, "a4-deformation"},
                             Paper{QPageSize::Letter, 0, 9, "letter"},
                             Paper{QPageSize::Letter, 1, 9, "letter-deformation"}}) {
    SCOPED_TRACE(paper.name);
    pageSize = paper.size;
    // The deformation option is written straight into the run state, and the case is recalculated
    // so the report includes or omits the deformation check.
    window->state().run.inclDeformation = static_cast<int16_t>(paper.deformation);
    window->Recalculate();
    // The paper's grids, measured as the report measures them.
    shell::ReportGrid grid;
    // Measures the grids the way the report does: Arial and the same spaced heading text, on the
    // printable size the hook sets. The call must report 1.
    ASSERT_EQ(shell::PrintReportCopies(nullptr, {}, [&grid](shell::ReportPage& page) {
      page.canvas.SetFontName("arial");
      grid = shell::CalibrateReportGrids(page.canvas, page.printableWidthTwips, page.printableHeightTwips, "K I R A V E L ");
    }), 1);
    window->mnuprintbucklingscantling->trigger();
    ASSERT_TRUE(Printed());
    const QString packed = Packed(PdfText("-layout"));
    EXPECT_TRUE(packed.contains("STIFFENERSTIFFNESS:"));
    // The deformation heading must appear exactly when the deformation option is on.
    EXPECT_EQ(packed.contains("STIFFENERDEFORMATIONCHECK:"), paper.deformation == 1);
    // pdfinfo must report one page. The \b makes a count such as 10 fail.
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(-1);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
    // Every word's box, from pdftotext -bbox, lies inside the printable area.
    QProcess box;
    box.start("pdftotext", {"-bbox", pdf, "-"});
    box.waitForFinished(-1);
    const QString html = QString::fromUtf8(box.readAllStandardOutput());
    // Captures each word's yMin, yMax and text from the bbox output. The largest yMax is the foot
    // of the lowest word. The first "PLATE" and first "STIFFENER" words give the tops of the two
    // buckling headings.
    const QRegularExpression word("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<");
    double lowest = 0, plateTop = 0, stiffenerTop = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      lowest = std::max(lowest, m.captured(2).toDouble());
      if (plateTop == 0 && m.captured(3) == "PLATE") plateTop = m.captured(1).toDouble();
      if (stiffenerTop == 0 && m.captured(3) == "STIFFENER") stiffenerTop = m.captured(1).toDouble();
    }
    // A zero height would mean the hook never ran, and every position check after it would be
    // meaningless.
    ASSERT_GT(printable.height(), 0);
    EXPECT_LE(lowest, printable.bottom()) << "ends " << printable.bottom() - lowest << " pt above the printable foot";
    // The sections start where the 10-point row 46.5 lies on the page, 0.2
    // rows of their grid lower; the stiffener buckling heading stands 3.3 of
    // their rows below the plate buckling heading (heading, PL1, PL2, 0.3).
    const double rows = grid.L(paper.sectionGrid), rowHeight = printable.height() / rows;
    EXPECT_NEAR(plateTop, printable.top() + (46.5 * rows / grid.L(10) + 0.2) * rowHeight, 0.6) << "L " << rows;
    EXPECT_NEAR(stiffenerTop - plateTop, 3.3 * rowHeight, 0.6) << "L " << rows;
    if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/fullest-" + paper.name + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
      std::cout << paper.name << ": fullest report ends " << printable.bottom() - lowest
                << " pt above the printable area's foot\n";
    }
    // Removed after each paper, so the next iteration's Printed check sees only its own file.
    std::filesystem::remove(pdf.toStdString());
  }
}

// With SUITE_SCREENSHOT_DIR set, the reports are kept there as PDF files.
TEST_F(PanelPrintTest, ReportPdfsWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  // Skipped unless a folder is given, since the PDFs are written straight into it.
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  // A long project and ident text show how the header copes with long entries.
  Case().proj = "Hull 4711 deck plating between frames 12 and 14 aft";
  Case().ident = "Deck longitudinal 7";
  window->RefreshMainForm();
  window->Recalculate();
  // Sets pdf before each trigger. The hook reads it at print time, so each report lands under its
  // own name.
  const std::pair<const char*, QAction*> reports[] = {{"kiravel-buckling", window->mnuprintbuckling},
                                                      {"kiravel-both", window->mnuprintbucklingscantling},
                                                      {"kiravel-curves", window->mnuCapCurvePlateStiff}};
  for (const auto& [name, item] : reports) {
    pdf = QString(dir) + "/" + name + ".pdf";
    item->trigger();
    EXPECT_TRUE(Printed()) << name;
  }
  // The to-scale figure and the Letter curves are written without a Printed check. They are kept
  // only for inspection.
  window->state().run.figureMode = ToScale;
  pdf = QString(dir) + "/kiravel-to-scale.pdf";
  window->mnuprintbuckling->trigger();
  pageSize = QPageSize::Letter;
  pdf = QString(dir) + "/kiravel-curves-letter.pdf";
  window->mnuCapCurvePlateStiff->trigger();
  // The grids of both papers, for the record.
  for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    pageSize = size;
    pdf = scratch.filePath("grid.pdf");
    shell::PrintReportCopies(nullptr, {}, [size](shell::ReportPage& page) {
      page.canvas.SetFontName("arial");
      const shell::ReportGrid g =
          shell::CalibrateReportGrids(page.canvas, page.printableWidthTwips, page.printableHeightTwips, "K I R A V E L ");
      std::cout << (size == QPageSize::A4 ? "A4" : "Letter") << ": printable " << page.printableWidthTwips << " x "
                << page.printableHeightTwips << " twips";
      for (int s : {8, 9, 10, 11}) std::cout << "  C(" << s << ") " << g.C(s) << " L(" << s << ") " << g.L(s);
      std::cout << "\n";
    });
  }
}

}  // namespace
}  // namespace kiravel
