#pragma once
// The programs' open and save dialogs: a filter list whose chosen entry the
// caller reads back, a default extension, a starting folder, a starting name
// and an optional overwrite prompt. The chosen file need not exist. A cancel
// raises platform::RunError DialogCancelled, so that a command's error trap
// tells it from an acceptance. Tests install a hook that answers instead of
// the modal dialog.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

enum class FileDialogMode { Open, Save };

// One entry of the filter list: the name the list shows and the pattern of the
// files it lists ("Kiravel" and "*.kirv").
struct FileFilterEntry {
  QString name;
  QString pattern;
};

struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::Open;
  QString initialDir;     // folder the dialog starts in; empty: the dialog's choice
  QString fileName;       // name shown at first ("*.kirv")
  QString defaultSuffix;  // added to a typed name without an extension ("kirv")
  std::vector<FileFilterEntry> filters;
  int filterIndex = 1;    // entry selected at first, counted from 1
  bool overwritePrompt = false;  // save: ask before an existing file is replaced
};

struct FileDialogResult {
  QString path;         // the chosen file; empty for a cancel (hooks only)
  int filterIndex = 1;  // the entry selected when the dialog was closed, from 1
};

// Shows the dialog, modal to owner, and returns the choice. A cancel raises
// RunError DialogCancelled.
FileDialogResult ShowFileDialog(QWidget* owner, const FileDialogRequest& request);

// While a hook is installed it answers every request instead of the dialog; a
// result with an empty path is a cancel. Returns the hook installed before (an
// empty hook removes it).
using FileDialogHook = std::function<FileDialogResult(const FileDialogRequest&)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

}  // namespace platform
