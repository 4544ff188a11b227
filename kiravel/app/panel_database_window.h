#pragma once
// The panel program's database window: the shared window with the panel's
// texts and batch procedures.

#include <QWidget>

#include "kiravel/app/batch_database.h"
#include "shell/qt/database_window.h"

namespace kiravel {

using shell::DatabaseWindow;

// The Database menu's command: dbSelected := 0, then the window is shown
// modeless over its owner (created afresh after it was closed).
DatabaseWindow* ShowDatabaseWindow(PanelState& s, BatchDatabase& db, QWidget* owner);

}  // namespace kiravel
