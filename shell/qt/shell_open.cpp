/*
 * Hands links and manual files to the desktop through ShellOpenUrl, which asks the installed hook
 * instead of QDesktopServices, and turns a refusal or a missing file into a message box.
 */
#include "shell/qt/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <utility>

#include "platform/qt/message_box.h"

namespace shell {
namespace {

ShellOpenHook& Hook() {
  // A function-local static: the hook is empty until SetShellOpenHook fills it.
  static ShellOpenHook hook;
  return hook;
}

}  // namespace

ShellOpenHook SetShellOpenHook(ShellOpenHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool ShellOpenUrl(const QUrl& url) {
  if (Hook()) return Hook()(url);
  return QDesktopServices::openUrl(url);
}

void OpenLink(QWidget* owner, const QUrl& url) {
  if (!ShellOpenUrl(url)) {
    platform::ShowMessage(owner, " There was an error when trying to open a default browser ",
                          platform::MessageStyle::Exclamation);
  }
}

bool FindProgramFile(QWidget* owner, const QString& path) {
  // isFile is false for a folder as well as for a missing path, so both get the message.
  if (QFileInfo(path).isFile()) return true;
  platform::ShowMessage(owner, "can't find file - " + path, platform::MessageStyle::Exclamation);
  return false;
}

void OpenManual(QWidget* owner, const QString& path) {
  if (!FindProgramFile(owner, path)) return;
  // What is missing here is a program for PDF files, not a browser.
  if (!ShellOpenUrl(QUrl::fromLocalFile(path))) {
    platform::ShowMessage(owner, " There was an error when trying to open a program for PDF files \n" + path,
                          platform::MessageStyle::Exclamation);
  }
}

}  // namespace shell
