// The batch database reader and the start-up batch.
//
// A batch line has its blanks (not tabs) trimmed at both ends and is split at
// every tab. Its first field decides the kind: "End" in any letter case closes
// the database, a leading "%" makes a comment row, anything else is a data row
// of at least 30 fields (more are ignored). Numbers are read alike in every
// locale, with "." or "," as decimal separator; a cell that holds none
// refuses its row, and the reading goes on.

#include "kiravel/app/batch_database.h"

#include <string_view>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "section/profile_tables.h"
#include "section/stiffener_profile.h"
#include "shell/batch_database.h"
#include "shell/batch_row.h"
#include "shell/batch_run.h"

namespace kiravel {
namespace {

using platform::ErrorCode;
using platform::RunError;

// The 30 fields of a data row, named as the result file's header names
// their columns (fields 16 and 17 are the one column "Profile").
constexpr std::string_view kFieldColumns[] = {
    "Project", "Identification", "Design-method", "Allow/Basic Usage Factor", "Material-plate",
    "Material-stiff", "E-modulus", "Materialfactor", "z*-optimize", "Cont Stiffener",
    "Rec lk/m-values", "Lk", "mf", "ms", "kpp", "Webreduction Vsd>0.5*Vrd", "Profile", "Profile", "L", "Lg",
    "t", "s1", "s2", "Lt", "SigxA", "SigxB", "SigyA", "SigyC", "Tau", "pd"};

using RowFields = shell::BatchRowFields;

// Marks entry n as a row whose profile no table or code gives, named as typed.
void ProfileNotFound(BatchDatabase& db, size_t n, const RowFields& row) {
  db.dbProfileNotFound[n] = shell::BatchProfileCells(row.Text(16), row.Text(17), "Profile");
}

// Reads the profile code (field 16) and its dimensions (field 17) into entry n.
void ReadProfile(const PanelState& s, BatchDatabase& db, size_t n, RowFields& row) {
  // Entry n may hold a row of an earlier file.
  db.dbProfileNotFound[n].clear();
  db.dbStiffenerText[n].clear();
  const std::optional<shell::BatchProfile> p = shell::ReadBatchProfile(row, 16, true, "Profile");
  if (!p) {
    // An unknown code (also "lr": the codes are compared exactly) sets no
    // dimensions and marks the row, so that it is never calculated with the
    // profile of an earlier row or file.
    db.dbStiffenerType[n] = kUnknownProfile;
    db.dbStiffenerText[n] = shell::TypedBatchProfile(row.Text(16), row.Text(17));
    ProfileNotFound(db, n, row);
    return;
  }
  db.dbStiffenerType[n] = p->type;
  switch (p->type) {
    case section::LTable:
    case section::TBuiltUp:
    case section::IBuiltUp:
    case section::LBuiltUp:
      db.dbStiffenerH[n] = p->H;
      db.dbStiffenerB[n] = p->B;
      db.dbStiffenerTw[n] = p->Tw;
      db.dbStiffenerTf[n] = p->Tf;
      if (p->type == section::LBuiltUp) db.dbStiffenerEcc[n] = p->Ecc;
      break;
    case section::FlatbarBuiltUp:
    case section::BulbFlat:
      db.dbStiffenerH[n] = p->H;
      db.dbStiffenerTw[n] = p->Tw;
      break;
    case section::Rhs:
      db.dbStiffenerH[n] = p->H;
      db.dbStiffenerB[n] = p->B;
      db.dbStiffenerTw[n] = p->Tw;
      break;
    case section::Trapez:
      db.dbStiffenerH[n] = p->H;
      db.dbStiffenerB[n] = p->B;
      db.dbStiffenerA[n] = p->A;
      db.dbStiffenerTw[n] = p->Tw;
      break;
    default:
      break;
  }
  // An LR or BF whose dimensions no row of its table has is in no table: the
  // row is refused for its profile rather than calculated with the table's
  // first row or with the bulb flat that the case held before. One whose
  // dimensions hold no number is looked up in no table: it stands as typed,
  // refused for the cell.
  std::optional<int16_t> found;
  if (p->type == section::LTable) {
    // tf takes no part in the search.
    if (p->numbers) found = FindAngleRow(s, db.dbStiffenerH[n], db.dbStiffenerB[n], db.dbStiffenerTw[n]);
    if (found) db.dbStiffenerLRow[n] = *found;
  } else if (p->type == section::BulbFlat) {
    if (p->numbers) found = FindBulbFlatRow(s, db.dbStiffenerH[n], db.dbStiffenerTw[n]);
    if (found) db.dbStiffenerBfRow[n] = *found;
  } else {
    return;
  }
  if (!found) ProfileNotFound(db, n, row);
}

void ReadDataRow(const PanelState& s, BatchDatabase& db, size_t n, RowFields& row) {
  db.dbRowKind[n] = BatchData;
  db.dbProject[n] = std::string(row.Text(0));
  db.dbIdent[n] = std::string(row.Text(1));
  db.dbDesignMethod[n] = row.Number(2);
  shell::ReadBatchMaterialColumns(db, n, row);
  // The choices are kept as the row gives them (a single: 1.0000001 is 1):
  // only 1 reads the typed values, and a value that is no choice refuses the
  // row rather than round to one.
  db.dbSupportCondition[n] = row.Number(9);
  if (shell::IsContinuousRow(db, n)) {
    db.dbContUserValues[n] = row.Number(10);
  } else {
    db.dbSnipedUserValues[n] = row.Number(10);
  }
  shell::ReadBatchBucklingValues(db, n, row, 10);
  db.dbPlateFixation[n] = row.Number(14);
  db.dbConsiderShear[n] = row.Number(15);
  ReadProfile(s, db, n, row);
  db.dbL[n] = row.Number(18);
  db.dbLg[n] = row.Number(19);
  db.dbT[n] = row.Number(20);
  db.dbS1[n] = row.Number(21);
  db.dbS2[n] = row.Number(22);
  db.dbLt[n] = row.Number(23);
  db.dbSigx1[n] = row.Number(24);
  db.dbSigx2[n] = row.Number(25);
  db.dbSigy1[n] = row.Number(26);
  db.dbSigy3[n] = row.Number(27);
  db.dbTau1[n] = row.Number(28);
  db.dbP1[n] = row.Number(29);
}

}  // namespace

void ReadPanelDatabase(PanelState& s, BatchDatabase& db, const std::string& path) {
  platform::InputFile file(path);
  // The rows go into a copy that replaces db only when the "End" row is
  // reached: a failed read must not leave rows of two files mixed behind the
  // list of the earlier one. A failure in a line names it.
  BatchDatabase read = db;
  const size_t end = shell::ReadBatchDatabaseLines(
      file, read, kFieldColumns, BatchComment, [&](size_t n, RowFields& row) { ReadDataRow(s, read, n, row); });
  read.dbRowCount = static_cast<int16_t>(end);
  read.dbFile = path;
  db = std::move(read);
}

std::optional<int16_t> FindAngleRow(const PanelState& s, float h, float b, float tw) {
  return section::FindAngleRow(s.tables, h, b, tw);
}

std::optional<int16_t> FindBulbFlatRow(const PanelState& s, float h, float tw) {
  return section::FindBulbFlatRow(s.tables, h, tw);
}

std::string BatchResultFileName(const std::string& batchFile) { return shell::BatchResultPath(batchFile, "kirvo"); }

void ShowRowInput(PanelState& s) {
  s.view->RedrawPanelSketch();
  const PanelCase& c = s.panel;
  const int16_t type = c.stiffenerType;
  if (!c.stiffenerNotFound.empty() || c.heldCells.Holds(kProfileColumn)) {
    // Named as the row names it, beside the picture of its code's type (none
    // for a code the program does not know); the current stiffener is no
    // section of the case and is shown nowhere.
    const bool known = type >= section::LTable && type <= section::IBuiltUp;
    s.view->ShowStiffenerProfile(PanelStiffenerText(c, s.stiffener),
                                 known ? section::StiffenerPictureName(type) : "");
    return;
  }
  // The row's own section becomes the current stiffener, so that the window,
  // the saved file and the page name the row's profile and none of an
  // earlier row's: its dimensions, and the properties of a section that can
  // exist (none of one that cannot).
  StiffenerProfile& p = s.stiffener;
  const section::StiffenerSource source = StiffenerSourceOf(c);
  try {
    section::SetStiffenerDimensions(p, type, s.tables, source);
  } catch (const std::exception&) {
    return;
  }
  try {
    section::ComputeStiffenerSection(p, type, source);
  } catch (const std::exception&) {
  }
  s.view->ShowStiffenerProfile(section::StiffenerProfileText(p, type), section::StiffenerPictureName(type));
}

void ShowBatchCase(PanelState& s) {
  // The last row whole: its input, its profile and its outcome as the run
  // left them; a refused row stays refused through the refresh.
  const shell::ShowingCase showing(s.run.lastCalculation, CaseInputOf(s));
  s.view->RefreshMainForm();
  ShowRowInput(s);
  s.view->ListResults(s.run.checkMode);
}

std::string DummyBatchFiles(PanelState& s, BatchDatabase& db) {
  std::string folder = s.run.lastDir;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string result = folder + "dummy.kirvo";
  shell::ClearStartupResults(result);
  ReadPanelDatabase(s, db, folder + "dummy.kirvi");
  // Every data row is loaded and checked by the result writer, which leaves
  // the case on the last one; a file without data rows loads nothing and
  // still gets its result file.
  const shell::BatchRunNotes notes = SavePanelDatabaseResults(s, db, result);
  db.dbFile = result;
  return notes.Text();
}

}  // namespace kiravel
