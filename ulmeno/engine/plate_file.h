#pragma once
// The plate program's input file (.ulmo: 17 lines, CR LF, version 220) and the
// imports of the two older plate programs' files (.ravo, .jund). Failures raise
// platform::RunError and pass to the file commands, which report them: a
// missing file FileNotFound, a file that ends early InputPastEndOfFile, an item
// that is no number TypeMismatch, one that does not fit its member Overflow, a
// negative material row IndexOutOfRange (shell::MaterialRowOutOfRange, which
// names the row). The case changes only when the whole file has been read; the
// file is closed in every case.

#include <string>

#include "shell/case_file.h"
#include "ulmeno/engine/plate_state.h"

namespace ulmeno {

// Why no case file holds the case (SavePlateFile refuses it): the cells of
// its batch row that it holds, named as the window names their fields (fy,
// not the result file's column "Material"); empty while it holds none.
std::string PlateCaseFileCannotHold(const PlateCase& c);

// Writes the case to path. A path ending in ".ravo" (else ".jund") ends in
// ".ulmo" instead, and the changed path is handed back. The file is replaced
// only when written in full; currentFile and the caption are set only then.
void SavePlateFile(PlateState& s, std::string& path);

// Reads a .ulmo file into the case, then sets currentFile and the caption.
void ReadPlateFile(PlateState& s, const std::string& path);

// Read the older files into the case; currentFile and the caption stay (the
// Open command sets them). A Ravost file has no material factor (gm becomes
// 1.0), a Jundra file no allowable usage factor (uf becomes 1.0).
void ImportRavostFile(PlateState& s, const std::string& path);
void ImportJundraFile(PlateState& s, const std::string& path);

using shell::FormatFileReal;

}  // namespace ulmeno
