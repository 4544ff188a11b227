#pragma once
// The process-wide records of the girder program, gathered in one state object
// that the main window owns. Engine procedures take it by reference.
//
// Widths: "Single" members are float, "Integer" members int16_t, numbers
// double (a value typed into a field arrives rounded to single precision).
// Units: N and mm; stresses, yield strengths, E and pressures in MPa; forces
// kN, moments kNm, z* m. Compressive stresses are negative; the lateral
// pressure is positive on the plate side.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "section/case_choices.h"
#include "section/material_table.h"
#include "shell/calculation_outcome.h"
#include "shell/held_cells.h"
#include "shell/result_text.h"
#include "section/profile_tables.h"
#include "solvane/section/girder_profile.h"
#include "solvane/section/girder_section.h"
#include "solvane/section/girder_stiffener.h"

namespace solvane {

class GirderView;

using section::MaterialTable;

// The case choices, as both stiffener programs code them.
using namespace section::choices;

enum EffectiveWidthMethod : int16_t { Method1 = 0, Method2 = 1 };
enum ReportKind : int16_t { BucklingReport = 0, YieldReport = 1, BucklingAndYieldReport = 2 };

// ignoreWebClass4 of a new file: a web in section class 4 is reduced for its
// local buckling.
inline constexpr int16_t kNewFileIgnoreWebClass4 = 0;

// The box of a failure of the first effective-width method.
inline constexpr std::string_view kErrorInCalculation = "Error in calculation";

// The batch row's columns of the girder and the stiffener profile, whose
// cells the case holds where a dimension holds no number (heldCells).
inline constexpr std::string_view kGirderColumn = "Girder";
inline constexpr std::string_view kStiffenerColumn = "Stiffener";
// The column of the option "web in section class 4" of a girder with a
// flange (its cell held where it is no choice).
inline constexpr std::string_view kWebClassColumn = "Web class 4";

// One girder case: every input that the input file saves and a batch row sets.
struct GirderCase {
  std::string proj, ident;
  int16_t safetyFormat = 0;
  int16_t supportCondition = 0;
  int16_t contUserValues = 0, snipedUserValues = 0;
  int16_t stiffContinuous = 0;
  int16_t optimizeZstar = 0;
  int16_t considerShear = 0;
  int16_t onlyPoint2 = 0;
  int16_t widthMethod = 0;
  int16_t ignoreWebClass4 = 0;
  int16_t spareFlag = 0;
  // Profile choice.
  int16_t girderType = 0;
  int16_t girderLRow = 0, girderTRow = 0, girderFbRow = 0, girderBfRow = 0;
  int16_t stiffenerType = 0;
  int16_t stiffenerLRow = 0, stiffenerTRow = 0, stiffenerFbRow = 0, stiffenerBfRow = 0;
  // Materials and factors.
  int16_t fypMatIndex = 0, fysMatIndex = 0;
  float fyp = 0, fys = 0, e = 0, gm = 0;
  double ufa = 0;
  // Geometry.
  double l1 = 0, l2 = 0, lg = 0, lpp = 0, lt = 0, s1 = 0, t = 0;
  // Loads.
  double sigx1 = 0;
  float sigx3 = 0;
  double sigy1 = 0;
  float tau1 = 0;
  double p1 = 0;
  // Buckling lengths and moment factors.
  double lkc = 0, mcs = 0;
  float mcf = 0;
  double lks = 0;
  float msf = 0;
  // Extra loads that only an older input format sets.
  double extraM1Sd = 0, extraM2Sd = 0;
  float extraVSd = 0;
  // Typed dimensions of the built-up types (the last member each stiffener
  // set uses is held in single precision by the code that writes it).
  BuiltUpDims girderLbDims, girderTbDims, girderFbDims, girderRhsDims, girderUspDims;
  BuiltUpDims stiffenerLbDims, stiffenerTbDims, stiffenerFbDims, stiffenerRhsDims,
      stiffenerUspDims, stiffenerIbDims;
  // The girder and the stiffener of a batch row that no table or code gives,
  // as the row names them ("XX 1000x250x12x20x50"): the case holds no section
  // of it, is never calculated and no case file holds it, until one is
  // chosen in its dialog. Empty for a section of the case's own.
  std::string girderNotFound, stiffenerNotFound;
  // The cells of its batch row that no control shows as the row gives them
  // (a choice column holding no choice, a cell with no number); empty for
  // every other case. Such a case is refused, shows and prints the cells and
  // is held by no case file, until the user sets their controls.
  shell::HeldCells heldCells;

