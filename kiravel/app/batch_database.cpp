#include "kiravel/app/batch_database.h"
namespace kiravel {
void DummyBatchFiles(PanelState&, BatchDatabase&) {}
}  // namespace kiravel
