// The girder batch database: reader, row loader, result writer and the
// start-up batch.
//
// A batch line has its blanks (not tabs) trimmed at both ends and is split at
// every tab: "End" in any letter case closes the database, a leading "%"
// makes a comment row, anything else is a data row of at least 35 fields.
// Lines may end with CR LF, CR or LF. Numbers are read alike in every locale,
// with "." or "," as decimal separator; a cell that holds none refuses its
// row, and the reading goes on.

#include "solvane/app/girder_batch.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "section/profile_tables.h"
#include "section/stiffener_profile.h"
#include "shell/batch_database.h"
#include "shell/batch_lines.h"
#include "shell/batch_quiet_run.h"
#include "shell/batch_row.h"
#include "shell/batch_run.h"
#include "shell/held_cells.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"
#include "solvane/section/girder_profile.h"

namespace solvane {
namespace {

using platform::ErrorCode;
using platform::FormatNumber;
using platform::RunError;
using shell::BatchRowFields;

// The 35 fields of a data row, named as the result file's header names their
// columns; column 20, which the result file does not hold, as "Web class 4".
constexpr std::string_view kFieldColumns[] = {
    "Project", "Identification", "Design-method", "Allow/Basic Usage Factor", "Material-plate", "Material-stiff",
    "E-modulus", "Materialfactor", "z*-optimize", "Effective width of plate", "Cont Girder", "Rec lk/m-values",
    "Lk", "mf", "ms", "Stiffener cont through girder", "Webreduction Vsd>0.5*Vrd", "Only control point 2",
    "Girder", "Girder", "Web class 4", "Stiffener", "Stiffener", "L1", "L2", "Lg", "Lp", "Lt", "s", "t", "Sigx1",
    "Sigx3", "Sigy", "Tau", "pd"};
using shell::kNoValue;

// The profile of columns code and code + 1 into the row's girder or
// stiffener members; false when it is in no table (an unknown code, "IG" as
// a girder, "LR" or "BF" dimensions that no table row has). A code that
// gives no profile keeps the two columns' text as typed.
struct ProfileTarget {
  GirderBatchDatabase::Column<int16_t>& type;
  GirderBatchDatabase::Column<float>&H, &B, &A, &Tw, &Tf;
  GirderBatchDatabase::Column<int16_t>&lRow, &bfRow;
  GirderBatchDatabase::Column<std::optional<std::string>>& typed;
};

// The label of a profile's columns in the result file.
std::string_view ProfileColumnName(bool girder) { return girder ? "Girder" : "Stiffener"; }

// The profile of columns code and code + 1 as a note names it.
std::string ProfileCells(const BatchRowFields& row, size_t codeField, bool girder) {
  return shell::BatchProfileCells(row.Text(codeField), row.Text(codeField + 1), ProfileColumnName(girder));
}

std::string TypedProfile(const BatchRowFields& row, size_t codeField) {
  return shell::TypedBatchProfile(row.Text(codeField), row.Text(codeField + 1));
}

bool ReadProfile(const GirderState& s, const ProfileTarget& t, size_t n, BatchRowFields& row,
                 size_t codeField, bool girder, float* ecc) {
  const std::optional<shell::BatchProfile> p =
      shell::ReadBatchProfile(row, codeField, girder, ProfileColumnName(girder));
  if (!p || (girder && p->type == section::IBuiltUp)) {
    t.typed[n] = TypedProfile(row, codeField);
    return false;
  }
  t.type[n] = p->type;
  t.H[n] = p->H;
  t.B[n] = p->B;
  t.A[n] = p->A;
  t.Tw[n] = p->Tw;
  t.Tf[n] = p->Tf;
  if (ecc != nullptr) *ecc = p->Ecc;
  // Dimensions that hold no number are looked up in no table: the profile
  // stands as typed, refused for the cell.
  if (p->type == section::LTable) {
    const std::optional<int16_t> found =
        p->numbers ? section::FindAngleRow(s.tables, p->H, p->B, p->Tw) : std::nullopt;
    if (!found) return false;
    t.lRow[n] = *found;
  } else if (p->type == section::BulbFlat) {
    const std::optional<int16_t> found = p->numbers ? FindBulbFlatRow(s, p->H, p->Tw) : std::nullopt;
    if (!found) return false;
    t.bfRow[n] = *found;
  }
  return true;
}

// The girders with a flange, for which column 20 is read.
bool Flanged(int16_t type) {
  return type == section::LTable || type == section::LBuiltUp || type == section::TBuiltUp;
}

void ReadDataRow(const GirderState& s, GirderBatchDatabase& db, size_t n, BatchRowFields& row) {
  db.dbRowKind[n] = GirderBatchData;
  db.dbIdent[n] = std::string(row.Text(1));
  // The choices are kept as the row gives them: column 10 is continuous
  // exactly when it reads 0, only 1 in column 11 reads typed values, and a
  // value that is no choice refuses the row rather than round to one.
  db.dbDesignMethod[n] = row.Number(2);
  shell::ReadBatchMaterialColumns(db, n, row);
  db.dbWidthMethod[n] = row.Number(9);
  db.dbSupportCondition[n] = row.Number(10);
  if (shell::IsContinuousRow(db, n)) {
    db.dbContUserValues[n] = row.Number(11);
  } else {
    db.dbSnipedUserValues[n] = row.Number(11);
  }
  shell::ReadBatchBucklingValues(db, n, row, 11);
  db.dbStiffContinuous[n] = row.Number(15);
  db.dbConsiderShear[n] = row.Number(16);
  db.dbOnlyPoint2[n] = row.Number(17);

  const ProfileTarget girder{db.dbGirderType, db.dbGirderH,    db.dbGirderB,     db.dbGirderA, db.dbGirderTw,
                             db.dbGirderTf,   db.dbGirderLRow, db.dbGirderBfRow, db.dbGirderText};
  const ProfileTarget stiffener{db.dbStiffenerType,   db.dbStiffenerH,  db.dbStiffenerB,
                                db.dbStiffenerA,      db.dbStiffenerTw, db.dbStiffenerTf,
                                db.dbStiffenerLRow,   db.dbStiffenerBfRow, db.dbStiffenerText};
  const bool girderFound = ReadProfile(s, girder, n, row, 18, true, &db.dbGirderEcc[n]);
  if (girderFound && Flanged(db.dbGirderType[n])) db.dbIgnoreWebClass4[n] = row.Number(20);
  bool stiffenerFound = false;
  if (girderFound) {
    stiffenerFound = ReadProfile(s, stiffener, n, row, 21, false, nullptr);
  } else {
    // The stiffener is spelt as the file spells a profile it reads; one that
    // its code does not give, or whose dimensions are too few, stands as typed.
    try {
      stiffenerFound = ReadProfile(s, stiffener, n, row, 21, false, nullptr);
    } catch (const RunError&) {
      db.dbStiffenerText[n] = TypedProfile(row, 21);
    }
  }
  if (!girderFound) db.dbGirderNotFound[n] = ProfileCells(row, 18, true);
  if (!stiffenerFound) db.dbStiffenerNotFound[n] = ProfileCells(row, 21, false);

  db.dbL1[n] = row.Number(23);
  db.dbL2[n] = row.Number(24);
  db.dbLg[n] = row.Number(25);
  db.dbLpp[n] = row.Number(26);
  db.dbLt[n] = row.Number(27);
  db.dbS1[n] = row.Number(28);
  db.dbT[n] = row.Number(29);
  db.dbSigx1[n] = row.Number(30);
  db.dbSigx3[n] = row.Number(31);
  db.dbSigy1[n] = row.Number(32);
  db.dbTau1[n] = row.Number(33);
  db.dbP1[n] = row.Number(34);
}

void SetDims(BuiltUpDims& d, float H, float B, float tw, float tf, float a) {
  d.H = H;
  d.B = B;
  d.tw = tw;
  d.tf = tf;
  d.a = a;
}

// The profile text of the result line: code, then dimensions joined by "x".
std::string ProfileText(int16_t type, double H, double B, double tw, double tf, const double* a) {
  const auto dims = [&](std::string code, bool withB, bool withTf) {
    std::string text = std::move(code) + FormatNumber(H, "00");
    if (withB) text += "x" + FormatNumber(B, "00");
    text += "x" + FormatNumber(tw, "0.0");
    if (withTf) text += "x" + FormatNumber(tf, "#0.0");
    return text;
  };
  switch (type) {
    case section::LTable: return dims("LR", true, true);
    case section::TTable:
    case section::TBuiltUp: return dims("TG", true, true);
    case section::LBuiltUp: {
      std::string text = dims("LW", true, true);
      if (a != nullptr) text += "x" + FormatNumber(*a, "#0.0");
      return text;
    }
    case section::FlatbarTable:
    case section::FlatbarBuiltUp: return dims("FB", false, false);
    case section::BulbFlat: return dims("BF ", false, false);
    case section::Rhs: return dims("RHS", true, false);
    case section::Trapez: return dims("TPZ", true, false);
    default: return dims("IG", true, true);
  }
}

constexpr std::array<std::string_view, 72> kColumnLabels = {
    "Project:", "Identification:", "Design-method:", "Allow/Basic Usage Factor", "Material-plate:",
    "Material-stiff:", "E-modulus:", "Materialfactor:", "z*-optimize:", "Effective width of plate:",
    "Cont Girder:", "Rec lk/m-values:", " Lk", " mf", " ms", "Stiffener cont through girder:",
    "Webreduction Vsd>0.5*Vrd:", "Only control point 2:", "Girder", "Stiffener", "L1", "L2", "Lg", "Lp", "Lt",
    "s", "t", "Sigx1", "Sigx3", "Sigy", "Tau", "pd", "le", "p0", "z*", "Sigxs", "NSd", "NRd1", "NRd2",
    "NksRd1", "NksRd2", "NkpRd1", "NkpRd2", "Ne", "M1Sdmax", "M1Sdmin", "M2Sdmax", "M2Sdmin", "Ms1Rd",
    "Ms2Rd", "Mst1Rd", "Mst2Rd", "Mp1Rd", "Mp2Rd", "u", "UF1g", "UF1p", "UF2g", "UF2p", "UFlv ", "Yield",
    "UFyp", "UFyg", "UFzp", "UFzg", "UFaw", "Comment", " le_yield", "Ae_yield", "Iy_yield", "Wyp_yield",
    "Wyg_yield"};

// "0.00#E+0": a mantissa with two or three decimals as needed (3.45E+4, 7.644E+9).
std::string Scientific3(double value) {
  std::string text = FormatNumber(value, "0.000E+0");
  const size_t e = text.find('E');
  if (e != std::string::npos && e > 0 && text[e - 1] == '0') text.erase(e - 1, 1);
  return text;
}

// The last row whole: its input, its profiles and its outcome as the run left
// them; a refused row stays refused through the refresh.
void ShowBatchCase(GirderState& s) {
  const shell::ShowingCase showing(s.run.lastCalculation, CaseInputOf(s));
  s.view->RefreshMainForm();
  ShowGirderCaseInput(s);
  s.view->ListResults(s.run.checkMode);
}

std::string Folder(const std::string& dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

}  // namespace

std::optional<int16_t> FindBulbFlatRow(const GirderState& s, float h, float tw) {
  return section::FindBulbFlatRow(s.tables, h, tw);
}

void ReadGirderDatabase(GirderState& s, GirderBatchDatabase& db, const std::string& path) {
  // A fresh record: nothing of an earlier file reaches a row of this one, and
  // a failed read leaves the loaded file as it was.
  auto read = std::make_unique<GirderBatchDatabase>();
  const size_t end = shell::ReadBatchDatabaseLines(
      path, *read, kFieldColumns, GirderBatchComment,
      [&](size_t n, BatchRowFields& row) { ReadDataRow(s, *read, n, row); });
  read->dbRowCount = static_cast<int16_t>(end);
  read->dbInputFile = path;
  db = std::move(*read);
  s.run.batchFile = path;
}

namespace {

// The profile of row n in no table that a note names: its girder's, else its stiffener's.
const std::string& NotFoundCells(const GirderBatchDatabase& db, size_t n) {
  return db.dbGirderNotFound[n].empty() ? db.dbStiffenerNotFound[n] : db.dbGirderNotFound[n];
}

}  // namespace

std::string GirderRowInputError(const GirderBatchDatabase& db, int16_t i) {
  return GirderRowInputCheck(db, i).Comment();
}

shell::InputRangeCheck GirderRowInputCheck(const GirderBatchDatabase& db, int16_t i,
                                           const shell::BucklingValueNames& names) {
  const auto n = static_cast<size_t>(i);
  shell::InputRangeCheck check;
  check.NoNumbers(shell::BucklingCellsNamed(db.dbNoNumbers[n], names));
  shell::CheckBatchLeadColumns(check, db.dbDesignMethod[n], db.dbUfa[n], db.dbFyp[n], db.dbFys[n], db.dbE[n],
                               db.dbGm[n], db.dbOptimizeZstar[n]);
  check.Choice(db.dbWidthMethod[n], "Effective width of plate");
  shell::CheckBatchSupportColumns(check, db, n, "Cont Girder", names);
  check.Choice(db.dbStiffContinuous[n], "Stiffener cont through girder");
  check.Choice(db.dbConsiderShear[n], "Webreduction Vsd>0.5*Vrd");
  check.Choice(db.dbOnlyPoint2[n], "Only control point 2");
  const bool girderInNoTable = !db.dbGirderNotFound[n].empty();
  shell::CheckBatchProfile(check,
                           {db.dbGirderType[n], db.dbGirderH[n], db.dbGirderB[n], db.dbGirderA[n], db.dbGirderTw[n],
                            db.dbGirderTf[n], db.dbGirderEcc[n]},
                           "Girder", girderInNoTable);
  // Column 20 is read for the girders with a flange alone.
  if (!girderInNoTable && Flanged(db.dbGirderType[n])) check.Choice(db.dbIgnoreWebClass4[n], "Web class 4");
  shell::CheckBatchProfile(check,
                           {db.dbStiffenerType[n], db.dbStiffenerH[n], db.dbStiffenerB[n], db.dbStiffenerA[n],
                            db.dbStiffenerTw[n], db.dbStiffenerTf[n], 0},
                           "Stiffener", !db.dbStiffenerNotFound[n].empty());
  check.Positive({{db.dbL1[n], "L1"}, {db.dbL2[n], "L2"}, {db.dbLg[n], "Lg"}, {db.dbLpp[n], "Lp"}, {db.dbLt[n], "Lt"},
                  {db.dbS1[n], "s"}, {db.dbT[n], "t"}});
  return check;
}

std::string LoadGirderDatabaseRow(GirderState& s, const GirderBatchDatabase& db, int16_t i) {
  const auto n = static_cast<size_t>(i);
  // A row is a case of its own: nothing of the row before (a refusal, an
  // outcome, what was told) decides whether or how it is calculated.
  s.run.lastCalculation.NewCase();
  // Copying the row never fails: the choices that no value can take are
  // refused below, before anything is calculated.
  GirderCase& c = s.girder;
  s.run.caseFromBatch = true;
  shell::CopyBatchLeadColumns(c, db, n, s.materials);
  c.safetyFormat = shell::BatchChoice(db.dbDesignMethod[n]);
  c.widthMethod = shell::BatchChoice(db.dbWidthMethod[n]);
  c.supportCondition = shell::BatchSupportCondition(db.dbSupportCondition[n]);
  c.contUserValues = shell::BatchChoice(db.dbContUserValues[n]);
  c.snipedUserValues = shell::BatchChoice(db.dbSnipedUserValues[n]);
  c.stiffContinuous = shell::BatchChoice(db.dbStiffContinuous[n]);
  c.considerShear = shell::BatchChoice(db.dbConsiderShear[n]);
  c.onlyPoint2 = shell::BatchChoice(db.dbOnlyPoint2[n]);
  c.l1 = db.dbL1[n];
  c.l2 = db.dbL2[n];
  c.lg = db.dbLg[n];
  c.lpp = db.dbLpp[n];
  c.lt = db.dbLt[n];
  c.s1 = db.dbS1[n];
  c.t = db.dbT[n];
  c.sigx1 = db.dbSigx1[n];
  c.sigx3 = db.dbSigx3[n];
  c.sigy1 = db.dbSigy1[n];
  c.tau1 = db.dbTau1[n];
  c.p1 = db.dbP1[n];
  c.extraM1Sd = 0;
  c.extraM2Sd = 0;
  c.extraVSd = 0;
  shell::CopyBatchBucklingValues(c, db, n);
  // A choice that is none, or a cell with no number, stays the row's: no
  // rounding or 0 of the copy stands for it.
  c.heldCells = shell::CellsNoControlShows(GirderRowInputCheck(db, i));

  c.girderType = db.dbGirderType[n];
  switch (c.girderType) {
    case section::LTable: c.girderLRow = db.dbGirderLRow[n]; break;
    case section::LBuiltUp:
      SetDims(c.girderLbDims, db.dbGirderH[n], db.dbGirderB[n], db.dbGirderTw[n], db.dbGirderTf[n],
              db.dbGirderEcc[n]);
      break;
    case section::TBuiltUp:
      SetDims(c.girderTbDims, db.dbGirderH[n], db.dbGirderB[n], db.dbGirderTw[n], db.dbGirderTf[n], 0);
      break;
    case section::FlatbarBuiltUp: SetDims(c.girderFbDims, db.dbGirderH[n], 0, db.dbGirderTw[n], 0, 0); break;
    case section::BulbFlat: c.girderBfRow = db.dbGirderBfRow[n]; break;
    case section::Rhs: SetDims(c.girderRhsDims, db.dbGirderH[n], db.dbGirderB[n], db.dbGirderTw[n], 0, 0); break;
    case section::Trapez:
      SetDims(c.girderUspDims, db.dbGirderH[n], db.dbGirderB[n], db.dbGirderTw[n], 0, db.dbGirderA[n]);
      break;
    default: break;
  }
  // Column 20 belongs to the girders with a flange; every other girder takes
  // the New-file choice, never the one a row before it left.
  c.ignoreWebClass4 = Flanged(c.girderType) ? shell::BatchChoice(db.dbIgnoreWebClass4[n]) : kNewFileIgnoreWebClass4;

  c.stiffenerType = db.dbStiffenerType[n];
  const float H = db.dbStiffenerH[n], B = db.dbStiffenerB[n], tw = db.dbStiffenerTw[n], tf = db.dbStiffenerTf[n];
  switch (c.stiffenerType) {
    case section::LTable: c.stiffenerLRow = db.dbStiffenerLRow[n]; break;
    case section::LBuiltUp: SetDims(c.stiffenerLbDims, H, B, tw, tf, 0); break;
    case section::TBuiltUp: SetDims(c.stiffenerTbDims, H, B, tw, tf, 0); break;
    case section::FlatbarBuiltUp: SetDims(c.stiffenerFbDims, H, 0, tw, 0, 0); break;
    case section::BulbFlat: c.stiffenerBfRow = db.dbStiffenerBfRow[n]; break;
    case section::Rhs: SetDims(c.stiffenerRhsDims, H, B, tw, 0, 0); break;
    case section::Trapez: SetDims(c.stiffenerUspDims, H, B, tw, 0, db.dbStiffenerA[n]); break;
    case section::IBuiltUp: SetDims(c.stiffenerIbDims, H, B, tw, tf, 0); break;
    default: break;
  }

  // A profile that no table or code gives is the case's as typed: it is
  // never calculated, and no table row or dimensions of another row stand
  // for it.
  c.girderNotFound = db.dbGirderNotFound[n];
  c.stiffenerNotFound = db.dbStiffenerNotFound[n];

  std::string refused = GirderRowInputError(db, i);
  if (!refused.empty()) {
    // The window names the row's refusal as it names its own fields.
    const std::string shown = GirderRowInputCheck(db, i, shell::kBucklingFields).Shown();
    shell::ShowRefusedRow(s.run.lastCalculation, shown, CaseInputOf(s), [&s] {
      s.view->SetVisible("fr_err", false);
      s.view->RefreshMainForm();
      ShowGirderCaseInput(s);
      s.view->ListResults(s.run.checkMode);
    });
    return refused;
  }
  SetCurrentGirder(s, c.girderType);
  SetCurrentStiffener(s, c.stiffenerType);
  RecalculateGirder(s);
  s.view->RefreshMainForm();
  return {};
}

std::string GirderBatchResultHeader() {
  shell::ResultLineBuilder line;
  for (std::string_view label : kColumnLabels) line.Add(label);
  return line.Take();
}

std::string GirderBatchProfileText(const GirderState& s) {
  const GirderProfile& g = s.profile;
  return ProfileText(s.girder.girderType, g.H, g.B, g.tw, g.tf, &g.a);
}

std::string StiffenerBatchProfileText(const GirderState& s) {
  const StiffenerProfile& st = s.stiffener;
  return ProfileText(s.girder.stiffenerType, st.H, st.B, st.tw, st.tf, nullptr);
}

std::string GirderRowFailure(const GirderState& s) {
  if (!s.run.calcFailure.empty()) return std::string(shell::kCalcErrorLead) + s.run.calcFailure;
  return shell::UnmadeCheckComment(s.run.lastCalculation);
}

std::string FormatGirderResultLine(const GirderState& s) {
  const GirderCase& c = s.girder;
  const BucklingResults& b = s.buckling;
  const ScantlingResults& r = s.scantling;
  const bool continuous = c.supportCondition == Continuous;
  shell::ResultLineBuilder line;
  shell::AddCaseLeadColumns(line, c.proj, c.ident, c.safetyFormat == Lrfd, c.ufa, c.fyp, c.fys, c.e, c.gm,
                            c.optimizeZstar != 0);
  line.Add(c.widthMethod == Method1 ? "Method 1" : "Method 2");
  line.YesNo(continuous);
  line.YesNo((continuous ? c.contUserValues : c.snipedUserValues) == 0);
  line.Number(b.Lk, "0");
  if (continuous) {
    line.Number(c.mcf, "0.0");
  } else {
    line.Number(c.msf, "0.0");
  }
  line.NumberWhere(continuous, c.mcs, "0.0");
  line.YesNo(c.stiffContinuous != 0);
  line.YesNo(c.considerShear != 0);
  if (continuous) {
    line.YesNo(c.onlyPoint2 == 1);
  } else {
    line.Add(kNoValue);
  }
  line.Add(GirderBatchProfileText(s));
  line.Add(StiffenerBatchProfileText(s));
  for (double v : {c.l1, c.l2, c.lg, c.lpp, c.lt, c.s1, c.t, c.sigx1, static_cast<double>(c.sigx3), c.sigy1,
                   static_cast<double>(c.tau1), c.p1}) {
    line.Text(v);
  }
  line.Number(s.width.Le, "00.0");
  line.Number(b.p0, "0.000");
  line.Number(1000 * b.zstar, "0.0");
  line.Number(s.width.Sigxsd, "00.0");
  shell::AddBeamColumnForceColumns(line, b, continuous);
  line.NumberWhere(continuous, b.Mst1Rd, "0.0");
  line.Number(b.Mst2Rd, "0.0");
  line.NumberWhere(continuous, b.Mp1Rd, "0.0");
  line.Number(b.Mp2Rd, "0.0");
  line.Number(b.u, "0.000");
  // A condition of the calculation (calcError) leaves every usage factor in
  // doubt, a check not made (the axial force at the Euler load) its own: the
  // row keeps its other numbers and says why in its comment.
  const bool shown = s.run.calcError.empty();
  const ResultLines& l = s.lines;
  shell::AddInteractionColumns(line, continuous, b.UF1g, b.UF1p, b.UF2g, b.UF2p,
                               {l.uf1gLine, l.uf1pLine, l.uf2gLine, l.uf2pLine}, shown);
  line.Usage(shown, b.UFlv, l.shearLine);
  line.Add(kGirderYieldMark);
  line.Usage(shown, r.UFyp, l.yieldPLine);
  line.Usage(shown, r.UFyg, l.yieldGLine);
  line.Usage(shown, r.UFzp, l.modulusPLine);
  line.Usage(shown, r.UFzg, l.modulusGLine);
  line.Usage(shown, r.UFaw, l.webAreaLine);
  if (const std::string failure = GirderRowFailure(s); !failure.empty()) {
    line.Add(failure);
  } else {
    line.Add(s.run.calcError.empty() ? shell::kCalcOk : shell::kSigyStressTooHigh);
  }
  line.Add(FormatNumber(s.width.leYield, "0.0") + " ");
  for (double v : {s.yield.AeYield, s.yield.IyYield, s.yield.WypYield, s.yield.WygYield}) line.Add(Scientific3(v));
  return line.Take();
}

std::string FormatGirderFailedLine(const GirderBatchDatabase& db, int16_t i, const std::string& comment) {
  const auto n = static_cast<size_t>(i);
  const bool continuous = shell::IsContinuousRow(db, n);
  // The columns that refused the row read out of range.
  const shell::InputRangeCheck refused = GirderRowInputCheck(db, i);
  const auto yesNo = [&refused](std::string_view column, bool yes) {
    return refused.Written(column, yes ? "Yes" : "No");
  };
  shell::ResultLineBuilder line;
  shell::AddCaseLeadColumns(line, db.dbProject[n], db.dbIdent[n], shell::BatchChoice(db.dbDesignMethod[n]) == Lrfd,
                            db.dbUfa[n], db.dbFyp[n], db.dbFys[n], db.dbE[n], db.dbGm[n], db.dbOptimizeZstar[n] != 0,
                            refused);
  line.Add(refused.Written("Effective width of plate", db.dbWidthMethod[n] == 0 ? "Method 1" : "Method 2"));
  line.Add(yesNo("Cont Girder", continuous));
  line.Add(yesNo("Rec lk/m-values", shell::BatchBucklingChoice(db, n) == 0));
  for (const std::string& column : shell::RefusedBatchBucklingColumns(refused, db, n)) line.Add(column);
  line.Add(yesNo("Stiffener cont through girder", db.dbStiffContinuous[n] != 0));
  line.Add(yesNo("Webreduction Vsd>0.5*Vrd", db.dbConsiderShear[n] != 0));
  line.Add(refused.Written("Only control point 2", shell::GivesContinuousColumns(db, n)
                                                      ? (db.dbOnlyPoint2[n] == 1 ? "Yes" : "No")
                                                      : std::string(kNoValue)));
  // A profile read is spelt as a calculated row spells it; one whose code
  // gives none stands as typed.
  const double ecc = db.dbGirderEcc[n];
  line.Add(refused.Written("Girder", db.dbGirderText[n].value_or(ProfileText(db.dbGirderType[n], db.dbGirderH[n],
                                                                             db.dbGirderB[n], db.dbGirderTw[n],
                                                                             db.dbGirderTf[n], &ecc))));
  line.Add(refused.Written("Stiffener",
                           db.dbStiffenerText[n].value_or(ProfileText(db.dbStiffenerType[n], db.dbStiffenerH[n],
                                                                      db.dbStiffenerB[n], db.dbStiffenerTw[n],
                                                                      db.dbStiffenerTf[n], nullptr))));
  const std::pair<std::string_view, float> values[] = {
      {"L1", db.dbL1[n]},       {"L2", db.dbL2[n]},       {"Lg", db.dbLg[n]},     {"Lp", db.dbLpp[n]},
      {"Lt", db.dbLt[n]},       {"s", db.dbS1[n]},        {"t", db.dbT[n]},       {"Sigx1", db.dbSigx1[n]},
      {"Sigx3", db.dbSigx3[n]}, {"Sigy", db.dbSigy1[n]},  {"Tau", db.dbTau1[n]},  {"pd", db.dbP1[n]}};
  for (const auto& [column, value] : values) line.Add(refused.Written(column, platform::FormatSingle(value)));
  // Columns 33 to 66 and 68 to 72 are results.
  for (int k = 33; k <= 66; ++k) line.Add(k == 61 ? kGirderYieldMark : kNoValue);
  line.Add(comment);
  for (int k = 68; k <= 72; ++k) line.Add(kNoValue);
  return line.Take();
}

std::string GirderResultFileName(const std::string& batchFile) { return shell::BatchResultPath(batchFile, "solvo"); }

namespace {

// The girder rows as the shared run writes them.
class GirderRowRun : public shell::DatabaseRowRun<GirderBatchDatabase> {
 public:
  GirderRowRun(GirderState& s, const GirderBatchDatabase& db) : DatabaseRowRun(db), s_(s) {}
  shell::CheckedRow CheckedLine(size_t i) override {
    const auto row = static_cast<int16_t>(i);
    const std::string refused = LoadGirderDatabaseRow(s_, db_, row);
    // A profile not found: its comment in the file, the profile in the note.
    if (!refused.empty()) throw shell::BatchRowRefused(refused, shell::RefusedRowNote(refused, NotFoundCells(db_, i)));
    shell::RequireCalculated(s_.run.lastCalculation);
    return {FormatGirderResultLine(s_), GirderRowFailure(s_)};
  }
  // The box of a failed first effective-width method: the row's failure
  // names its cause.
  bool ReportsAFailure(std::string_view message) const override {
    return shell::TrimBlanks(message) == kErrorInCalculation;
  }
  std::string FailedLine(size_t i, const std::string& comment) override {
    return FormatGirderFailedLine(db_, static_cast<int16_t>(i), comment);
  }
  std::string_view CommentColumn() const override { return "Comment"; }

