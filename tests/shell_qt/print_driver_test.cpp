// The print driver given a report routine: copies as jobs of their own, a
// cancelled dialog, a failing copy.

#include "shell/qt/print_driver.h"

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>

#include "platform/qt/message_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt_app.h"

namespace shell {
namespace {

class PrintDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    pdf = scratch.filePath("copy.pdf");
    previous_ = SetPrintDialogHook([this](QPrinter& printer) {
      ++dialogs;
      if (cancel) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setCopyCount(copies);
      return true;
    });
  }
  void TearDown() override { SetPrintDialogHook(previous_); }
  bool Printed() const { return std::filesystem::exists(pdf.toStdString()); }
  // The pages of the PDF file as pdftotext reads them, each page's text.
  QStringList Pages() const {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }

  // A one-line report that counts its calls and checks that every call is a
  // job of its own with the printer's copy count back at 1.
  ReportRoutine Report(int failingCopy = 0) {
    return [this, failingCopy](ReportPage& page) {
      ++calls;
      EXPECT_EQ(page.printer.copyCount(), 1);
      EXPECT_GT(page.printableWidthTwips, 0);
      page.canvas.SetScale(0, 0, page.printableWidthTwips, page.printableHeightTwips);
      page.canvas.SetCurrentPosition(1440, 1440);
      page.canvas.Print("copy " + std::to_string(calls));
      if (calls == failingCopy) throw std::runtime_error("The report failed");
    };
  }

  platform::MessageLog messages;
  QTemporaryDir scratch;
  QString pdf;
  bool cancel = false;
  int copies = 1;
  int dialogs = 0;
  int calls = 0;

 private:
  PrintDialogHook previous_;
};

// Each copy used to be a job of its own on the same file, each writing over
// the one before: three copies left one page.
TEST_F(PrintDriverTest, ThreeCopiesToAFileAreItsThreePages) {
  copies = 3;
  EXPECT_EQ(PrintReportCopies(nullptr, {}, Report()), 3);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(calls, 3);
  ASSERT_TRUE(Printed());
  const QStringList pages = Pages();
  ASSERT_EQ(pages.size(), 3) << pages.join("|").toStdString();
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(pages[k].contains(QString("copy %1").arg(k + 1))) << k;
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(PrintDriverTest, OneCopyToAFileIsOnePage) {
  EXPECT_EQ(PrintReportCopies(nullptr, {}, Report()), 1);
  EXPECT_EQ(Pages().size(), 1);
}

TEST_F(PrintDriverTest, CancelPrintsNothingAndSaysNothing) {
  cancel = true;
  EXPECT_EQ(PrintReportCopies(nullptr, {}, Report()), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Printed());
  EXPECT_TRUE(messages.entries().empty());
}

// A failure used to end the printing silently, with the half page sent.
// Printed to a file, the copies are one document: it goes nowhere with them.
TEST_F(PrintDriverTest, FailureInCopyTwoIsToldAndEndsThePrinting) {
  copies = 3;
  EXPECT_EQ(PrintReportCopies(nullptr, {}, Report(2)), 0);
  EXPECT_EQ(calls, 2) << "no third copy";
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_TRUE(messages.entries()[0].text.contains("The report failed"));
  EXPECT_FALSE(Printed()) << "the unfinished file goes nowhere";
}

// The dialog offers printing to a file (how a PDF is made without a printer)
// and no selection.
TEST(PrintDialog, OffersPrintingToAFileAndNoSelection) {
  platform_test::EnsureApp();
  QPrinter printer;
  QPrintDialog dialog(&printer);
  SetPrintDialogOptions(dialog);
  EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
}

// The header's numeric date: the locale's order, the month as a number, the
// year in two digits.
TEST(PrintDialog, NumericDateFormatKeepsTheLocalesOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"d MMM yyyy", "d/MM/yy"},           // the C locale's short form
      {"dddd, d MMMM yyyy", "d/MM/yy"},    // a weekday is left out
      {"d MMM yyyy, dddd", "d/MM/yy"},
      {"dd.MM.yyyy", "dd.MM.yy"},
      {"M/d/yy", "M/d/yy"},                // numeric already
      {"yyyy-MM-dd", "yy-MM-dd"},
      {"yyyy. MM. dd.", "yy. MM. dd."},
      {"d.MM.yy 'г'.", "d.MM.yy 'г'."},    // a quoted text stays
  };
  for (const auto& [format, numeric] : cases) {
    EXPECT_EQ(NumericDateFormat(QString::fromUtf8(format)), QString::fromUtf8(numeric)) << format;
  }
}

}  // namespace
}  // namespace shell
