// Printing the plate report through the print driver into a PDF file, read
// back with pdftotext; the dialog answered by the test.

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "plate_window_fixture.h"
#include "shell/qt/print_driver.h"

namespace ulmeno {
namespace {

// Fixture that answers the print dialog itself, so every print in these tests goes to a PDF file
// in a scratch folder and never waits for a person.
class PlatePrintTest : public testing::PlateWindowTest {
 protected:
  void SetUp() override {
    testing::PlateWindowTest::SetUp();
    pdf = scratch.filePath("report.pdf");
    // The hook stands in for the dialog. It counts each call and refuses when cancel is set.
    // Otherwise it points the printer at an A4 PDF named by pdf, with the number of copies the
    // test asks for. The earlier hook is kept so TearDown can put it back for later tests.
    previous_ = shell::SetPrintDialogHook([this](QPrinter& printer) {
      ++dialogs;
      if (cancel) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setCopyCount(copies);
      return true;
    });
  }
  void TearDown() override {
    shell::SetPrintDialogHook(previous_);
    testing::PlateWindowTest::TearDown();
  }
  QString PdfText() const {
    QProcess p;
    // -layout keeps the page's columns, and "-" sends the text to standard output.
    // waitForFinished(-1) waits with no time limit. If pdftotext cannot run, the text is empty and
    // every contains check fails.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The text without blanks: pdftotext spaces words by their places.
  static QString Packed(QString text) { return text.remove(' '); }

  QTemporaryDir scratch;
  QString pdf;
  bool cancel = false;
  int copies = 1;
  int dialogs = 0;

 private:
  shell::PrintDialogHook previous_;
};

// Both print menu items print the report. The file is removed between the two triggers, so the
// second existence check shows that mnuprint1 wrote its own file. dialogs == 2 shows that each
// item asked once.
TEST_F(PlatePrintTest, BothPrintItemsPrintTheReport) {
  Case().p = 0.05f;
  window->RefreshPlateMainForm();
  window->mnuprint->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));
  const QString text = Packed(PdfText());
  // Each expected string is packed like the page text, so the spacing does not matter. For
  // example, "2000  mm" is looked for as "2000mm".
  for (const char* expected :
       {"U L M E N O", "Plate buckling based on DNV-RP-C201", "Version 2.2", "Project:", "Identification:", "Page:",
        "1/1", "Date:", "Time:", "File: New File", "Material/Safety Format:", "Material:", "S355J2G3",
        "Allowable Usage Factor:  UF = 1.00", "fyk", "355 MPa", "gm", "1.15", "2.100E+5 MPa", "Geometry/Loading:",
        "2000  mm", "1000  mm", "10.0  mm", "SigxA", "-30.0  MPa", "Tau", "0.050  MPa (lateral load)",
        "STRESS CONTROLL:", "BUCKLING CONTROL:", "LATERAL CONTROL:", "L (L>=s)", "Sigx", "*) Effective width"}) {
    EXPECT_TRUE(text.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  }
  std::filesystem::remove(pdf.toStdString());
  window->mnuprint1->trigger();
  EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
  EXPECT_EQ(dialogs, 2);
  EXPECT_TRUE(Messages().empty());
}

// A report printed while the case has no results: its header and input, and
// where the results stood the failure line; nothing of the case checked
// before, and no figure.
TEST_F(PlatePrintTest, AfterAFailedCheckThePageHoldsTheFailureAndNoResult) {
  Case().p = 0.05f;
  window->RefreshPlateMainForm();
  ASSERT_TRUE(window->calculationFailure().empty());
  const PlateResults& r = window->state().results;
  // The headings and value texts of the successful check, packed. After the failure, none of them
  // may appear on the page.
  QStringList former = {"STRESSCONTROLL:", "BUCKLINGCONTROL:", "LATERALCONTROL:", "*)Effectivewidth", "L(L>=s)"};
  for (const shell::ResultLine* line : {&r.stressLine, &r.bucklingLine, &r.lateralLine}) {
    // A line that is not present gives no text and could not prove anything missing.
    if (line->present()) former << Packed(QString::fromStdString(line->valueText + line->ratioText + line->reference));
  }
  Type("it", "0");  // refused, but stored: the check divides by zero
  Leave();
  // Activated recalculates as the window coming back would, so the stored zero thickness reaches
  // the check and sets the failure.
  window->Activated();
  ASSERT_FALSE(window->calculationFailure().empty());
  window->mnuprint->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));
  const QString text = Packed(PdfText());
  for (const char* expected : {"U L M E N O", "File: New File", "Material/Safety Format:", "Geometry/Loading:",
                               "2000  mm", "0.0  mm", "SigxA", "-30.0  MPa", "0.050  MPa (lateral load)",
                               "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative"}) {
    EXPECT_TRUE(text.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  }
  // The window's own failure text must be on the page, whatever its words.
  EXPECT_TRUE(text.contains(Packed(QString::fromStdString(window->calculationFailure()))));
  for (const QString& result : former) EXPECT_FALSE(text.contains(result)) << result.toStdString();
  // A copy of the failed page is kept for a person to look at only when the folder is named.
  if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/ulmeno-failed.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(PlatePrintTest, ACancelPrintsNothing) {
  // With cancel set, the hook returns false, so no file may appear and no message may be shown.
  cancel = true;
  window->mnuprint->trigger();
  EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PlatePrintTest, AFailingReportIsToldAndItsCopyAbandoned) {
  Case().fykMatIndex = 40;  // no such material row: the report fails on it
  // Even with two copies asked, the failing report gives exactly one message and leaves no file
  // behind.
  copies = 2;
  window->mnuprint->trigger();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

// The report page for a person to look at: written only when
// SUITE_SCREENSHOT_DIR names a folder.
TEST_F(PlatePrintTest, ReportPdfWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  // The hook reads pdf when it is called, so changing the path here, after SetUp, still sends the
  // report into the named folder.
  pdf = QString(dir) + "/ulmeno-report.pdf";
  Case().p = 0.05f;
  Case().tau = 40;
  Case().sigx1 = 50;
  Case().sigx2 = -100;
  Case().sigy1 = -20;
  Case().sigy3 = -60;
  Case().proj = "Hull 4711 deck plating between frames 12 and 14 aft";
  window->RefreshPlateMainForm();
  window->mnuprint->trigger();
  EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
}

}  // namespace
}  // namespace ulmeno
