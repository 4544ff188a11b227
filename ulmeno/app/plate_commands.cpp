// The plate program's steps of the shared File and Help commands: New, the
// readers of the Open dialog's entries (with the imports of the older files),
// the writer, Save and Print; and the batch database window.

#include <exception>
#include <string>

#include "platform/qt/painter_canvas.h"
#include "shell/qt/print_driver.h"
#include "shell/qt/program_window.h"
#include "ulmeno/app/main_window.h"
#include "ulmeno/app/plate_database_window.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_file.h"
#include "ulmeno/report/plate_report.h"

namespace ulmeno {
namespace {

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { UlmenoEntry = 1, RavostEntry = 2, JundraEntry = 3 };

}  // namespace

void ulmeno::NewCase() { NewPlateFileDefaults(state_); }

void ulmeno::ReadCase(int filterEntry, const std::string& fileSystemPath) {
  switch (filterEntry) {
    case RavostEntry: ImportRavostFile(state_, fileSystemPath); break;
    case JundraEntry: ImportJundraFile(state_, fileSystemPath); break;
    default: ReadPlateFile(state_, fileSystemPath); break;
  }
}

void ulmeno::WriteCase(std::string& fileSystemPath) { SavePlateFile(state_, fileSystemPath); }

std::string ulmeno::WhyNoFileHoldsTheCase() const { return PlateCaseFileCannotHold(state_.plate); }

void ulmeno::FileSave() {
  TakeNames();
  if (RefusedAsNoFileHoldsIt()) return;
  // A batch row is never written over the file it did not come from unasked.
  if (state_.run.currentFile != shell::kNewFile && !state_.run.caseFromBatch) {
    SaveCase(state_.run.currentFile);
    return;
  }
  FileSaveAs();
}


void ulmeno::OpenDatabase() {
  ShowPlateDatabaseWindow(state_, batch_, this, [this](const std::exception& e) { ShowCalcError(e); });
}

void ulmeno::PrintReport(shell::ReportPage& page) {
  PrintPlateReport(state_, page.canvas, page.printableWidthTwips, page.printableHeightTwips,
                   shell::CurrentReportTime());
}

}  // namespace ulmeno
