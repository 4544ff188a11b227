#pragma once
// How the launcher starts a check program: by the full path of its file in
// the launcher's own folder, where the suite is installed, never by a bare
// name that the search path would resolve, so that only the suite's own file
// can run, whatever the current directory (a desktop's menu starts the
// launcher in the user's home). The window starts programs through a
// ProgramStarter, which tests replace.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace launcher {

// Starts the program file at path as a process of its own, with no arguments,
// without waiting for it; its process id, or 0 when it could not be started
// (missing, not executable).
using ProgramStarter = std::function<qint64(const QString& path)>;

// The ProgramStarter of the program: a detached process that runs on after the
// launcher ends.
qint64 StartDetached(const QString& path);

// The launcher's own folder: the folder of its executable.
QString LauncherFolder();

// The full path of an executable in folder.
QString ProgramPath(const QString& folder, const QString& executable);

}  // namespace launcher