 private:
  GirderState& s_;
};

}  // namespace

shell::BatchRunNotes SaveGirderDatabaseResults(GirderState& s, GirderBatchDatabase& db, const std::string& path) {
  // Writing the results over the batch file would destroy the input.
  if (path == db.dbInputFile) {
    throw RunError(ErrorCode::InvalidCall, "the result file would replace the batch file " + path);
  }
  GirderRowRun rows(s, db);
  shell::BatchRunNotes notes = shell::RunBatchQuietly<GirderView, MessageIcon>(
      s, ShowBatchCase, path, GirderBatchResultHeader(), static_cast<size_t>(db.dbRowCount), rows);
  db.dbSelected = 0;
  return notes;
}

shell::BatchRunNotes DummyBatchFiles(GirderState& s, GirderBatchDatabase& db) {
  const std::string folder = Folder(s.run.lastDir);
  const std::string result = folder + "dummy.solvo";
  shell::ClearStartupResults(result);
  ReadGirderDatabase(s, db, folder + "dummy.solvi");
  // Every data row is loaded and checked by the result writer, which leaves
  // the case on the last one; a file without data rows loads nothing and
  // still gets its result file.
  s.run.batchFile = result;
  return SaveGirderDatabaseResults(s, db, result);
}

}  // namespace solvane
