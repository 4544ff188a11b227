#pragma once
// The girder program's database window: the shared window with this
// program's texts and batch procedures.

#include <QWidget>

#include "shell/qt/database_window.h"
#include "solvane/app/girder_batch.h"

namespace solvane {

// The Database menu's command: dbSelected := 0 and the window is shown
// modeless over its owner (created afresh after it was closed).
shell::DatabaseWindow* ShowGirderDatabaseWindow(GirderState& s, GirderBatchDatabase& db, QWidget* owner);

}  // namespace solvane
