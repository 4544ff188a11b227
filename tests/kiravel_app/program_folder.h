#pragma once
// A temporary program folder for window tests: the shipped tables, and on
// request the shipped start-up batch file (without it, start-up shows
// "Error in databasefile" once); and the panel program started on it.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "kiravel/app/main_window.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"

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

// The panel program started on folder in the tests' application, its
// numbers shown with the decimal separator given.
inline std::unique_ptr<kiravel> StartPanelOn(const ProgramFolder& folder, char separator = '.') {
  TestApplication();
  platform::SetDecimalSeparator(separator);
  return StartPanelProgram(folder.path());
}

}  // namespace kiravel::testing
