#pragma once
// Handing a link or a file to the desktop (the default browser, mail program
// or PDF viewer), with the programs' messages when that fails. Tests install
// a hook in place of the desktop.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace shell {

// The desktop's answer: true when it started something for the link.
using ShellOpenHook = std::function<bool(const QUrl& url)>;
// Installs a hook (an empty one restores the desktop); returns the one before.
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);

// Asks the desktop to open url; false when it refuses or fails.
bool ShellOpenUrl(const QUrl& url);

// Opens a link; a refusal shows " There was an error when trying to open a
// default browser " with the exclamation icon.
void OpenLink(QWidget* owner, const QUrl& url);

// True when path is a file; else shows "can't find file - " and the path.
bool FindProgramFile(QWidget* owner, const QString& path);

// Opens a PDF manual of the program folder: a missing file shows "can't find
// file - " and its path; a refusal (no program for PDF files on the desktop)
// " There was an error when trying to open a program for PDF files " and, on
// a line of its own, the path, with the exclamation icon.
void OpenManual(QWidget* owner, const QString& path);

}  // namespace shell
