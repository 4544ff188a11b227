#include "shell/qt/print_driver.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/run_error.h"
#include "shell/qt/case_names.h"

namespace shell {
namespace {

PrintDialogHook& Hook() {
  static PrintDialogHook hook;
  return hook;
}

bool AskPrinter(QWidget* owner, QPrinter& printer) {
  if (Hook()) return Hook()(printer);
  QPrintDialog dialog(&printer, owner);
  SetPrintDialogOptions(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// One copy of the report on the painter's current page.
void DrawCopy(QPainter& painter, QPrinter& printer, const ReportRoutine& report) {
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
      -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
  const QSizeF printable = printer.pageLayout().paintRect(QPageLayout::Point).size();
  const QSizeF sheet = printer.pageLayout().fullRect(QPageLayout::Point).size();
  platform::PainterCanvas canvas;
  canvas.SetPainter(&painter, area);
  canvas.SetPaperSize(sheet.width() * 20, sheet.height() * 20);
  ReportPage page{canvas, printer, area, printable.width() * 20, printable.height() * 20};
  report(page);
}

// One print job of pages copies, each on a page of its own; a failure
// abandons the whole job and passes on.
void PrintJob(QPrinter& printer, const ReportRoutine& report, int pages) {
  QPainter painter;
  if (!painter.begin(&printer)) throw platform::RunError(platform::ErrorCode::DeviceIOError, "The printer cannot be opened");
  try {
    for (int page = 1; page <= pages; ++page) {
      if (page > 1 && !printer.newPage()) throw platform::RunError(platform::ErrorCode::DeviceIOError, "The printer failed");
      DrawCopy(painter, printer, report);
    }
  } catch (...) {
    // The unfinished job goes nowhere: a printer drops it; a file is removed.
    const QString file = printer.outputFileName();
    if (!printer.abort()) {
      painter.end();
      if (!file.isEmpty()) QFile::remove(file);
    }
    throw;
  }
  if (!painter.end()) throw platform::RunError(platform::ErrorCode::DeviceIOError, "The printer failed");
}

}  // namespace

void SetPrintDialogOptions(QPrintDialog& dialog) {
  // Printing to a file is how a PDF is made where there is no printer; the
  // report is one page, so there is no selection to print.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
}

QString NumericDateFormat(const QString& shortFormat) {
  QString numeric;
  QString separator;  // what stands between two fields
  bool dropSeparator = false;  // after a weekday, which is left out
  for (qsizetype i = 0; i < shortFormat.size();) {
    const QChar ch = shortFormat[i];
    if (ch == '\'') {  // a quoted text stays as it is
      const qsizetype end = shortFormat.indexOf('\'', i + 1);
      separator += shortFormat.mid(i, end < 0 ? -1 : end - i + 1);
      i = end < 0 ? shortFormat.size() : end + 1;
      continue;
    }
    if (ch != 'd' && ch != 'M' && ch != 'y') {
      separator += ch;
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < shortFormat.size() && shortFormat[i + run] == ch) ++run;
    i += run;
    if (ch == 'd' && run > 2) {  // the weekday's name
      dropSeparator = true;
      separator.clear();
      continue;
    }
    if (!numeric.isEmpty() && !dropSeparator) numeric += separator.trimmed().isEmpty() ? QString("/") : separator;
    separator.clear();
    dropSeparator = false;
    if (ch == 'd') numeric += QString(run, 'd');
    if (ch == 'M') numeric += run > 2 ? QString("MM") : QString(run, 'M');
    if (ch == 'y') numeric += "yy";
  }
  if (!dropSeparator && !separator.trimmed().isEmpty()) numeric += separator;
  return numeric;
}

ReportTime CurrentReportTime() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  ReportTime time{platform::ToCp1252(locale.toString(now.date(), QLocale::ShortFormat)), now.time().hour(),
                  now.time().minute()};
  const QString numeric = NumericDateFormat(locale.dateFormat(QLocale::ShortFormat));
  if (numeric != locale.dateFormat(QLocale::ShortFormat)) {
    time.numericDate = platform::ToCp1252(locale.toString(now.date(), numeric));
  }
  return time;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

int PrintReportCopies(QWidget* owner, const QStringList& caseNames, const ReportRoutine& report) {
  QPrinter printer(QPrinter::HighResolution);
  if (!AskPrinter(owner, printer)) return 0;
  TellLettersLost(owner, caseNames, NamesGoTo::Page);
  const int copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  printer.setCopyCount(1);
  int printed = 0;
  try {
    if (!printer.outputFileName().isEmpty()) {
      // A file is one document: a job for each copy would write each over the
      // one before, so the copies are its pages.
      PrintJob(printer, report, copies);
      printed = copies;
    } else {
      for (int copy = 1; copy <= copies; ++copy) {
        PrintJob(printer, report, 1);
        ++printed;
      }
    }
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(owner, e);
  }
  return printed;
}

}  // namespace shell
