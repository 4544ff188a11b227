// The girder report printed through the suite's print driver into a PDF file
// and read back with pdftotext: every report kind, continuous and sniped,
// LRFD and WSD, each property family, A4 and Letter; a failing print.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/print_driver.h"
#include "platform/qt/picture_box.h"
#include "solvane/app/girder_print.h"
#include "solvane_app/girder_test_support.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/report/girder_sketch.h"

namespace solvane {
namespace {

class GirderPrintTest : public ::testing::Test {
 protected:
  // Each test starts from the new-file defaults with the suite's data tables and one calculation
  // already done. The print-dialog hook sends every print to report.pdf in a scratch folder
  // instead of a real printer. appPath is set before ReadGirderTables so the tables come from
  // SUITE_DATA_DIR.
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    ReadGirderTables(s);
    s.run.currentFile = "New File";
    RecalculateGirder(s);
    pdf = scratch.filePath("report.pdf");
    // The hook captures this, so the pdf, pageSize, copies and cancel values it uses are the ones
    // a test holds at print time, not at SetUp. Returning false when cancel is set plays the part
    // of the user closing the dialog. dialogs counts how often the dialog was asked for.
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
  void TearDown() override {
    shell::SetPrintDialogHook(previous_);
    // The decimal separator is a process-wide setting, so it goes back to '.' here; otherwise a
    // test that switched to ',' would pass its comma on to the next test.
    platform::SetDecimalSeparator('.');
  }
  // Prints the report of the kind; returns its text without blanks
  // (pdftotext spaces words by their places).
  QString Print(int16_t kind) {
    // Deleting the old file first means a print that writes nothing leaves pdftotext with no file,
    // rather than letting it read the page of an earlier print.
    std::filesystem::remove(pdf.toStdString());
    // The call returns 1 once the report has been printed; ACancelPrintsNothingAndSaysNothing and
    // AFailingReportIsToldAndNoLaterCopyStarts show it returns 0 when nothing is printed.
    EXPECT_EQ(PrintGirderReportOfKind(nullptr, {}, s, kind), 1);
    QProcess p;
    // "-" makes pdftotext write to standard output, which is read below. waitForFinished(-1) waits
    // with no time limit.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    // All spaces are removed so that -layout padding can't break a match. Expected strings go
    // through Packed, which removes spaces the same way.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(' ');
  }
  // Whether every word of the PDF lies on its page (pdftotext -bbox).
  bool EveryWordOnThePage() const {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished(-1);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // Only the first <page> element's size is read; every word found is measured against it.
    const auto page = QRegularExpression("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"").match(xml);
    if (!page.hasMatch()) return false;
    const double width = page.captured(1).toDouble(), height = page.captured(2).toDouble();
    auto words = QRegularExpression("xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\"").globalMatch(xml);
    int count = 0;
    while (words.hasNext()) {
      const auto w = words.next();
      // The check fails on the first word whose right edge (xMax) or bottom edge (yMax) lies past
      // the page's width or height.
      if (w.captured(1).toDouble() > width || w.captured(2).toDouble() > height) return false;
      ++count;
    }
    // At least 101 word boxes are required, so an empty or nearly empty page does not pass just
    // because no word lies outside it.
    return count > 100;
  }
  static QString Packed(const std::string& text) { return QString::fromStdString(text).remove(' '); }
  // On a miss, the message shows the expected string as written, together with the whole packed
  // page, to help find what is wrong.
  void ExpectAll(const QString& text, std::initializer_list<std::string> expected) {
    for (const std::string& e : expected) {
      EXPECT_TRUE(text.contains(Packed(e))) << e << "\n" << text.toStdString();
    }
  }
  // The first-column texts of a present result line.
  static std::string Row(const ResultLine& l) { return l.text + l.valueText; }

  // The case that is printed; tests change its fields and call RecalculateGirder before printing.
  GirderState s;
  QTemporaryDir scratch;
  QString pdf;
  // The page size, the cancel flag and the copy count are read by the print-dialog hook.
  QPageSize::PageSizeId pageSize = QPageSize::A4;
  bool cancel = false;
  int copies = 1;
  int dialogs = 0;
  // Holds the message boxes shown during the test; most tests expect it to stay empty.
  platform::MessageLog messages;

 private:
  // The hook that was in place before SetUp; TearDown puts it back.
  shell::PrintDialogHook previous_;
};

// The six cases cover each report kind under LRFD and WSD, using both support conditions.
TEST_F(GirderPrintTest, EveryKindAndFormatPrintsItsHeaderEchoAndChecks) {
  s.girder.gm = 0.9F;
  s.girder.p1 = -0.05;
  const struct {
    int16_t format, support, kind;
    const char* subtitle;
  } cases[] = {
      {Lrfd, Continuous, BucklingReport, "Girder check based on DNV-RP-C201"},
      {Lrfd, Continuous, YieldReport, "Girder check based on DNV-OS-C101"},
      {Lrfd, Sniped, BucklingAndYieldReport, "Girder check based on DNV-RP-C201/OS-C101"},
      {Wsd, Sniped, BucklingReport, "Girder check based on DNV-RP-C201"},
      {Wsd, Continuous, YieldReport, "Girder check based on DNV-OS-C201"},
      {Wsd, Continuous, BucklingAndYieldReport, "Girder Check based on DNV-RP-C201/OS-C201"},
  };
  // Each case sets the format and support and then recalculates before printing, because the
  // expected result lines are read from s.lines, which the recalculation fills.
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.format) + " " + std::to_string(k.support) + " " + std::to_string(k.kind));
    s.girder.safetyFormat = k.format;
    s.girder.supportCondition = k.support;
    s.girder.gm = 0.9F;
    RecalculateGirder(s);
    const QString text = Print(k.kind);
    // The clock time changes from run to run, so it is matched only as digits, with one or two
    // digits each for hour and minute.
    EXPECT_TRUE(text.contains(QRegularExpression("Time:\\d{1,2}:\\d{1,2}")));
    // The material factor gm = 0.9 set above must show as ".90" in the fyp/fyg echo.
    ExpectAll(text, {"S O L V A N E", k.subtitle, "Version 2.2.1", "File: New File", "Project:", "Page:", "1/1",
                     "Material/Safety Format:", "fyp/fyg", ".90", "(On girder side)", "Girder:",
                     "  Built-up: T 600x200x12.0x20.0", "Girder property:", "Girder incl. eff. plate:",
                     "mm (plastic)", "Webclass:", "Flangeclass:"});
    ExpectAll(text, {k.support == Continuous ? "Continuous girder" : "Sniped girder"});
    // BucklingAndYieldReport passes both checks, so it must hold both the buckling section and the
    // yield section.
    if (k.kind != YieldReport) {
      ExpectAll(text, {"GIRDER BUCKLING CONTROL:", GirderBucklingLegend(s.girder), s.lines.uf2pLine.text,
                       s.lines.uf2pLine.valueText,
                       s.lines.uf2pLine.ratioText + s.lines.uf2pLine.reference, s.lines.trippingLine.text});
    }
    if (k.kind != BucklingReport) {
      ExpectAll(text, {"GIRDER YIELD CHECK:", GirderYieldReference(s.girder), GirderModulusHeading(s.girder),
                       GirderModulusRule(s.girder), Row(s.lines.yieldPLine), Row(s.lines.yieldGLine)});
    }
  }
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(GirderPrintTest, EachPropertyFamilyPrintsItsTable) {
  const struct {
    int16_t type;
    const char* prefix;
    const char* rowAfterB;  // the label printed after B (bulb flat: tf)
  } cases[] = {{section::LTable, "  L ", "B"},         {section::TTable, "  T ", "B"},
               {section::FlatbarTable, "  Fb ", "H"}, {section::BulbFlat, "  BF ", "c"},
               {section::Rhs, "  RHS ", "B"},         {section::Trapez, "  Trapez ", "B"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type);
    s.girder.girderType = k.type;
    RecalculateGirder(s);
    const QString text = Print(BucklingReport);
    ExpectAll(text, {std::string("Girder:") + k.prefix, "Girder property:", "mm4", "kg/m", "Webclass:"});
    // A flat bar prints no B, so only the other families have their B value checked.
    const bool hasB = k.type != section::FlatbarTable;
    if (hasB) {
      // A bulb flat's B is printed with one decimal ("#0.0"); the other families print it as a
      // whole number ("#0").
      const std::string b = platform::FormatNumber(s.profile.B, k.type == section::BulbFlat ? "#0.0" : "#0");
      ExpectAll(text, {"B=" + b + "mm"});
    }
    // Flangeclass must appear for every family except flat bar and bulb flat, and must be absent
    // for those two.
    EXPECT_EQ(text.contains("Flangeclass:"), k.type != section::FlatbarTable && k.type != section::BulbFlat);
  }
}

// Under the comma separator, web thickness 12 must print as "12,0" both in tw and in the girder's
// size text.
TEST_F(GirderPrintTest, DecimalCommaReachesTheProperties) {
  platform::SetDecimalSeparator(',');
  RecalculateGirder(s);
  const QString text = Print(BucklingReport);
  ExpectAll(text, {"tw=12,0mm", "600x200x12,0x20,0"});
}

// The page is filled with shear, web class 4, a calculation error notice and a long project name.
// All four page-size and support pairs must keep every word on the page.
TEST_F(GirderPrintTest, TheFullestKind2PageFitsA4AndLetter) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  s.girder.p1 = 0.2;
  s.girder.considerShear = 1;
  s.girder.ignoreWebClass4 = 0;
  s.run.figureMode = ToScale;
  s.girder.proj = "Hull 4711 deck girder between frames 12 and 14 aft of the engine room";
  for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
   for (int16_t support : {Continuous, Sniped}) {
    SCOPED_TRACE(std::to_string(size) + " " + std::to_string(support));
    pageSize = size;
    s.girder.supportCondition = support;
    RecalculateGirder(s);
    // These values are set after RecalculateGirder so that the recalculation can't overwrite them
    // before the print.
    s.classes.webClass1 = 4;  // layout A with its two notes
    s.run.calcError = "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ";
    s.run.lastCalculation.AddCondition(s.run.calcError);  // its notice at the head of the results
    const QString text = Print(BucklingAndYieldReport);
    ExpectAll(text, {"Plate in compression:", "Plate in tension:", "Local buckling of web taken into account",
                     "according to Eurocode 3/NS3472", s.run.calcError, GirderModulusHeading(s.girder),
                     s.lines.trippingLine.text, Row(s.lines.yieldGLine), "Le", "Sigx", "psd", "Lt"});
    // The web area line and the girder modulus line are checked only when the calculation produced
    // them.
    if (s.lines.webAreaLine.present()) {
      ExpectAll(text, {GirderWebAreaHeading(s.girder), Row(s.lines.webAreaLine), s.lines.webAreaLine.reference});
    }
    if (s.lines.modulusGLine.present()) ExpectAll(text, {Row(s.lines.modulusGLine)});
    EXPECT_TRUE(EveryWordOnThePage());
    // When SUITE_SCREENSHOT_DIR is set, the page is kept there; the file name holds the page-size
    // id and the support value.
    if (dir != nullptr) {
      std::filesystem::copy_file(pdf.toStdString(),
                                 std::string(dir) + "/solvane-fullest-" + std::to_string(size) + "-" +
                                     std::to_string(support) + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    }
   }
  }
}

