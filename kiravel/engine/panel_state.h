#pragma once
// The process-wide records of the panel program, gathered in one state object
// that the main window owns. Engine procedures take it by reference.
//
// Widths: "Single" members are float, "Integer" members int16_t; members that
// may hold a number of varying width are double (values typed into fields
// arrive rounded to single precision).

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "section/case_choices.h"
#include "section/material_table.h"
#include "section/profile_outline.h"
#include "section/profile_tables.h"
#include "section/stiffener_profile.h"
#include "shell/calculation_outcome.h"
#include "shell/held_cells.h"
#include "shell/result_text.h"

namespace kiravel {

class PanelView;

using section::BuiltUpDims;
using section::MaterialTable;
using section::ProfileTables;
using section::ProfileTypeCode;
using section::StiffenerProfile;

// The case choices, as both stiffener programs code them.
using namespace section::choices;

enum WebStiffenerDirection : int16_t { Longitudinal = 0, Transverse = 1 };
enum ReportKind : int16_t {
  BucklingReport = 0,
  YieldReport = 1,
  BucklingAndYieldReport = 2,
  PlateCapacityCurve = 31,
  StiffenerCapacityCurve = 32,
  PlateStiffenerCapacityCurves = 33,
};

// One stiffened-panel case: every input that the input file saves and a batch
// row sets. Stresses and pressures in MPa (compression negative), lengths in mm.
struct PanelCase {
  std::string proj, ident;
  int16_t fypMatIndex = 0, fysMatIndex = 0;
  float fyp = 0, fys = 0, e = 0, gm = 0, ufa = 0;
  int16_t safetyFormat = 0;
  int16_t supportCondition = 0;
  int16_t contUserValues = 0, snipedUserValues = 0;
  int16_t optimizeZstar = 0, considerShear = 0, stiffnessControl = 0;
  int16_t webStiffenerDirection = 1;
  float plateFixation = 0;  // 0 clamped, anything else simply supported
  float kpp = 1;            // derived by the plate scantling check
  double sigx1 = 0, sigy1 = 0, p1 = 0;
  float sigx2 = 0, sigy3 = 0, tau1 = 0;
  double t = 0, l = 0, s1 = 0, s2 = 0, s1s2 = 0;
  float lt = 0, lg = 0;
  double lkc = 0, lks = 0, mcs = 0;
  float mcf = 0, msf = 0;
  // Typed values chosen for a continuous stiffener while the case had no
  // results: its buckling length starts from the recommended length, a result
  // of the stiffener's check that the case has not had. Until its first
  // calculation sets lkc to it, or the user types one, the case holds no
  // buckling length (its box is empty, the page prints none and no case file
  // holds it). Every other case holds false.
  bool lkcAwaitsRecommended = false;
  int16_t stiffenerType = 0;
  // A stiffener that no table or code gives, as its batch row names it ("ZZ
  // 400x30", "LR 251x90x10.5x15"); empty for every other case. Such a case is
  // refused for its profile (stiffenerType is the row's code, or -1 for a
  // code the program does not know): never calculated, named as typed by the
  // label and the page, and held by no case file.
  std::string stiffenerNotFound;
  int16_t stiffenerLRow = 0, stiffenerTRow = 0, stiffenerFbRow = 0, stiffenerBfRow = 0;
  BuiltUpDims stiffenerLbDims, stiffenerTbDims, stiffenerFbDims, stiffenerRhsDims,
      stiffenerUspDims, stiffenerIbDims;
  // The cells of its batch row that no control shows as the row gives them
  // (a choice column holding no choice, a cell with no number); empty for
  // every other case. Such a case is refused, shows and prints the cells and
  // is held by no case file, until the user sets their controls.
  shell::HeldCells heldCells;

