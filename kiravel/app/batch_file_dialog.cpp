/*
 * Asks for a batch file name, either through a replaceable hook or through a Qt open dialog, and
 * raises DialogCancelled when no name comes back. The hook is one function-local static that
 * SetBatchOpenDialogHook swaps.
 */
#include "kiravel/app/batch_file_dialog.h"

#include <QFileDialog>
#include <QStringList>
#include <utility>

#include "platform/run_error.h"

namespace kiravel {
namespace {

BatchOpenDialogHook& Hook() {
  static BatchOpenDialogHook hook;
  return hook;
}

}  // namespace

BatchOpenDialogHook SetBatchOpenDialogHook(BatchOpenDialogHook hook) {
  // Hands back the hook it replaces, so a caller can restore it afterwards.
  return std::exchange(Hook(), std::move(hook));
}

QString ShowBatchOpenDialog(QWidget* owner, const BatchOpenDialogRequest& request) {
  QString chosen;
  if (Hook()) {
    chosen = Hook()(request);
  } else {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name that does not exist is accepted
    dialog.setDirectory(request.initialDir);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().constFirst();
    }
  }
  // An empty name from the hook counts as a cancel too, as does a dialog that closed without a
  // selection.
  if (chosen.isEmpty()) throw platform::RunError(platform::ErrorCode::DialogCancelled);
  return chosen;
}

}  // namespace kiravel
