// The batch row loader: one data row of the batch database becomes the case,
// and the checks run in the loader's own order (no input corrections, no
// material look-ups: the row's yield strengths are used as read).

#include "kiravel/app/batch_database.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/batch_database.h"
#include "shell/batch_row.h"
#include "shell/batch_run.h"
#include "shell/calculation_outcome.h"
#include "shell/held_cells.h"

namespace kiravel {
namespace {

// A table row by index; an index outside the table is a subscript error.
template <typename Table>
const typename Table::value_type& TableRow(const Table& table, int16_t row) {
  if (row < 0 || static_cast<size_t>(row) >= table.size()) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  return table[static_cast<size_t>(row)];
}

}  // namespace

void CopyBatchRowToCase(PanelCase& c, const MaterialTable& materials, const BatchDatabase& db, size_t i) {
  shell::CopyBatchLeadColumns(c, db, i, materials);
  c.safetyFormat = shell::BatchChoice(db.dbDesignMethod[i]);
  c.supportCondition = shell::BatchSupportCondition(db.dbSupportCondition[i]);
  // The continuous choice is read for continuous rows only. A sniped row takes
  // the recommended choice: a 1 left in its entry by an earlier file would keep
  // the stiffener check from restoring km1, which a sniped row sets to 0.
  c.contUserValues = c.supportCondition == Continuous ? shell::BatchChoice(db.dbContUserValues[i])
                                                      : static_cast<int16_t>(Recommended);
  c.snipedUserValues = shell::BatchChoice(db.dbSnipedUserValues[i]);
  c.plateFixation = db.dbPlateFixation[i];
  c.considerShear = shell::BatchChoice(db.dbConsiderShear[i]);
  c.stiffnessControl = 0;
  c.webStiffenerDirection = Longitudinal;
  c.s1 = db.dbS1[i];
  c.s2 = db.dbS2[i];
  c.sigx1 = db.dbSigx1[i];
  c.sigx2 = db.dbSigx2[i];
  c.sigy1 = db.dbSigy1[i];
  c.sigy3 = db.dbSigy3[i];
  c.tau1 = db.dbTau1[i];
  c.p1 = db.dbP1[i];
  c.t = db.dbT[i];
  c.l = db.dbL[i];
  c.lt = db.dbLt[i];
  c.lg = db.dbLg[i];
  shell::CopyBatchBucklingValues(c, db, i);
  // A choice that is none, or a cell with no number, stays the row's: no
  // rounding or 0 of the copy above stands for it.
  c.heldCells = shell::CellsNoControlShows(BatchRowInputCheck(db, i));
  c.lkcAwaitsRecommended = false;
}

namespace {

// Entry i of the database as the case and the profile members take it; the
// table rows are looked up here, so that storing it cannot fail.
struct RowCase {
  PanelCase c;
  StiffenerProfile p;
};
RowCase CaseOfRow(const PanelState& s, const BatchDatabase& db, size_t i) {
  RowCase loaded{s.panel, s.stiffener};
  PanelCase& c = loaded.c;
  CopyBatchRowToCase(c, s.materials, db, i);
  c.stiffenerType = db.dbStiffenerType[i];
  // A profile that no table or code gives is the case's as typed: it is
  // not calculated, and no table row or dimensions of another row stand
  // for it.
  c.stiffenerNotFound = db.dbProfileNotFound[i];
  if (!c.stiffenerNotFound.empty()) return loaded;

  StiffenerProfile& p = loaded.p;
  const auto builtUp = [&](BuiltUpDims& dims) {
    dims.H = db.dbStiffenerH[i];
    dims.B = db.dbStiffenerB[i];
    dims.tw = db.dbStiffenerTw[i];
    dims.tf = db.dbStiffenerTf[i];
  };
  switch (c.stiffenerType) {
    case section::LTable: {
      c.stiffenerLRow = db.dbStiffenerLRow[i];
      const section::AngleRow& row = TableRow(s.tables.lprof, c.stiffenerLRow);
      p.H = row.h;
      p.B = row.b;
      p.tw = row.tw;
      p.tf = row.tf;
      break;
    }
    case section::LBuiltUp:
      builtUp(c.stiffenerLbDims);
      c.stiffenerLbDims.a = db.dbStiffenerEcc[i];
      break;
    case section::TBuiltUp:
      builtUp(c.stiffenerTbDims);
      break;
    case section::FlatbarBuiltUp:
      c.stiffenerFbDims.H = db.dbStiffenerH[i];
      c.stiffenerFbDims.tw = db.dbStiffenerTw[i];
      break;
    case section::BulbFlat: {
      c.stiffenerBfRow = db.dbStiffenerBfRow[i];
      const section::BulbFlatRow& row = TableRow(s.tables.bfprof, c.stiffenerBfRow);
      p.H = row.h;
      p.tw = row.tw;
      p.c = row.c;
      p.r = row.r;
      p.As = row.A;
      break;
    }
    case section::Rhs:
      c.stiffenerRhsDims.H = db.dbStiffenerH[i];
      c.stiffenerRhsDims.B = db.dbStiffenerB[i];
      c.stiffenerRhsDims.tw = db.dbStiffenerTw[i];
      break;
    case section::Trapez:
      c.stiffenerUspDims.H = db.dbStiffenerH[i];
      c.stiffenerUspDims.B = db.dbStiffenerB[i];
      c.stiffenerUspDims.a = db.dbStiffenerA[i];
      c.stiffenerUspDims.tw = db.dbStiffenerTw[i];
      break;
    case section::IBuiltUp:
      builtUp(c.stiffenerIbDims);
      break;
    default:
      break;
  }
  return loaded;
}

// The input corrections of the window's calculation, until every rule holds:
// each call corrects one value at most, and a row must not depend on what
// the row before it left corrected.
void CorrectRowInput(PanelState& s) {
  const PanelCase& c = s.panel;
  for (int k = 0; k < 3; ++k) {
    const double s1 = c.s1, s2 = c.s2;
    const float lg = c.lg;
    CorrectPanelInput(s);
    if (c.s1 == s1 && c.s2 == s2 && c.lg == lg) return;
  }
}

// The loader's chain of checks, from the design stresses to the scantling checks.
void RunBatchRowChecks(PanelState& s) {
  RequirePositivePanelInputs(s.panel);
  ComputePanelDesignStresses(s);
  s.run.calcError.clear();
  ComputeStiffenerEffectiveWidths(s);
  CheckPlateBuckling(s);
  ComputeStiffenerEffectiveSection(s);
  CheckStiffenerBuckling(s);
  if (s.panel.supportCondition == Continuous && s.panel.optimizeZstar == 1) {
    OptimizeStiffenerZStar(s);
  }
  // The row's own recommended length, never that of the row before or none.
  ShowRecommendedBucklingLength(s);
  SetYieldPlateWidth(s);
  // The section is computed again with this row's yield plate width, which
  // resets z*; the z* that the usage factors were computed with is kept, so
  // that the result file reports the optimised z* beside them.
  const float zstar = s.buckling.zstar;
  ComputeStiffenerEffectiveSection(s);
  s.buckling.zstar = zstar;
  CheckPlateScantling(s);
  CheckStiffenerScantling(s);
  WithholdAfterCondition(s);
}

}  // namespace

std::string BatchRowInputError(const BatchDatabase& db, size_t i) { return BatchRowInputCheck(db, i).Comment(); }

shell::InputRangeCheck BatchRowInputCheck(const BatchDatabase& db, size_t i, const shell::BucklingValueNames& names) {
  shell::InputRangeCheck check;
  check.NoNumbers(shell::BucklingCellsNamed(db.dbNoNumbers[i], names));
  shell::CheckBatchLeadColumns(check, db.dbDesignMethod[i], db.dbUfa[i], db.dbFyp[i], db.dbFys[i], db.dbE[i],
                               db.dbGm[i], db.dbOptimizeZstar[i]);
  shell::CheckBatchSupportColumns(check, db, i, "Cont Stiffener", names);
  check.Choice(db.dbPlateFixation[i], "kpp");
  check.Choice(db.dbConsiderShear[i], "Webreduction Vsd>0.5*Vrd");
  // The dimensions typed in the row (for LR and BF the look-up keys), or a
  // profile that stands as typed.
  shell::CheckBatchProfile(check,
                           {db.dbStiffenerType[i], db.dbStiffenerH[i], db.dbStiffenerB[i], db.dbStiffenerA[i],
                            db.dbStiffenerTw[i], db.dbStiffenerTf[i], db.dbStiffenerEcc[i]},
                           "Profile", !db.dbProfileNotFound[i].empty());
  check.Positive({{db.dbL[i], "L"}, {db.dbLg[i], "Lg"}, {db.dbT[i], "t"}, {db.dbS1[i], "s1"}, {db.dbS2[i], "s2"},
                  {db.dbLt[i], "Lt"}});
  return check;
}

std::string LoadPanelDatabaseRow(PanelState& s, const BatchDatabase& db, int16_t i) {
  if (i < 0 || i > BatchDatabase::kMaxIndex) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  const size_t n = static_cast<size_t>(i);
  // Everything that refuses the row is decided, and its table rows looked
  // up, before the case changes: the row becomes the case whole.
  const std::string refused = BatchRowInputError(db, n);
  RowCase row = CaseOfRow(s, db, n);
  // A row is a case of its own: nothing of the row before (a refusal, an
  // outcome, what was told) decides whether or how it is calculated.
  s.run.lastCalculation.NewCase();
  s.panel = std::move(row.c);
  s.stiffener = row.p;
  s.run.caseFromBatch = true;
  if (!refused.empty()) {
    // The window names the row's refusal as it names its own fields.
    const std::string shown = BatchRowInputCheck(db, n, shell::kBucklingFields).Shown();
    shell::ShowRefusedRow(s.run.lastCalculation, shown, CaseInputOf(s), [&s] {
      s.view->RefreshMainForm();
      ShowRowInput(s);
      s.view->ListResults(s.run.checkMode);
    });
    return refused;
  }
  CorrectRowInput(s);
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  // The sketch is drawn afresh once the row's stiffener is set, rather than over
  // the former picture with the former stiffener.
  s.view->RedrawPanelSketch();
  // The controls show the row; handlers of controls that change may
  // recalculate, and the checks below start from the inputs as they are then.
  s.view->RefreshMainForm();
  // The row's checks are its calculation: the list shows their outcome, a
  // failure's too.
  try {
    shell::RunCalculation(s.run.lastCalculation, CaseInputOf(s), [&s] { RunBatchRowChecks(s); });
  } catch (...) {
    s.view->ListResults(s.run.checkMode);
    throw;
  }
  s.view->ListResults(s.run.checkMode);
  return {};
}

}  // namespace kiravel
