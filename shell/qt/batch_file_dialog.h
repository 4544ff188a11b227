#pragma once
// The file-open dialog of the database window: the platform's open dialog with
// one filter entry, and a hook of its own through which tests answer it
// without a modal window (the platform's file-dialog hook answers it too).

#include <QString>
#include <functional>

class QWidget;

namespace shell {

struct BatchOpenDialogRequest {
  QString initialDir;     // folder the dialog starts in
  QString fileName;       // name shown at first ("*.kirvi")
  QString defaultSuffix;  // added to a typed name without one ("kirvi")
  QString filter;         // pattern of the listed files ("*.kirvi")
};

// Shows the open dialog and returns the chosen path; the chosen file need not
// exist. A cancelled dialog raises platform::RunError DialogCancelled.
QString ShowBatchOpenDialog(QWidget* owner, const BatchOpenDialogRequest& request);

// While a hook is installed it answers instead of the dialog (before the
// platform's hook): a path, or an empty text for a cancel. Returns the hook
// installed before.
using BatchOpenDialogHook = std::function<QString(const BatchOpenDialogRequest&)>;
BatchOpenDialogHook SetBatchOpenDialogHook(BatchOpenDialogHook hook);

}  // namespace shell
