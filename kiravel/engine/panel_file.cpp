#include "kiravel/engine/panel_file.h"

namespace kiravel {

void SavePanelFile(PanelState&, std::string&) {}
void ReadPanelFile(PanelState&, const std::string&) {}
void ImportHuxtaneFile(PanelState&, const std::string&) {}
void ImportZemliFile(PanelState&, const std::string&) {}

}  // namespace kiravel
