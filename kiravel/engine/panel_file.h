#pragma once
// The panel program's own input file (.kirv, one value per line, version 220,
// older versions still read) and the imports of the two older panel programs'
// files (.huxt, .zemli). Failures raise platform::RunError and pass to the
// file commands, which report them; the file is closed in every case.

#include <string>

#include "kiravel/engine/panel_state.h"

namespace kiravel {

// Writes the case to path; an older extension in the path (".huxt", else
// ".zemli") is replaced by ".kirv" and the changed path handed back. Sets
// currentFile and the caption.
void SavePanelFile(PanelState& s, std::string& path);

// Reads a .kirv file of any version into the case; sets currentFile, the
// caption, the table rows and checkMode.
void ReadPanelFile(PanelState& s, const std::string& path);

// Read the older programs' files into the case.
void ImportHuxtaneFile(PanelState& s, const std::string& path);
void ImportZemliFile(PanelState& s, const std::string& path);

}  // namespace kiravel
