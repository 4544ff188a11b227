#pragma once
// The outstand program's input file (.fesk: 12 lines, CR LF, version 220) and
// the imports of the two older plate programs' files (.tova, .bres). Failures
// raise platform::RunError and pass to the file commands, which report them: a
// missing file FileNotFound, a file that ends early InputPastEndOfFile, an item
// that is no number TypeMismatch, one that does not fit its member Overflow, a
// negative material row IndexOutOfRange (shell::MaterialRowOutOfRange, which
// names the row). The case changes only when the whole file has been read; the
// file is closed in every case.

#include <string>

#include "feskari/engine/outstand_state.h"

namespace feskari {

// Writes the case to path. A path ending in ".tova" (else ".bres") ends in
// ".fesk" instead, and the changed path is handed back. The file is replaced
// only when written in full; currentFile and the caption are set only then.
void SaveOutstandFile(OutstandState& s, std::string& path);

// Reads a .fesk file into the case, then sets currentFile and the caption.
// The plate length `a` stays as it was.
void ReadOutstandFile(OutstandState& s, const std::string& path);

// Read the older files into the case; currentFile and the caption stay (the
// Open command sets them). Both carry one stress: SigxB becomes SigxA. A Tovalk
// file has no material factor (gm becomes 1.0) but the plate length, a Bresim
// file no allowable usage factor (uf becomes 1.0).
void ImportTovalkFile(OutstandState& s, const std::string& path);
void ImportBresimFile(OutstandState& s, const std::string& path);

}  // namespace feskari
