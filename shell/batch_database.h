#pragma once
// What every program's batch database does alike with the columns they all
// have: dbRowKind (0 for a data row), dbProject (the first field of each
// line, a comment row's "%" text), dbRowCount (the End row's index) and
// kMaxIndex.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "section/material_table.h"
#include "shell/batch_lines.h"
#include "shell/batch_row.h"

namespace shell {

// Reads the lines of a batch file (a path or an opened platform::InputFile)
// into read: the first field of every line into dbProject, commentKind into
// dbRowKind for a comment row, and a data row, which needs a field for each
// of its columns (named as the result file's header names them), to
// readRow(n, row) with its BatchRowFields. The cells of a data row that hold
// no number go to dbNoNumbers, whatever the locale: such a row is refused for
// those columns, and the reading goes on. Returns the End row's index;
// raises as ReadBatchLines does.
template <typename Source, typename Database, typename ReadRow>
size_t ReadBatchDatabaseLines(Source& source, Database& read, std::span<const std::string_view> columns,
                              int16_t commentKind, const ReadRow& readRow) {
  return ReadBatchLines(source, Database::kMaxIndex,
                        [&](size_t n, BatchLineKind kind, const std::vector<std::string_view>& fields) {
                          read.dbProject[n] = std::string(fields[0]);
                          if (kind == BatchLineKind::End) return;
                          if (kind == BatchLineKind::Comment) {
                            read.dbRowKind[n] = commentKind;
                            return;
                          }
                          RequireFields(fields, columns.size());
                          BatchRowFields row(fields, columns);
                          readRow(n, row);
                          read.dbNoNumbers[n] = row.noNumbers();
                        });
}

// Whether data row n is of a continuous member: its support column reads 0
// (BatchSupportCondition), as the reader, the loader and the writer take it.
template <typename Database>
bool IsContinuousRow(const Database& db, size_t n) {
  return BatchSupportCondition(db.dbSupportCondition[n]) == 0;
}

// The choice of buckling length and moment factors of data row n as the row
// gives it: dbContUserValues of a continuous member, else dbSnipedUserValues.
template <typename Database>
float BatchBucklingChoice(const Database& db, size_t n) {
  return IsContinuousRow(db, n) ? db.dbContUserValues[n] : db.dbSnipedUserValues[n];
}

// Whether data row n gives the columns of a continuous member (the support
// moment factor ms, the girder's choice of control point 2): a continuous
// member, and one whose support column holds no choice, which refuses the
// row, and whose line writes them as the row gives them.
template <typename Database>
bool GivesContinuousColumns(const Database& db, size_t n) {
  return db.dbSupportCondition[n] != 1;
}

// The typed buckling length and moment factors of data row n, in the columns
// after its choice column: Lk and mf, and ms where the row gives it
// (GivesContinuousColumns). They are read only where the choice, as the
// caller stored it in dbContUserValues or dbSnipedUserValues, is 1.
template <typename Database>
void ReadBatchBucklingValues(Database& db, size_t n, BatchRowFields& row, size_t choiceField) {
  const bool continuous = IsContinuousRow(db, n);
  if (BatchBucklingChoice(db, n) != 1) return;
  db.dbLk[n] = row.Number(choiceField + 1);
  if (continuous) {
    db.dbMcf[n] = row.Number(choiceField + 2);
  } else {
    db.dbMsf[n] = row.Number(choiceField + 2);
  }
  if (GivesContinuousColumns(db, n)) db.dbMcs[n] = row.Number(choiceField + 3);
}

// The support column of data row n (named column) must be 0 or 1, and its
// choice of buckling length and moment factors is checked with the values it
// types (CheckBatchBucklingChoice), named as names says.
template <typename Database>
void CheckBatchSupportColumns(InputRangeCheck& check, const Database& db, size_t n, std::string_view column,
                              const BucklingValueNames& names = kBucklingColumns) {
  const bool continuous = IsContinuousRow(db, n);
  check.Choice(db.dbSupportCondition[n], column);
  CheckBatchBucklingChoice(check, BatchBucklingChoice(db, n), continuous, db.dbLk[n],
                           continuous ? db.dbMcf[n] : db.dbMsf[n], db.dbMcs[n], names);
}

// Columns Lk, mf and ms of the result line of data row n when it is not
// calculated (RefusedBucklingColumns).
template <typename Database>
std::array<std::string, 3> RefusedBatchBucklingColumns(const InputRangeCheck& refused, const Database& db, size_t n) {
  const bool continuous = IsContinuousRow(db, n);
  return RefusedBucklingColumns(refused, BatchBucklingChoice(db, n), GivesContinuousColumns(db, n), db.dbLk[n],
                                continuous ? db.dbMcf[n] : db.dbMsf[n], db.dbMcs[n]);
}

// Copies what the panel's and the girder's data rows share into the case:
// project, identification, the usage factor, the yield strengths, E, the
// material factor and the z* choice (rounded as BatchChoice rounds it), with
// the user-defined material of each list (its yield strength is the typed
// one). The design method is each program's own.
template <typename Case, typename Database>
void CopyBatchLeadColumns(Case& c, const Database& db, size_t n, const section::MaterialTable& materials) {
  c.proj = db.dbProject[n];
  c.ident = db.dbIdent[n];
  c.ufa = db.dbUfa[n];
  c.fyp = db.dbFyp[n];
  c.fys = db.dbFys[n];
  c.e = db.dbE[n];
  c.gm = db.dbGm[n];
  c.optimizeZstar = BatchChoice(db.dbOptimizeZstar[n]);
  c.fypMatIndex = materials.matLast[0];
  c.fysMatIndex = materials.matLast[1];
}

// Copies the typed buckling length and moment factors of data row n where the
// case's choice asks for them (its support condition and choices copied
// first); a sniped member has no support moment factor ms.
template <typename Case, typename Database>
void CopyBatchBucklingValues(Case& c, const Database& db, size_t n) {
  if (c.supportCondition == 0) {
    if (c.contUserValues == 1) {
      c.lkc = db.dbLk[n];
      c.mcf = db.dbMcf[n];
      c.mcs = db.dbMcs[n];
    }
  } else {
    if (c.snipedUserValues != 0) {
      c.lks = db.dbLk[n];
      c.msf = db.dbMsf[n];
    }
    c.mcs = 0;
  }
}

// Whether a row of the rows read is a data row; the entries behind them
// belong to no row of the file.
template <typename Database>
bool IsDataRow(const Database& db, int row) {
  return row >= 0 && row < db.dbRowCount && db.dbRowKind[static_cast<size_t>(row)] == 0;
}

// The first of rows rows that isDataRow takes for a data row, or -1.
template <typename IsData>
int FirstDataRow(int rows, const IsData& isDataRow) {
  for (int i = 0; i < rows; ++i) {
    if (isDataRow(i)) return i;
  }
  return -1;
}

// The first data row of the rows read, or -1.
template <typename Database>
int FirstDataRow(const Database& db) {
  return FirstDataRow(db.dbRowCount, [&db](int row) { return IsDataRow(db, row); });
}

// The result file of a batch file: its path with the last five characters
// (the input extension "kirvi") replaced by resultExtension ("kirvo").
inline std::string BatchResultPath(const std::string& batchFile, std::string_view resultExtension) {
  const size_t keep = batchFile.size() >= 5 ? batchFile.size() - 5 : 0;
  return batchFile.substr(0, keep) + std::string(resultExtension);
}

}  // namespace shell
