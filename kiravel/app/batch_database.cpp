// The batch database reader and the start-up batch.
//
// A batch line has its blanks (not tabs) trimmed at both ends and is split at
// every tab. Its first field decides the kind: "End" in any letter case closes
// the database, a leading "%" makes a comment row, anything else is a data row
// of at least 30 fields (more are ignored). Numbers go through ParseNumber, so
// both "." and "," work as decimal separator.

#include "kiravel/app/batch_database.h"

#include <string_view>

#include "shell/batch_quiet_run.h"
#include "shell/number_parsing.h"
#include "kiravel/engine/panel_view.h"
#include "shell/batch_lines.h"
#include "shell/batch_row.h"
#include "section/profile_tables.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"

namespace kiravel {
namespace {

using platform::ErrorCode;
using platform::RunError;

constexpr size_t kDataFields = 30;

using RowFields = shell::BatchRowFields;

// Reads the profile code (field 16) and its dimensions (field 17) into entry
// n; an unknown code (also "lr": the codes are compared exactly) sets nothing.
void ReadProfile(PanelState& s, BatchDatabase& db, size_t n, const RowFields& row) {
  const std::optional<shell::BatchProfile> p = shell::ReadBatchProfile(row, 16, true);
  if (!p) return;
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
  if (p->type == section::LTable) {
    // tf takes no part in the search.
    db.dbStiffenerLRow[n] = FindAngleRow(s, db.dbStiffenerH[n], db.dbStiffenerB[n], db.dbStiffenerTw[n]);
  } else if (p->type == section::BulbFlat) {
    db.dbStiffenerBfRow[n] = FindBulbFlatRowOrDefault(s, db.dbStiffenerH[n], db.dbStiffenerTw[n]);
  }
}

void ReadDataRow(PanelState& s, BatchDatabase& db, size_t n, const RowFields& row) {
  db.dbRowKind[n] = BatchData;
  db.dbProject[n] = std::string(row.Text(0));
  db.dbIdent[n] = std::string(row.Text(1));
  db.dbDesignMethod[n] = row.Number(2);
  db.dbUfa[n] = row.Number(3);
  db.dbFyp[n] = row.Number(4);
  db.dbFys[n] = row.Number(5);
  db.dbE[n] = row.Number(6);
  db.dbGm[n] = row.Number(7);
  db.dbOptimizeZstar[n] = row.Number(8);
  db.dbSupportCondition[n] = row.Integer(9);
  if (db.dbSupportCondition[n] == Continuous) {
    db.dbContUserValues[n] = row.Number(10);
    if (db.dbContUserValues[n] == 1.0f) {
      db.dbLk[n] = row.Number(11);
      db.dbMcf[n] = row.Number(12);
      db.dbMcs[n] = row.Number(13);
    }
  } else {
    db.dbSnipedUserValues[n] = row.Integer(10);
    if (db.dbSnipedUserValues[n] == 1) {
      db.dbLk[n] = row.Number(11);
      db.dbMsf[n] = row.Number(12);
    }
  }
  db.dbPlateFixation[n] = row.Integer(14);
  db.dbConsiderShear[n] = row.Integer(15);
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
  // The rows go into a copy that replaces db only when the "End" row is
  // reached: a failed read must not leave rows of two files mixed behind the
  // list of the earlier one.
  BatchDatabase read = db;
  const size_t end = shell::ReadBatchLines(
      path, BatchDatabase::kMaxIndex,
      [&](size_t n, shell::BatchLineKind kind, const std::vector<std::string_view>& fields) {
        read.dbProject[n] = std::string(fields[0]);
        if (kind == shell::BatchLineKind::End) return;
        if (kind == shell::BatchLineKind::Comment) {
          read.dbRowKind[n] = BatchComment;
          return;
        }
        if (fields.size() < kDataFields) throw RunError(ErrorCode::IndexOutOfRange);
        ReadDataRow(s, read, n, RowFields(fields, s.run.decimalProbe));
      });
  read.dbRowCount = static_cast<int16_t>(end);
  read.dbFile = path;
  db = std::move(read);
}

int16_t FindAngleRow(const PanelState& s, float h, float b, float tw) {
  return section::FindAngleRow(s.tables, h, b, tw).value_or(0);
}

int16_t FindBulbFlatRowOrDefault(PanelState& s, float h, float tw) {
  if (const std::optional<int16_t> found = section::FindBulbFlatRow(s.tables, h, tw)) return *found;
  s.view->ShowMessage(" Profile not found, program choo default ", MessageIcon::None);
  return s.panel.stiffenerBfRow;
}

int FirstBatchDataRow(const BatchDatabase& db) {
  // Only the rows read count: the entries behind them belong to no row of the file.
  for (int i = 0; i < db.dbRowCount; ++i) {
    if (db.dbRowKind[static_cast<size_t>(i)] == BatchData) return i;
  }
  return -1;
}

std::string BatchResultFileName(const std::string& batchFile) {
  const size_t keep = batchFile.size() >= 5 ? batchFile.size() - 5 : 0;
  return batchFile.substr(0, keep) + "kirvo";
}

void ShowBatchCase(PanelState& s) {
  s.view->RefreshMainForm();
  s.view->RedrawPanelSketch();
}

void DummyBatchFiles(PanelState& s, BatchDatabase& db) {
  std::string folder = s.run.lastDir;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  ReadPanelDatabase(s, db, folder + "dummy.kirvi");
  shell::QuietBatchRun<PanelState, PanelView> quiet(s, SilentPanelView(), ShowBatchCase);
  const int first = FirstBatchDataRow(db);
  // A file without data rows loads nothing and still gets its result file.
  if (first >= 0) LoadPanelDatabaseRow(s, db, static_cast<int16_t>(first));
  const std::string result = folder + "dummy.kirvo";
  SavePanelDatabaseResults(s, db, result);
  db.dbFile = result;
  quiet.Finish();
}

}  // namespace kiravel