// A report printed while the case has no results: its header and input, and
// below the girder line the failure; nothing of the case calculated before,
// whatever the kind.
TEST_F(GirderPrintTest, AfterAFailedCalculationThePageHoldsTheFailureAndNoResult) {
  // A good calculation runs first. Its result texts are collected so the test can later prove none
  // of them reach the failed page.
  s.girder.p1 = -0.05;
  RecalculateGirder(s);
  QStringList former;
  for (const std::string& result :
       {std::string("Girder property:"), std::string("Girder incl. eff. plate:"), std::string("Webclass:"),
        std::string("GIRDER BUCKLING CONTROL:"), std::string("GIRDER YIELD CHECK:"),
        "Ie = " + platform::FormatNumber(s.section.Ie, "0.000E+0"),
        "A = " + platform::FormatNumber(s.profile.A, "#00")}) {
    former << Packed(result);
  }
  const ResultLines& l = s.lines;
  // Only result lines present after the good calculation are collected, each by its value text and
  // by its ratio text with reference.
  for (const ResultLine* line : {&l.uf1gLine, &l.uf2gLine, &l.uf1pLine, &l.uf2pLine, &l.shearLine, &l.trippingLine,
                                 &l.yieldGLine, &l.yieldPLine, &l.modulusPLine, &l.modulusGLine, &l.webAreaLine}) {
    if (line->present()) former << Packed(line->valueText) << Packed(line->ratioText + line->reference);
  }
  // With gm = 0, RecalculateGirder throws RunError, and lastCalculation then records the failure
  // line that the page must show.
  s.girder.gm = 0;  // no resistance: the calculation names the input
  EXPECT_THROW(RecalculateGirder(s), platform::RunError);
  ASSERT_TRUE(s.run.lastCalculation.failed());
  const QString failure = Packed(s.run.lastCalculation.FailureLine());
  ASSERT_EQ(failure, Packed("Calculation failed, no results - the material factor gm = 0.00 is zero or negative"));
  // Each report kind must show the header and the input echo, and must contain none of the former
  // results.
  for (int16_t kind : {BucklingReport, YieldReport, BucklingAndYieldReport}) {
    SCOPED_TRACE(kind);
    const QString text = Print(kind);
    ExpectAll(text, {"S O L V A N E", "File: New File", "Material/Safety Format:", "fyp/fyg", "Geometry:",
                     "Girder span", "Stress/Force:", "Sigx1", "Girder:", "  Built-up: T 600x200x12.0x20.0"});
    EXPECT_TRUE(text.contains(failure)) << text.toStdString();
    for (const QString& result : former) EXPECT_FALSE(text.contains(result)) << result.toStdString();
    if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(pdf.toStdString(),
                                 std::string(dir) + "/solvane-failed-" + std::to_string(kind) + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  EXPECT_TRUE(messages.entries().empty());
}

// A cancelled dialog returns 0. The requested kind is still stored in reportKind, no PDF is
// written and no box is shown.
TEST_F(GirderPrintTest, ACancelPrintsNothingAndSaysNothing) {
  cancel = true;
  EXPECT_EQ(PrintGirderReportOfKind(nullptr, {}, s, YieldReport), 0);
  EXPECT_EQ(s.run.reportKind, YieldReport);
  EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
  EXPECT_TRUE(messages.entries().empty());
}

// Material row 500 makes the echo fail. Although three copies are asked for, exactly one box is
// shown and no file is written.
TEST_F(GirderPrintTest, AFailingReportIsToldAndNoLaterCopyStarts) {
  s.girder.fypMatIndex = 500;  // no such material row: the echo fails on it
  copies = 3;
  EXPECT_EQ(PrintGirderReportCopies(nullptr, {}, s), 0);
  EXPECT_EQ(messages.entries().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

// The report page for a person to look at: written only when
// SUITE_SCREENSHOT_DIR names a folder.
TEST_F(GirderPrintTest, ReportPdfWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  s.girder.p1 = 0.2;
  s.girder.sigy1 = -40;
  s.girder.proj = "Hull 4711 deck girder between frames 12 and 14";
  // The hook reads pdf at print time, so pointing pdf into the screenshot folder puts one report
  // for each figure mode there.
  for (int16_t mode : {ToScale, StoredPicture}) {
    s.run.figureMode = mode;
    RecalculateGirder(s);
    pdf = QString(dir) + "/solvane-report-" + QString::number(mode) + ".pdf";
    EXPECT_EQ(PrintGirderReportOfKind(nullptr, {}, s, BucklingAndYieldReport), 1);
  }
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The sketch in a picture box of the main window's size, for a person to
// look at: written only when SUITE_SCREENSHOT_DIR names a folder.
TEST(GirderSketchPicture, PngWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  kiravel::testing::TestApplication();
  GirderState s;
  s.girder.sigx1 = -50;
  s.girder.sigx3 = 100;
  s.girder.sigy1 = -30;
  s.girder.p1 = -0.05;
  platform::PictureBox box;
  box.SetBorder(platform::PictureBox::Border::None);
  box.resize(330, 250);
  // The sketch is drawn on the box's canvas and then captured with grab().
  DrawGirderSketchBox(box.canvas(), s);
  EXPECT_TRUE(box.grab().save(QString(dir) + "/solvane-sketch.png"));
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The main window's Print items and its sketch box.
class GirderWindowPrintTest : public ::testing::Test {
 protected:
  // w is a member, so it is built before SetUp runs. Clearing messages here drops the boxes logged
  // during start-up, so the later checks see only those from printing.
  void SetUp() override {
    pdf = scratch.filePath("window.pdf");
    // This hook sets no page size or copy count, so the printer keeps its defaults.
    previous_ = shell::SetPrintDialogHook([this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    });
    w.messages.clear();
  }
  void TearDown() override { shell::SetPrintDialogHook(previous_); }
  // Unlike GirderPrintTest::Print, this keeps the spaces in the text.
  QString PdfText() const {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Pixels of the sketch box near the colour (lines are smoothed).
  int Pixels(QRgb colour) {
    // Counts the pixels of the sketch box within 90 of the given colour on each of the red, green
    // and blue channels. For example, (200, 40, 40) is close enough to red (255, 0, 0), since its
    // differences are 55, 40 and 40.
    const QImage& image = w.window->pic21->image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const bool near = std::abs(qRed(p) - qRed(colour)) < 90 && std::abs(qGreen(p) - qGreen(colour)) < 90 &&
                          std::abs(qBlue(p) - qBlue(colour)) < 90;
        n += near ? 1 : 0;
      }
    }
    return n;
  }

  testing::StartedWindow w;
  QTemporaryDir scratch;
  QString pdf;

 private:
  shell::PrintDialogHook previous_;
};

TEST_F(GirderWindowPrintTest, EachPrintItemPrintsItsReportKind) {
  const struct {
    QAction* item;
    int16_t kind;
    const char* present;
    const char* absent;
  } cases[] = {{w.window->mnuprintbuckling, BucklingReport, "GIRDER BUCKLING CONTROL:", "GIRDER YIELD CHECK:"},
               {w.window->mnuprintyield, YieldReport, "GIRDER YIELD CHECK:", "GIRDER BUCKLING CONTROL:"},
               {w.window->mnuprintbucklingyield, BucklingAndYieldReport, "GIRDER YIELD CHECK:", "S O L V A N E X"}};
  // The file is removed before each item is triggered, so the text read afterwards comes from that
  // item's print alone.
  for (const auto& k : cases) {
    std::filesystem::remove(pdf.toStdString());
    k.item->trigger();
    // Triggering a menu item stores its kind in the window's state as well as printing it.
    EXPECT_EQ(w.window->state().run.reportKind, k.kind);
    const QString text = PdfText();
    EXPECT_TRUE(text.contains(k.present)) << k.kind;
    EXPECT_FALSE(text.contains(k.absent)) << k.kind;
  }
  EXPECT_TRUE(w.messages.texts().isEmpty());
}

// The yield view kept the sketch of the last buckling view: a pressure typed
// there was not drawn. Every view draws the case's loads.
TEST_F(GirderWindowPrintTest, EveryViewDrawsTheSketchOfTheCase) {
  // s is the window's own state, so a RecalculateGirder on it redraws the window's sketch box, as
  // the pixel counts after each recalculation show.
  GirderState& s = w.window->state();
  EXPECT_GT(Pixels(qRgb(255, 0, 0)), 20) << "the New-file Sigx diagram";
  EXPECT_GT(Pixels(qRgb(255, 128, 0)), 20) << "the girder under check";
  EXPECT_GT(Pixels(qRgb(0, 0, 255)), 20) << "the New-file pressure";
  // With zero pressure, no blue pixel may remain from the previous drawing.
  s.girder.p1 = 0;
  RecalculateGirder(s);
  EXPECT_EQ(Pixels(qRgb(0, 0, 255)), 0) << "no pressure";
  // The yield view, with a new pressure, must draw that pressure rather than keep the buckling
  // view's sketch.
  s.run.checkMode = Yield;
  s.girder.p1 = 0.1;
  RecalculateGirder(s);
  EXPECT_GT(Pixels(qRgb(0, 0, 255)), 20) << "the pressure of the yield view's case";
  // Printing changes nothing on the window's sketch.
  const QImage before = w.window->pic21->image();
  w.window->mnuprintbucklingyield->trigger();
  EXPECT_EQ(w.window->pic21->image(), before);
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir != nullptr) {
    s.run.checkMode = Buckling;
    s.girder.p1 = -0.05;
    s.girder.sigy1 = -30;
    RecalculateGirder(s);
    w.window->show();
    EXPECT_TRUE(w.window->grab().save(QString(dir) + "/solvane-main-window.png"));
  }
}

}  // namespace
}  // namespace solvane
