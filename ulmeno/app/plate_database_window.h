#pragma once
// The plate program's database window: the shared window with this program's
// texts and batch procedures.

#include <QWidget>

#include "shell/qt/database_window.h"
#include "ulmeno/engine/plate_database.h"

namespace ulmeno {

// The Database menu's command: the window is shown modeless over its owner
// (created afresh after it was closed).
shell::DatabaseWindow* ShowPlateDatabaseWindow(PlateState& s, BatchDatabase& db, QWidget* owner);

}  // namespace ulmeno
