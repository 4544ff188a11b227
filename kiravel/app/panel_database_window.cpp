/*
 * Connects the panel state and its batch database to the shared database window. PanelBatchAccess
 * keeps references to both and answers each request from the window. The last folder lives in the
 * run state, and the selected row and the row kinds, identifiers and projects live in the
 * database. Reading, loading a row and saving results go to the panel's database procedures.
 * ShowDatabaseWindow sets the selection to row 0, then gives the shell a factory that builds the
 * window with the panel's texts and a new access object; the factory captures s and db by
 * reference, so both must outlive the window.
 */
#include "kiravel/app/panel_database_window.h"

#include <memory>

#include "kiravel/engine/panel_view.h"
#include "shell/batch_database.h"

namespace kiravel {
namespace {

class PanelBatchAccess : public shell::BatchDatabaseAccess {
 public:
  PanelBatchAccess(PanelState& s, BatchDatabase& db) : s_(s), db_(db) {}

  std::string LastDir() const override { return s_.run.lastDir; }
  void SetLastDir(const std::string& folder) override { s_.run.lastDir = folder; }
  void Read(const std::string& path) override { ReadPanelDatabase(s_, db_, path); }
  int RowCount() const override { return db_.dbRowCount; }
  bool IsDataRow(int row) const override { return shell::IsDataRow(db_, row); }
  std::string Entry(int row) const override {
    const size_t n = static_cast<size_t>(row);
    // A BatchData row is listed by its identifier, and any other kind of row by its project text.
    return db_.dbRowKind[n] == BatchData ? db_.dbIdent[n] : db_.dbProject[n];
  }
  void LoadRow(int16_t row) override { LoadPanelDatabaseRow(s_, db_, row); }
  // An empty dbFile gives an empty path; otherwise the result name is derived from dbFile.
  std::string ResultPath() const override { return db_.dbFile.empty() ? std::string() : BatchResultFileName(db_.dbFile); }
  std::string SaveResults(const std::string& path) override {
    // The next result name is formed from the file written last.
    db_.dbFile = path;
    return SavePanelDatabaseResults(s_, db_, path).Text();
  }
  int ShownEntry() const override { return db_.dbSelected; }
  void Chosen(int row) override { db_.dbSelected = static_cast<int16_t>(row); }
  void NameCase(const std::string& name) override {
    s_.run.batchRow = name;
    // The chosen name is kept in the run state and shown in the caption after kCaptionPrefix.
    s_.view->ShowCaption(kCaptionPrefix + name);
  }

 private:
  PanelState& s_;
  BatchDatabase& db_;
};

}  // namespace

DatabaseWindow* ShowDatabaseWindow(PanelState& s, BatchDatabase& db, QWidget* owner) {
  db.dbSelected = 0;
  return shell::ShowDatabaseWindow(owner, [&s, &db, owner] {
    const shell::DatabaseWindowTexts texts{"Show reults for stiffener:", QColor(), "*.kirvi", "kirvi", "*.kirvi",
                                           "Error in databasefile"};
    return new DatabaseWindow(std::make_unique<PanelBatchAccess>(s, db), texts, owner);
  });
}

}  // namespace kiravel
