#pragma once
// The process-wide records of the first plate program, gathered in one state
// object that the main window owns. Engine procedures take it by reference.
//
// Widths: "Single" members are float, "Integer" members int16_t, "Long"
// int32_t; "number" members are double. The two stresses held as variants
// (sigx1, sigy1) are floats: typed values and batch fields arrive as singles
// and the defaults are whole numbers, so nothing depends on the difference.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "shell/calculation_outcome.h"
#include "shell/held_cells.h"
#include "shell/result_text.h"
#include "section/material_table.h"

namespace ulmeno {

class PlateView;

using shell::ResultColour;
using shell::ResultLine;
using section::FykMaterialTable;

// One unstiffened plate field: every value that the input file saves and a
// batch row sets. Stresses and pressures in MPa (compression negative), lengths
// in mm.
struct PlateCase {
  std::string proj, ident;
  int16_t fykMatIndex = 0;  // row of the material list; matLast = fy typed
  int16_t fyk = 0;          // characteristic yield stress fy
  int32_t e = 0;            // Young's modulus E
  float gm = 0;             // material factor gamma M
  float uf = 0;             // allowable usage factor
  float a = 0;              // plate length L
  float b = 0;              // plate width s, never more than L once checked
  float t = 0;              // plate thickness
  float sigx1 = 0, sigx2 = 0;  // SigxA, SigxB on the two long edges
  float sigy1 = 0, sigy3 = 0;  // SigyA, SigyC at the two ends
  float tau = 0;
  float p = 0;              // lateral pressure
  // The cells of its batch row that hold no number; empty for every other
  // case. Such a case is refused, shows and prints the cells and is held by
  // no case file, until the user types their fields.
  shell::HeldCells heldCells;

  bool operator==(const PlateCase&) const = default;
};

// Program state that no file saves.
struct RunState {
  std::string appPath;        // program folder, without a trailing separator
  std::string lastDir;        // folder offered by the file dialogs
  std::string currentFile;    // "New File" while the case has no file
  // The case holds a row loaded from a batch database, not what currentFile
  // holds: File > Save asks for a name rather than write the row over it.
  bool caseFromBatch = false;
  // The database file and row of a case chosen or run in the database window
  // (shell::BatchRowFileName), which the caption and the report name; empty
  // while the case is the current file's.
  std::string batchRow;
  int16_t decimalProbe = 0;   // 0 when the locale writes 1.1 as "1.1"
  uint32_t brandColour = 0;   // 0xRRGGBB
  int16_t printFontSize = 0;
  int16_t reportLineWidth = 0;
  float bucklingCheck = 0;    // 1: the buckling line is listed also for an exempt plate
  int16_t figureOffsetY = 0;
  // Whether PlateResults hold the results of the case: a failed check leaves
  // none ("Output" and the report show its failure).
  shell::CalculationOutcome lastCalculation;
  int16_t fr1Width = 0, fr1Height = 0, fr2Width = 0, fr2Height = 0, fr3Width = 0, fr3Height = 0;
};

// Why the lateral check is not made when the in-plane stresses leave the
// plate no capacity for its pressure: the ratio of its line, and the cause a
// batch row writes ("Calc Error, no capacity, Sigj >= fy").
inline constexpr std::string_view kLateralNoCapacity = "no capacity, Sigj >= fy";

// Everything CheckPlate computes. Only the check writes it; fields a check does
// not reach keep the values of the previous check.
struct PlateResults {
  // Result lines of the result panel; empty texts mean the line is absent.
  ResultLine stressLine;
  ResultLine bucklingLine;
  ResultLine lateralLine;
  std::string lateralNote;  // "Sigj = ... MPa" with lateral pressure

  // Usage factors, read by the batch writer.
  double UFyield = 0;
  double UFbuck = 0;
  double UFlat = 0;
  // p > 0 with Sigj >= fy: the plate has no lateral capacity left. UFlat is
  // then no ratio (it holds kNoCapacity): the lateral check is not made, its
  // line says why (kLateralNoCapacity) and the batch writer shows " - ".
  bool lateralNoCapacity = false;

  // Design stresses and the lateral and stress checks (Ch 5).
  double epsilon = 0;
  float sigxMax = 0, sigyMax = 0;
  float Sigx = 0, psi = 0, Sigy = 0, sigyDist = 0;
  double Sigj = 0;
  float pRd = 0;
  double SigjMax = 0;

  // Buckling (Ch 6).
  int16_t stressCase = 0;
  float stFactor = 0;
  double SigxRd = 0, SigyRd = 0;
  float TauRd = 0;
  float Cx = 0, Ctau = 0, lamda = 0;
  float beff = 0, be1 = 0, be2 = 0, ineffFrom = 0, ineffTo = 0, bc = 0, bt = 0;

  // The value UFlat holds while lateralNoCapacity is set: above any allowable
  // usage factor, so that no comparison can count the plate as within it.
  static constexpr double kNoCapacity = 99.99;
};

struct PlateState {
  PlateCase plate;
  RunState run;
  PlateResults results;
  FykMaterialTable materials;

  // What the calculation shows; never null (a silent view by default).
  PlateView* view;

  PlateState();
};

// What a calculation of the case starts from (shell::RunCalculation):
// the case record and the choice of the buckling line.
inline auto CaseInputOf(const PlateState& s) {
  return [&s] { return std::make_tuple(s.plate, s.run.bucklingCheck); };
}

}  // namespace ulmeno
