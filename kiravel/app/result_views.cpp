#include "kiravel/app/result_views.h"

namespace kiravel {

void ListBucklingResults(const PanelState&, ResultListHost&) {}
void ListScantlingResults(const PanelState&, ResultListHost&) {}
void ListAllResults(const PanelState&, ResultListHost&) {}

}  // namespace kiravel
