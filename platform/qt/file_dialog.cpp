#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "platform/qt/window_kit.h"
#include "platform/run_error.h"

namespace platform {
namespace {

FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}

// The list entry as the dialog shows it: the name, then the pattern in brackets.
QString NameFilter(const FileFilterEntry& entry) { return entry.name + " (" + entry.pattern + ")"; }

// A name that holds a wildcard ("*.ulmo", the name the dialog starts with) is
// a pattern, as in every file dialog: Enter or Open shows the files of the
// folder that it matches (several apart by ";") and chooses none.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name != nullptr ? name->text().trimmed() : QString();
    if (!typed.contains(u'*') && !typed.contains(u'?')) {
      QFileDialog::accept();
      return;
    }
    // A folder before the pattern is gone to first.
    const qsizetype slash = typed.lastIndexOf(u'/');
    const QString pattern = typed.mid(slash + 1);
    if (slash >= 0) {
      const QString folder = typed.left(slash + 1);
      const QFileInfo place(QDir::isAbsolutePath(folder) ? folder : directory().filePath(folder));
      if (place.isDir()) setDirectory(place.absoluteFilePath());
    }
    if (auto* files = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")); files != nullptr) {
      files->setNameFilters(pattern.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts));
    }
    name->setText(pattern);
    name->selectAll();
  }
};

FileDialogResult RunDialog(QWidget* owner, const FileDialogRequest& request) {
  FileDialog dialog(owner);
  // Coming back from the dialog is no activation of the window below it.
  MarkAsMessageBox(&dialog);
  const bool save = request.mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // a typed name that does not exist is accepted
  if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.initialDir.isEmpty()) dialog.setDirectory(request.initialDir);

  QStringList filters;
  for (const FileFilterEntry& entry : request.filters) filters << NameFilter(entry);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The dialog tidies the blanks of the entries ("Huxtane  (*.huxt)" becomes
    // "Huxtane (*.huxt)"); the chosen entry is found in its own list.
    filters = dialog.nameFilters();
    const qsizetype first = request.filterIndex - 1;
    dialog.selectNameFilter(filters.at(first >= 0 && first < filters.size() ? first : 0));
  }
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.selectFile(request.fileName);

  FileDialogResult result;
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    result.path = dialog.selectedFiles().constFirst();
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    result.filterIndex = chosen >= 0 ? static_cast<int>(chosen) + 1 : request.filterIndex;
  }
  return result;
}

}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

FileDialogResult ShowFileDialog(QWidget* owner, const FileDialogRequest& request) {
  const FileDialogResult result = Hook() ? Hook()(request) : RunDialog(owner, request);
  if (result.path.isEmpty()) throw RunError(ErrorCode::DialogCancelled);
  return result;
}

}  // namespace platform
