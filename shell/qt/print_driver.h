#pragma once
// The print driver of the check programs: the printer dialog, then the
// program's report once per copy, every copy a print job of its own. A
// cancelled dialog prints nothing and says nothing; a report or printer that
// fails abandons the unfinished copy, prints no later one and is told.
// Tests install a hook that answers the dialog (and may point the printer at
// a PDF file) instead of the modal dialog.

#include <QRectF>
#include <functional>

#include "shell/report_time.h"

class QPrinter;
class QWidget;

namespace platform {
class PainterCanvas;
}

namespace shell {

// The page the report draws on: its canvas draws on the printer's page, whose
// printable area the scale maps (area in device pixels); paper size in twips.
struct ReportPage {
  platform::PainterCanvas& canvas;
  QPrinter& printer;
  QRectF area;
  double paperWidthTwips = 0;
  double paperHeightTwips = 0;
};

using ReportRoutine = std::function<void(ReportPage& page)>;

// Answers the printer dialog: sets up the printer (copies, output file) and
// returns false for a cancel.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

// The clock's date (the system's short date format) and time for a report header.
ReportTime CurrentReportTime();

// PrintReportCopies: returns the number of copies printed.
int PrintReportCopies(QWidget* owner, const ReportRoutine& report);

}  // namespace shell
