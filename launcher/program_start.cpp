#include "launcher/program_start.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

namespace launcher {

qint64 StartDetached(const QString& path) {
  qint64 pid = 0;
  if (!QProcess::startDetached(path, QStringList(), QString(), &pid)) return 0;
  return pid;
}

QString PathInCurrentDirectory(const QString& executable) {
  return QDir::current().absoluteFilePath(executable);
}

}  // namespace launcher
