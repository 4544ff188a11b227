#pragma once
// A temporary program folder for the girder window tests: the shipped tables,
// and on request a start-up batch file (the shipped one or given bytes).

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "solvane/app/girder_main_window.h"

namespace solvane::testing {

class GirderProgramFolder {
 public:
  explicit GirderProgramFolder(bool withStartUpBatch = false) {
    for (const char* name : {"bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat", "DNVmat.dat"}) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, File(name));
    }
    if (withStartUpBatch) QFile::copy(QString(SUITE_DATA_DIR) + "/dummy.solvi", File("dummy.solvi"));
  }
  QString path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }
  std::string Path(const QString& name) const { return File(name).toStdString(); }
  void Write(const QString& name, const std::string& bytes) const {
    QFile file(File(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(const QString& name) const {
    QFile file(File(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }

 private:
  QTemporaryDir dir_;
};

// The window started in a program folder, with the decimal separator given.
struct StartedWindow {
  explicit StartedWindow(bool withStartUpBatch = false, char separator = '.') : folder(withStartUpBatch) {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator(separator);
    window = std::make_unique<GirderMainWindow>(folder.path());
  }
  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  GirderProgramFolder folder;
  std::unique_ptr<GirderMainWindow> window;
};

}  // namespace solvane::testing
