#include "shell/qt/print_driver.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>
#include <utility>

#include "platform/qt/message_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/run_error.h"

namespace shell {
namespace {

PrintDialogHook& Hook() {
  static PrintDialogHook hook;
  return hook;
}

bool AskPrinter(QWidget* owner, QPrinter& printer) {
  if (Hook()) return Hook()(printer);
  QPrintDialog dialog(&printer, owner);
  // No print-to-file box, no selection.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog.exec() == QDialog::Accepted;
}

// One copy as a print job of its own; a failure abandons it and passes on.
void PrintCopy(QPrinter& printer, const ReportRoutine& report) {
  QPainter painter;
  if (!painter.begin(&printer)) throw platform::RunError(platform::ErrorCode::DeviceIOError, "The printer cannot be opened");
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
      -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
  const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Point).size();
  platform::PainterCanvas canvas;
  canvas.SetPainter(&painter, area);
  ReportPage page{canvas, printer, area, paper.width() * 20, paper.height() * 20};
  try {
    report(page);
  } catch (...) {
    // The unfinished copy goes nowhere: a printer drops the job; a file is removed.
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

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

int PrintReportCopies(QWidget* owner, const ReportRoutine& report) {
  QPrinter printer(QPrinter::HighResolution);
  if (!AskPrinter(owner, printer)) return 0;
  const int copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  printer.setCopyCount(1);
  int printed = 0;
  try {
    for (int copy = 1; copy <= copies; ++copy) {
      PrintCopy(printer, report);
      ++printed;
    }
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(owner, e);
  }
  return printed;
}

}  // namespace shell
