#pragma once
// The panel program's own input file (.kirv, one value per line, version 220,
// older versions still read) and the imports of the two older panel programs'
// files (.huxt, .zemli). Failures raise platform::RunError and pass to the
// file commands, which report them; the file is closed in every case.

#include <string>

#include "kiravel/engine/panel_state.h"

namespace kiravel {

// Writes the case to path; an older extension in the path (".huxt", else
// ".zemli") is replaced by ".kirv" and the changed path handed back (also when
// the write then fails, so that the caller can name the file). The file is
// replaced only when written in full; currentFile and the caption are set only
// then. Missing folder: FileNotFound; write-protected target or failed write:
// DeviceIOError.
void SavePanelFile(PanelState& s, std::string& path);

// Why no case file can hold the case (a stiffener that no table or code
// gives, cells of its batch row that no control shows, a typed buckling
// length that awaits its recommended value), for the box that the save shows
// instead; empty when one can.
// SavePanelFile refuses such a case with this text (InvalidCall) before it
// writes anything.
std::string CaseFileCannotHoldText(const PanelCase& c);

// Reads a .kirv file of any version into the case; sets currentFile, the
// caption, the table rows and checkMode. The case changes only when the whole
// file has been read: a missing file raises FileNotFound, a value that is no
// number TypeMismatch, one that does not fit its member Overflow, a file that
// ends early InputPastEndOfFile, a material row, profile type, table row or
// support condition outside its range IndexOutOfRange; each names its line
// and value. A case that reads but cannot be calculated (a built-up web of 0)
// is read: its calculation shows the failure.
void ReadPanelFile(PanelState& s, const std::string& path);

// Read the older programs' files into the case, with the failures of
// ReadPanelFile. The Zemli import also sets currentFile and the caption.
void ImportHuxtaneFile(PanelState& s, const std::string& path);
void ImportZemliFile(PanelState& s, const std::string& path);

}  // namespace kiravel