  bool operator==(const PanelCase&) const = default;
};

// Program state that no file saves.
struct RunState {
  std::string appPath;      // program folder, without a trailing separator
  std::string lastDir;      // folder of the last file dialog
  std::string currentFile;  // "New File" while the case has no file
  // The case holds a row loaded from a batch database, not what currentFile
  // holds: File > Save asks for a name rather than write the row over it.
  bool caseFromBatch = false;
  // The database file and row of a case chosen or run in the database window
  // (shell::BatchRowFileName), which the caption and the report name; empty
  // while the case is the current file's.
  std::string batchRow;
  int16_t decimalProbe = 0; // 0 when the locale writes 1.1 as "1.1"
  int16_t figureMode = 1;
  int16_t checkMode = 0;
  int16_t reportKind = 0;
  int16_t inclDeformation = 0;
  std::string calcError;
  // Whether the records hold the results of the case: a failed calculation
  // leaves none (lists, side windows and the report show its failure).
  shell::CalculationOutcome lastCalculation;
  uint32_t brandColour = 0x005598;  // RGB (0, 85, 152) as 0xRRGGBB
};

// Result lines and their texts are the suite's (one colour rule for every
// program).
using shell::ResultColour;
using shell::ResultColour::Black;
using shell::ResultColour::Green;
using shell::ResultColour::Red;
using shell::ResultLine;
using shell::ClearResultLines;
using shell::kRefLead;
using shell::kRefLeadWide;
using shell::RatioText;
using shell::RefText;
using shell::SetUsageLine;
using shell::UsageColour;

// The sixteen result-line slots, in their fixed order.
struct ResultLines {
  ResultLine plateYieldLine;
  ResultLine plateLateralLine;
  ResultLine pl1BucklingLine;
  ResultLine pl2BucklingLine;
  ResultLine uf1sLine;
  ResultLine uf2sLine;
  ResultLine uf1pLine;
  ResultLine uf2pLine;
  ResultLine shearLine;
  ResultLine stiffnessLine;
  ResultLine plateThicknessLine;
  ResultLine yieldSLine;
  ResultLine yieldPLine;
  ResultLine modulusPLine;
  ResultLine modulusSLine;
  ResultLine deformationLine;
  std::string shearNote;      // web-area reduction note of the shear line
  std::string thicknessNote;  // note under the plate-thickness heading of the report
};

// Effective plate widths (Ch 7.3) and reduction factors of the two plate fields.
struct EffectiveWidth {
  double s1Eff = 0, s2Eff = 0, s3Eff = 0;
  float sEffMean = 0;
  double Cx1 = 0, Cx2 = 0, Cy1 = 0, Cy2 = 0;
  double SigyR1 = 0, SigyR2 = 0;
  float SigyR3 = 0;
  float se = 0;
};

// Section of the stiffener with the plate width of the yield checks.
struct YieldSection {
  double leYield = 0;
  double IyYield = 0;
  double WypField = 0;
  float WysField = 0;
  double WypYield = 0, WysYield = 0;
};

// Section of the stiffener with its effective plate.
struct EffectiveSection {
  double Ae = 0, zp = 0, zt = 0, Ie = 0, ieff = 0;
  double Wep2 = 0, Wes2 = 0, Wep1 = 0, Wes1 = 0;
  float AeShear = 0;
  double AsShear = 0;
  float webReduction = 0;
};

// Proportion checks of flange and web (Eq 9.1, 9.2).
struct ProportionChecks {
  double webCheckValue = 0, webCheckLimit = 0;
  std::string webCheckText;
  double flangeCheckValue = 0;
  float flangeCheckLimit = 0;
  std::string flangeCheckText;
};

// Drawing data of the section figure, in mm; points 1 to 80 are used.
using section::FigurePoint;
using StiffenerOutline = section::ProfileOutline;

// Intermediate results of the buckling checks. Units: MPa, mm, kN, kNm; zstar in m.
struct BucklingResults {
  // Design stresses.
  double smean = 0, Sigxsd = 0, Sigxsd1 = 0;
  float Sigxsd2 = 0;
  double Sigysd1 = 0;
  float Sigysd2 = 0;
  double SigxAbsMax1 = 0, SigxAbsMax2 = 0;
  float SigyAbsMax = 0;
  double SigyEndGov = 0;
  float SigyEndOther = 0;
  // Plate buckling between stiffeners.
  double UFp1 = 0, UFp2 = 0;
  double SigyRd1 = 0;
  float SigyRd2 = 0;
  double lamdae1 = 0, lamdae2 = 0;
  double fep1 = 0;
  float fep2 = 0;
  double eta1 = 0, eta2 = 0;
  double kg = 0;
  float Taucrg = 0;
  double kl = 0, Taucrl = 0, TauRd = 0, TauRdMin = 0;
  // Shear of the effective section, z*.
  double Vsd = 0;
  float Vrd = 0;
  double UFv = 0;
  float zstar = 0;
  double zpInt = 0;
  int16_t ztInt = 0;
  // Stiffener buckling.
  double Lk = 0;
  float pf = 0;
  float lkRec = 0;
  double Tautf = 0, NSd = 0, kc1 = 0, kc2 = 0, c01 = 0;
  float c02 = 0;
  double p0 = 0, pSdmax = 0;
  float pSdmin = 0;
  double M1Sdmax = 0, M1Sdmin = 0, M2Sdmax = 0;
  float M2Sdmin = 0;
  double NksRd1 = 0, NkpRd1 = 0, NksRd2 = 0, NkpRd2 = 0;
  float NRd1 = 0;
  double NRd2 = 0;
  float Ne = 0;
  double Mst1Rd = 0, Mst2Rd = 0, Mp1Rd = 0, Mp2Rd = 0, Ms1Rd = 0, Ms2Rd = 0;
  float u = 0;
  double UF1s = -2, UF1p = -2, UF2s = -2, UF2p = -2;
  double ufInteractionMax = 0, ufStiffener = 0;
  // Torsional and column buckling strengths.
  double eta12 = 0, Ctors = 0, Beta = 0, fe = 0, fT = 0;
  float fET = 0;
  double lamdast = 0, fks = 0, fT1 = 0, fT2 = 0;
  float lamdapl = 0;
  double fkp = 0;
};

// Usage factors of the scantling checks.
struct ScantlingResults {
  double UFpyield = 0, UFlat1 = 0, UFlat2 = 0, UFplat = 0;
  float UFt = 0, UFtCopy = 0;
  double UFyp = 0, UFys = 0, UFzp = 0, UFzs = 0, ufScantlingMax = 0;
};

// The interaction usage factors against z*: index k holds z* = (k - 2999) mm.
// The steps the last scan wrote are kept with the curves, so that a diagram
// never pairs them with the range of a later section; no step before the
// first scan.
struct ZStarScan {
  static constexpr int kSize = 6001;
  static constexpr int kOffset = 3000;  // index of step 0, z* = 1 mm
  int firstStep = 0;
  int lastStep = -1;
  std::vector<float> uf1sCurve = std::vector<float>(kSize);
  std::vector<float> uf1pCurve = std::vector<float>(kSize);
  std::vector<float> uf2sCurve = std::vector<float>(kSize);
  std::vector<float> uf2pCurve = std::vector<float>(kSize);
};

struct CurvePoint { float x = 0, y = 0; };

// Each curve with why it has no capacity to draw: its governing check
// reaches the allowable value (or cannot be made) at its first point already,
// so that the curve would be a bare stretch of the Sigx axis; empty where it
// has a capacity.
struct CapacityCurves {
  std::vector<CurvePoint> stiffCurvePoints;
  double stiffCurveSigxLimit = 0;
  float stiffCurveSigyLimit = 0;
  std::string stiffCurveNoCapacity;
  std::vector<CurvePoint> plateCurvePoints;
  double plateCurveSigxLimit = 0;
  float plateCurveSigyLimit = 0;
  std::string plateCurveNoCapacity;
};

// Everything a panel calculation reads and writes.
struct PanelState {
  PanelCase panel;
  RunState run;
  ProfileTables tables;
  MaterialTable materials;
  StiffenerProfile stiffener;
  EffectiveWidth width;
  YieldSection yield;
  EffectiveSection section;
  ProportionChecks proportions;
  StiffenerOutline outline;
  BucklingResults buckling;
  ScantlingResults scantling;
  ZStarScan zscan;
  CapacityCurves curves;
  ResultLines lines;

  // What the calculation shows; never null (a silent view by default).
  PanelView* view;

  PanelState();
};

// What a calculation of the case starts from (shell::RunCalculation):
// the case record and the check mode.
inline auto CaseInputOf(const PanelState& s) {
  return [&s] { return std::make_tuple(s.panel, s.run.checkMode); };
}

}  // namespace kiravel
