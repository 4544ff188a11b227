/*
 * Adapts the plate state and its batch database to the shared database window. PlateBatchAccess
 * answers the window's questions about folders, rows and result files from the BatchDatabase, and
 * loads a chosen row into the PlateState. ShowPlateDatabaseWindow hands the shared show function a
 * factory that builds the window with this access and the program's texts. The access holds
 * references, so the state and database must outlive the window.
 */
#include "ulmeno/app/plate_database_window.h"

#include <memory>
#include <utility>

#include "ulmeno/engine/plate_view.h"
#include "shell/batch_database.h"

namespace ulmeno {
namespace {

class PlateBatchAccess : public shell::BatchDatabaseAccess {
 public:
  PlateBatchAccess(PlateState& s, BatchDatabase& db, std::function<void(const std::exception&)> calcFailed)
      : s_(s), db_(db), calcFailed_(std::move(calcFailed)) {}

  std::string LastDir() const override { return s_.run.lastDir; }
  void SetLastDir(const std::string& folder) override { s_.run.lastDir = folder; }
  void Read(const std::string& path) override { ReadPlateDatabase(s_, db_, path); }
  int RowCount() const override { return db_.dbRowCount; }
  bool IsDataRow(int row) const override { return shell::IsDataRow(db_, row); }
  // Data rows are listed by their identification; comment and other rows are listed by their
  // project field.
  std::string Entry(int row) const override {
    const size_t n = static_cast<size_t>(row);
    return db_.dbRowKind[n] == BatchData ? db_.dbIdent[n] : db_.dbProject[n];
  }
  void LoadRow(int16_t row) override {
    // Without a handler, a failing check propagates to the window's caller. With one, the error is
    // handed over and the window goes on.
    if (!calcFailed_) {
      LoadPlateDatabaseRow(s_, db_, row);
      return;
    }
    try {
      LoadPlateDatabaseRow(s_, db_, row);
    } catch (const std::exception& e) {
      calcFailed_(e);
    }
  }
  // Empty until a database file has been read.
  std::string ResultPath() const override { return db_.dbFile.empty() ? std::string() : PlateResultFileName(db_.dbFile); }
  std::string SaveResults(const std::string& path) override { return SavePlateDatabaseResults(s_, db_, path).Text(); }
  // The row's name becomes both the case's batch row and the window caption.
  void NameCase(const std::string& name) override {
    s_.run.batchRow = name;
    s_.view->ShowCaption(kCaptionPrefix + name);
  }

 private:
  PlateState& s_;
  BatchDatabase& db_;
  std::function<void(const std::exception&)> calcFailed_;
};

}  // namespace

shell::DatabaseWindow* ShowPlateDatabaseWindow(PlateState& s, BatchDatabase& db, QWidget* owner,
                                               std::function<void(const std::exception&)> calcFailed) {
  // The factory captures s and db by reference, and it may run later, when the window is created
  // afresh.
  return shell::ShowDatabaseWindow(owner, [&s, &db, owner, calcFailed] {
    const shell::DatabaseWindowTexts texts{"Show reults for plate:", QColor(Qt::white), "*.ulmodi", "ulmodi",
                                           "*.ulmodi", "Error in databasefile"};
    return new shell::DatabaseWindow(std::make_unique<PlateBatchAccess>(s, db, calcFailed), texts, owner);
  });
}

}  // namespace ulmeno
