// The outstand program's steps of the shared File and Help commands: New,
// the readers of the Open dialog's entries (with the imports of the older
// files), the writer, Save and Print.

#include <exception>
#include <string>

#include "feskari/app/main_window.h"
#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_file.h"
#include "feskari/report/outstand_report.h"
#include "platform/qt/painter_canvas.h"
#include "shell/qt/print_driver.h"
#include "shell/qt/program_window.h"

namespace feskari {
namespace {

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { FeskariEntry = 1, TovalkEntry = 2, BresimEntry = 3 };

}  // namespace

void feskari::NewCase() { NewOutstandFileDefaults(state_); }

void feskari::ReadCase(int filterEntry, const std::string& fileSystemPath) {
  switch (filterEntry) {
    case TovalkEntry: ImportTovalkFile(state_, fileSystemPath); break;
    case BresimEntry: ImportBresimFile(state_, fileSystemPath); break;
    default: ReadOutstandFile(state_, fileSystemPath); break;
  }
}

void feskari::WriteCase(std::string& fileSystemPath) { SaveOutstandFile(state_, fileSystemPath); }

void feskari::FileSave() {
  TakeNames();
  if (state_.run.currentFile != shell::kNewFile) {
    SaveCase(state_.run.currentFile);
    return;
  }
  // A case without a file: the dialog opens where it chooses.
  SaveAsFrom(std::string());
}


void feskari::PrintReport(shell::ReportPage& page) {
  PrintOutstandReport(state_, page.canvas, page.printableWidthTwips, page.printableHeightTwips,
                      shell::CurrentReportTime());
}

}  // namespace feskari
