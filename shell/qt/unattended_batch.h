#pragma once
// A batch run that no one watches (the start-up batch, which a spreadsheet
// drives) or that runs many rows at once: it shows no box while it runs, and
// what it has to say comes in one box after it.

#include <QString>
#include <functional>
#include <string>

#include "platform/qt/message_box.h"

class QWidget;

namespace shell {

// While one lives no message box is shown. What a run, or the window's
// refresh with its last row, would show in boxes only repeats what the run
// has noted for the box after it.
class NoMessageBoxes {
 public:
  NoMessageBoxes();
  NoMessageBoxes(const NoMessageBoxes&) = delete;
  NoMessageBoxes& operator=(const NoMessageBoxes&) = delete;
  ~NoMessageBoxes();

 private:
  platform::MessageInterceptor previous_;
};

// Runs a program's start-up batch from its program folder: run writes the
// result file and hands back the notes of its rows (code page 1252). No box
// comes before the result file is written; afterwards at most one: "Error in
// databasefile" with where and why when run failed (plain), else the notes
// when there are any (exclamation). The box waits for the main window owner:
// it comes over the window when the window's first activation has shown it
// with the case the batch left (RunActivation), never over a window not yet
// shown or laid out. A program folder that the user cannot write (a suite
// installed for every user) is no spreadsheet's: nobody can have put a batch
// there for this user, and the start-up batch is skipped without a box.
void RunStartupBatch(QWidget* owner, const std::string& programFolder, const std::function<std::string()>& run);

// The main window's activation. The first one after RunStartupBatch belongs
// to the start: it recalculates the case the batch left, its last row, and
// what that would show in boxes the box after the run tells, so it shows
// none (a failed calculation stays listed in place of the results); then the
// box after the run comes, over the window. Every other activation runs as
// it is.
void RunActivation(QWidget* window, const std::function<void()>& activate);

}  // namespace shell
