#pragma once
// The batch database of the panel program: a tab-separated .kirvi file of cases,
// checked row by row, with the results written to a .kirvo file.

#include <string>

#include "kiravel/engine/panel_state.h"

namespace kiravel {

struct BatchDatabase {
};

// The start-up batch: dummy.kirvi in lastDir is read, every data row checked and
// dummy.kirvo written. Raises on failure; the caller shows "Error in databasefile".
void DummyBatchFiles(PanelState& s, BatchDatabase& db);

}  // namespace kiravel
