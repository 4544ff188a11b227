#pragma once
// The print driver of the check programs: the printer dialog, then the
// program's report once per copy, every copy a print job of its own; printed
// to a file, the copies are the pages of that one file. A cancelled dialog
// prints nothing and says nothing; a report or printer that fails abandons
// the unfinished copy (a file, the whole file), prints no later one and is
// told.
// Tests install a hook that answers the dialog (and may point the printer at
// a PDF file) instead of the modal dialog.

#include <QRectF>
#include <QStringList>
#include <functional>

#include "shell/report_time.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace platform {
class PainterCanvas;
}

namespace shell {

// The page the report draws on: its canvas draws on the printer's page, whose
// printable area the scale maps (area in device pixels), and knows the paper;
// the printable area in twips.
struct ReportPage {
  platform::PainterCanvas& canvas;
  QPrinter& printer;
  QRectF area;
  double printableWidthTwips = 0;
  double printableHeightTwips = 0;
};

using ReportRoutine = std::function<void(ReportPage& page)>;

// Answers the printer dialog: sets up the printer (copies, output file) and
// returns false for a cancel.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

// The printer dialog's choices: printing to a file (a PDF) offered, no
// selection to print; copies and the page range as the dialog has them.
void SetPrintDialogOptions(QPrintDialog& dialog);

// A date format of the same order with the month as a number and the year in
// two digits: "d MMM yyyy" gives "d/MM/yy" (fields that only blanks part are
// parted by "/"), "dddd, d MMMM yyyy" gives "d/MM/yy", "dd.MM.yyyy" "dd.MM.yy".
QString NumericDateFormat(const QString& shortFormat);

// The clock's date (the system's short date format, and its numeric form
// where that differs) and time for a report header.
ReportTime CurrentReportTime();

// PrintReportCopies: returns the number of copies printed. caseNames are the
// project and the identification as the window's boxes show them: once the
// dialog is answered, one box names the letters of them that the page prints
// as "?" (TellLettersLost).
int PrintReportCopies(QWidget* owner, const QStringList& caseNames, const ReportRoutine& report);

}  // namespace shell
