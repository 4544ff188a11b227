#pragma once
// A temporary program folder for window tests: the shipped tables, and on
// request the shipped start-up batch file (without it, start-up shows
// "Error in databasefile" once).

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kiravel::testing {

class ProgramFolder {
 public:
  explicit ProgramFolder(bool withStartUpBatch = false) {
    for (const char* name : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"}) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, File(name));
    }
    if (withStartUpBatch) QFile::copy(QString(SUITE_DATA_DIR) + "/dummy.kirvi", File("dummy.kirvi"));
  }
  QString path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace kiravel::testing
