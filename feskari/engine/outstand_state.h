#pragma once
// The process-wide records of the second plate program (the outstand: a plate
// field with one supported edge A and one free edge B), gathered in one state
// object that the main window owns. Engine procedures take it by reference.
//
// Widths: "Single" members are float, "Integer" members int16_t, "Long"
// int32_t. SigxA (sigx1) is a number the original kept in a variant: the
// field stores a single, New a whole number and a file a real that is read as
// a single everywhere else, so it is held as a float.

#include <cstdint>
#include <string>

#include "section/material_table.h"
#include "shell/calculation_outcome.h"
#include "shell/result_text.h"

namespace feskari {

class OutstandView;

using section::FykMaterialTable;
using shell::ResultLine;

// The plate the user enters; every member but `a` is saved in the .fesk file.
// Stresses in MPa (compression negative), lengths in mm.
struct OutstandCase {
  std::string proj, ident;
  int16_t fykMatIndex = 0;  // row of the material list; matLast = fy typed
  int16_t fyk = 0;          // yield stress fy
  int32_t e = 0;            // Young's modulus E
  float gm = 0;             // material factor gamma M
  float uf = 0;             // allowable usage factor
  float a = 0;              // plate length of the figure (2 s once drawn)
  float b = 0;              // plate width s
  float t = 0;              // plate thickness
  float sigx1 = 0;          // SigxA at the supported edge A
  float sigx2 = 0;          // SigxB at the free edge B
};

// Program state that no file saves.
struct RunState {
  uint32_t brandColour = 0;  // 0xRRGGBB
  int16_t fr1Width = 0, fr1Height = 0, fr2Width = 0, fr3Width = 0, fr2Height = 0, fr3Height = 0;
  int16_t decimalProbe = 0;  // 0 when the locale writes 1.1 as "1.1"
  std::string appPath;       // program folder, without a trailing separator
  std::string lastDir;       // folder offered by the file dialogs
  std::string currentFile;   // "New File" while the case has no file
  int16_t reportLineWidth = 0;
  int16_t printFontSize = 0;
  float bucklingCheck = 0;   // the check box; every result panel sets 1
  // Whether OutstandResults hold the results of the case: a failed check
  // leaves none ("Output" and the report show its failure).
  shell::CalculationOutcome lastCalculation;
  // The printed report's running row, figure frame left edge and figure
  // origin (millimetres above the paper's printable bottom edge).
  float reportRow = 0;
  int16_t reportFigureLeft = 0;
  int16_t figureBase = 0;
};

// Everything CheckOutstandPlate computes. Members a check does not reach keep
// the values of the previous check (case 5 writes only the line, the case,
// Sigx and epsilon).
struct OutstandResults {
  ResultLine ufLine;
  int16_t stressCase = 0;  // 1..4 which edge is the more compressed; 5 none
  float Sigx = 0;
  float epsilon = 0;
  float lamdap = 0;
  float rho = 0;
  float SigxRd = 0;
  float UFbuck = 0;
  float beff = 0;
  float bc = 0;
  float ineffFrom = 0;  // ineffective strip, measured from edge A
  float ineffTo = 0;
};

struct OutstandState {
  OutstandCase plate;
  RunState run;
  OutstandResults results;
  FykMaterialTable materials;

  // What the calculation shows; never null (a silent view by default).
  OutstandView* view;

  OutstandState();
};

}  // namespace feskari
