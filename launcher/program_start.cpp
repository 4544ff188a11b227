/*
 * Backs the launcher's program start: the running executable's folder, an absolute path inside it,
 * and a detached start that reports 0 on failure.
 */
#include "launcher/program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

namespace launcher {

qint64 StartDetached(const QString& path) {
  qint64 pid = 0;
  if (!QProcess::startDetached(path, QStringList(), QString(), &pid)) return 0;
  return pid;
}

QString LauncherFolder() { return QCoreApplication::applicationDirPath(); }

QString ProgramPath(const QString& folder, const QString& executable) {
  return QDir(folder).absoluteFilePath(executable);
}

}  // namespace launcher
