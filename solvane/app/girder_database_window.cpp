/*
 * Connects the girder batch database to the shared database window. An adapter passes the window's
 * requests to the girder batch procedures and to the run state in GirderState: reading a file,
 * counting and naming rows, loading a row and saving results. ShowGirderDatabaseWindow resets the
 * selection and gives the shared window a factory that builds it around that adapter.
 */
#include "solvane/app/girder_database_window.h"

#include <memory>

#include "solvane/engine/girder_view.h"
#include "shell/batch_database.h"

namespace solvane {
namespace {

class GirderBatchAccess : public shell::BatchDatabaseAccess {
 public:
  GirderBatchAccess(GirderState& s, GirderBatchDatabase& db) : s_(s), db_(db) {}

  std::string LastDir() const override { return s_.run.lastDir; }
  void SetLastDir(const std::string& folder) override { s_.run.lastDir = folder; }
  void Read(const std::string& path) override { ReadGirderDatabase(s_, db_, path); }
  int RowCount() const override { return db_.dbRowCount; }
  bool IsDataRow(int row) const override { return shell::IsDataRow(db_, row); }
  // A data row is listed by its identifier, a comment row by its project text.
  std::string Entry(int row) const override {
    const auto n = static_cast<size_t>(row);
    return db_.dbRowKind[n] == GirderBatchData ? db_.dbIdent[n] : db_.dbProject[n];
  }
  void LoadRow(int16_t row) override { LoadGirderDatabaseRow(s_, db_, row); }
  // With no batch file read there is no result path to offer; otherwise it is the batch name with
  // its last five characters replaced by solvo.
  std::string ResultPath() const override {
    return s_.run.batchFile.empty() ? std::string() : GirderResultFileName(s_.run.batchFile);
  }
  std::string SaveResults(const std::string& path) override {
    const shell::BatchRunNotes notes = SaveGirderDatabaseResults(s_, db_, path);
    // Set only after the results were written, since a failed write raises before this line.
    s_.run.batchFile = path;
    return notes.Text();
  }
  int ShownEntry() const override { return db_.dbSelected; }
  void Chosen(int row) override { db_.dbSelected = static_cast<int16_t>(row); }
  void NameCase(const std::string& name) override {
    // The row's name is kept in the run state and shown in the caption after the program's prefix.
    s_.run.batchRow = name;
    s_.view->ShowCaption(kCaptionPrefix + name);
  }

 private:
  GirderState& s_;
  GirderBatchDatabase& db_;
};

}  // namespace

shell::DatabaseWindow* ShowGirderDatabaseWindow(GirderState& s, GirderBatchDatabase& db, QWidget* owner) {
  db.dbSelected = 0;
  // The factory keeps references to s and db, so both must outlive every window it builds.
  return shell::ShowDatabaseWindow(owner, [&s, &db, owner] {
    const shell::DatabaseWindowTexts texts{"Show reults for girder:", QColor(), "*.solvi", "solvi",
                                           "*.solvi", "Error in Database File"};
    return new shell::DatabaseWindow(std::make_unique<GirderBatchAccess>(s, db), texts, owner);
  });
}

}  // namespace solvane
