#pragma once
// The girder input file (.solv, one value per line, version 221; every older
// version still reads) and the imports of the two older girder programs'
// files (.wndl, .pakro). Failures raise platform::RunError to the file
// commands, which report them; the file is closed in every case.

#include <string>

#include "solvane/engine/girder_state.h"

namespace solvane {

// Why no case file can hold the case (a girder or stiffener that no table or
// code gives, GirderCase::girderNotFound, stiffenerNotFound; cells of its
// batch row that no control shows, heldCells); empty when one can.
std::string CaseFileCannotHoldText(const GirderCase& c);

// Writes the case to path through a temporary file (a failed write leaves the
// old file whole); a case that no file can hold raises a
// platform::NamedCause with CaseFileCannotHoldText and writes nothing. A ".wndl" or else ".pakro" at the end of the path is
// replaced by ".solv"; the path written is handed back in path, also when the
// write then fails. currentFile changes only after the write succeeded.
void SaveGirderFile(GirderState& s, std::string& path);

// Reads a .solv file of any version from 1 to 221 into the case, finds the
// table rows again from the saved dimensions and sets checkMode 0 and
// currentFile. The case changes only when the whole file was read and every
// index in it checked: a missing file raises FileNotFound, a value that is no
// number TypeMismatch, one that does not fit Overflow, a short file
// InputPastEndOfFile, an index out of range IndexOutOfRange; each names its
// line and value. A case that reads but cannot be calculated (a web of 0) is
// read: its calculation shows the failure.
void ReadGirderFile(GirderState& s, const std::string& path);

// The imports, with the failures of ReadGirderFile; each sets currentFile
// only after success. The Pakro import also gives the chosen built-up types
// the file's dimensions.
void ImportWendilFile(GirderState& s, const std::string& path);
void ImportPakroFile(GirderState& s, const std::string& path);

}  // namespace solvane
