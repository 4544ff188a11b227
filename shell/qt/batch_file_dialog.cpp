/*
 * Answers an open request through the installed hook when there is one; otherwise the request goes
 * to the platform's general open dialog. The hook is a function-local static, so it exists on
 * first use. SetBatchOpenDialogHook swaps it and hands back the one before, so a test can restore
 * it.
 */
#include "shell/qt/batch_file_dialog.h"

#include <utility>

#include "platform/qt/file_dialog.h"
#include "platform/run_error.h"

namespace shell {
namespace {

BatchOpenDialogHook& Hook() {
  static BatchOpenDialogHook hook;
  return hook;
}

}  // namespace

BatchOpenDialogHook SetBatchOpenDialogHook(BatchOpenDialogHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

QString ShowBatchOpenDialog(QWidget* owner, const BatchOpenDialogRequest& request) {
  if (Hook()) {
    const QString chosen = Hook()(request);
    if (chosen.isEmpty()) throw platform::RunError(platform::ErrorCode::DialogCancelled);
    return chosen;
  }
  platform::FileDialogRequest general;
  general.mode = platform::FileDialogMode::Open;
  general.initialDir = request.initialDir;
  general.fileName = request.fileName;
  general.defaultSuffix = request.defaultSuffix;
  // The filter text is the entry's name and its pattern at once.
  general.filters = {{request.filter, request.filter}};
  return platform::ShowFileDialog(owner, general).path;
}

}  // namespace shell
