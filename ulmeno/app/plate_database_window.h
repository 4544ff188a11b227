#pragma once
// The plate program's database window: the shared window with this program's
// texts and batch procedures.

#include <QWidget>
#include <exception>
#include <functional>

#include "shell/qt/database_window.h"
#include "ulmeno/engine/plate_database.h"

namespace ulmeno {

// The Database menu's command: the window is shown modeless over its owner
// (created afresh after it was closed). A row whose check fails is handed to
// calcFailed, when given, and the window goes on.
shell::DatabaseWindow* ShowPlateDatabaseWindow(PlateState& s, BatchDatabase& db, QWidget* owner,
                                               std::function<void(const std::exception&)> calcFailed = {});

}  // namespace ulmeno