  bool operator==(const GirderCase&) const = default;
};

// Program state that no file saves.
struct RunState {
  std::string appPath;      // program folder, without a trailing separator
  std::string lastDir;      // folder of the next file dialog
  std::string currentFile;  // "New File" while the case has no file
  // The case holds a row loaded from a batch database, not what currentFile
  // holds: File > Save asks for a name rather than write the row over it.
  bool caseFromBatch = false;
  // The database file and row of a case chosen or run in the database window
  // (shell::BatchRowFileName), which the caption and the report name; empty
  // while the case is the current file's.
  std::string batchRow;
  std::string batchFile;
  int16_t decimalProbe = 0; // 0 when the locale writes 1.1 as "1.1"
  int16_t figureMode = 1;
  int16_t checkMode = 0;
  int16_t reportKind = 0;
  float reportFontSize = 10;   // base font size of the printed report
  int16_t reportDrawWidth = 4; // line width of the report's body
  std::string calcError;    // warning text of the current calculation
  // The cause of a trapped failure of the first effective-width method: the
  // cause it names, or kErrorInCalculation; empty when it did not fail.
  // After such a failure the plate flange has no effective width: the
  // members the method did not reach hold 0, and nothing calculated with them
  // is a value of the girder with its plate.
  std::string calcFailure;
  bool EffectiveWidthCalculated() const { return calcFailure.empty(); }
  // Whether the records hold the results of the case: a calculation that an
  // error ended leaves none (lists, side windows and the report show its
  // failure). Not the trapped failure above, after which the checks go on.
  shell::CalculationOutcome lastCalculation;
  uint32_t brandColour = 0x005598;  // RGB (0, 85, 152) as 0xRRGGBB
};

// Inputs of the bracket guideline window.
struct BracketInput {
  double tb = 0;            // bracket thickness, mm
  int16_t bracketType = 1;  // 1 to 3
  int16_t otherGirder = 0;  // 0 or 1
};

// Design stresses and effective widths of the girder's plate flange.
struct EffectiveWidth {
  double Sigxsd = 0;
  float Sigysd = 0;
  double lmean = 0, sEff = 0, l1Eff = 0, l2Eff = 0;
  double CxG = 0, CyG1 = 0, CyG2 = 0, CtG = 0;
  double Le = 0, LeBending = 0;
  double leYield = 0;  // shear-lag width of the yield checks
};

// Intermediate results of the girder buckling check (Ch 8 of DNV-RP-C201);
// the shear of the web and the start of z* are written by the section
// computation. Forces kN, moments kNm, stresses MPa, lengths mm.
struct BucklingResults : WebShear {
  double Lk = 0, iGe = 0;
  float fETG = 0;
  double fTG = 0, fe = 0, lamdast = 0, fks = 0;
  float lamdapl = 0, fkp = 0;
  float Taucrg = 0;
  double Taucrl = 0, Q = 0, C = 0;
  double p0L1 = 0, p0L2 = 0, p0 = 0, psdMax = 0;
  float psdMin = 0;
  double M1Sdmax = 0, M1Sdmin = 0, M2Sdmax = 0;
  float M2Sdmin = 0;
  double NSd = 0;
  double NksRd1 = 0, NkpRd1 = 0, NksRd2 = 0, NkpRd2 = 0;
  float NRd1 = 0;
  double NRd2 = 0, Ne = 0;
  double Ms1Rd = 0, Ms2Rd = 0, Mst1Rd = 0;
  float Mst2Rd = 0;
  double Mp1Rd = 0;
  float Mp2Rd = 0;
  float u = 0;
  double Lgt0 = 0;
  double UF1g = -2, UF1p = -2, UF2p = -2;
  float UF2g = -2;
};

// Usage factors of the scantling checks and the required section modulus.
struct ScantlingResults {
  double UFyp = 0, UFyg = 0, UFzp = 0, UFzg = 0;
  float UFaw = 0;
  float Zs = 0;  // mm3
};

// The interaction usage factors against z*: the value for z = (i + 1) mm sits
// at i - iFirst. The store starts with i from -3000 to 3000 and grows to the
// range a scan needs, keeping the values of earlier scans.
struct ZStarScan {
  int32_t iFirst = -3000;
  std::vector<float> uf1gCurve = std::vector<float>(6001);
  std::vector<float> uf1pCurve = std::vector<float>(6001);
  std::vector<float> uf2gCurve = std::vector<float>(6001);
  std::vector<float> uf2pCurve = std::vector<float>(6001);

  int32_t iLast() const { return iFirst + static_cast<int32_t>(uf1gCurve.size()) - 1; }
  // Grows the store so that it holds i from lo to hi.
  void Cover(int32_t lo, int32_t hi);
  std::size_t Index(int32_t i) const { return static_cast<std::size_t>(i - iFirst); }
};

using shell::ResultLine;

// The girder program's result lines. An empty text means the line is absent;
// the colour keeps the value of the last check that set it.
struct ResultLines {
  ResultLine uf1gLine, uf2gLine, uf1pLine, uf2pLine;
  ResultLine shearLine;
  std::string shearNote;
  ResultLine trippingLine;
  ResultLine yieldGLine, yieldPLine, modulusPLine, modulusGLine, webAreaLine;
};

// Everything a girder calculation reads and writes.
struct GirderState {
  GirderCase girder;
  RunState run;
  BracketInput bracket;
  ProfileTables tables;
  MaterialTable materials;
  GirderProfile profile;
  StiffenerProfile stiffener;
  EffectiveWidth width;
  YieldSection yield;
  EffectiveSection section;
  SectionClasses classes;
  GirderOutline outline;
  BucklingResults buckling;
  ScantlingResults scantling;
  ZStarScan zscan;
  ResultLines lines;

  // What the calculation shows; never null (a silent view by default).
  GirderView* view;

  GirderState();
};

// What a calculation of the case starts from (shell::RunCalculation):
// the case record and the check mode.
inline auto CaseInputOf(const GirderState& s) {
  return [&s] { return std::make_tuple(s.girder, s.run.checkMode); };
}

}  // namespace solvane
