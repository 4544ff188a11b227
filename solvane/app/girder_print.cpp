/*
 * Prints the girder report through the suite's print driver, with each page drawn by
 * PrintGirderReport from the shared state.
 */
#include "solvane/app/girder_print.h"

#include "platform/qt/painter_canvas.h"
#include "shell/qt/print_driver.h"
#include "solvane/report/girder_report.h"

namespace solvane {

int PrintGirderReportCopies(QWidget* owner, const QStringList& caseNames, GirderState& s) {
  return shell::PrintReportCopies(owner, caseNames, [&s](shell::ReportPage& page) {
    PrintGirderReport(s, page.canvas, page.printableWidthTwips, page.printableHeightTwips, shell::CurrentReportTime());
  });
}

int PrintGirderReportOfKind(QWidget* owner, const QStringList& caseNames, GirderState& s, int16_t reportKind) {
  // The kind is stored in the run state rather than passed, so it stays set after this print
  // returns.
  s.run.reportKind = reportKind;
  return PrintGirderReportCopies(owner, caseNames, s);
}

}  // namespace solvane
