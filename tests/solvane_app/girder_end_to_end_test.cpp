// The start-up batch of the real program: solvane-db started offscreen in a
// program folder of its own (tables, dummy.solvi and an old dummy.solvo)
// writes the result file of the shipped dummy.solvi. The program never ends
// by itself, so it is stopped once the file is there, or after a long wait.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include "platform/number_format.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(GirderEndToEnd, ProgramWritesDummySolvoAtStart) {
  kiravel::testing::TestApplication();
  // What the library writes for the shipped file in a "." locale.
  platform::SetDecimalSeparator('.');
  testing::GirderProgramFolder tables;
  GirderState s;
  s.run.appPath = tables.path().toStdString();
  NewGirderFileDefaults(s);
  ReadGirderTables(s);
  GirderBatchDatabase db;
  ReadGirderDatabase(s, db, std::string(SUITE_DATA_DIR) + "/dummy.solvi");
  SaveGirderDatabaseResults(s, db, tables.Path("expected.solvo"));
  const std::string expected = tables.Read("expected.solvo");
  ASSERT_EQ(expected.find("Calc Error"), std::string::npos);

  // Beside the build's executables, where programs may run.
  QTemporaryDir program(QString(SUITE_BIN_DIR) + "/../solvane-e2e-XXXXXX");
  ASSERT_TRUE(program.isValid());
  for (const char* name : {"lprof.dat", "tprof.dat", "fprof.dat", "bfprof.dat", "DNVmat.dat", "dummy.solvi"}) {
    ASSERT_TRUE(QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, program.filePath(name)));
  }
  ASSERT_TRUE(QFile::copy(QString(SUITE_BIN_DIR) + "/solvane-db", program.filePath("solvane-db")));
  {
    QFile old(program.filePath("dummy.solvo"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("result of an earlier start\r\n");
  }

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LC_ALL", "C");
  environment.insert("LANG", "C");
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setWorkingDirectory(program.path());
  process.start(program.filePath("solvane-db"), {});
  ASSERT_TRUE(process.waitForStarted(-1));

  // Until the file is written or the program ends, however long a loaded
  // machine takes to start it.
  while (process.state() == QProcess::Running && ReadBytes(program.filePath("dummy.solvo")) != expected) {
    QThread::msleep(50);
  }
  const bool exitedByItself = process.state() != QProcess::Running;
  process.kill();
  process.waitForFinished(5000);
  EXPECT_FALSE(exitedByItself) << "the program ended at start-up";
  EXPECT_EQ(ReadBytes(program.filePath("dummy.solvo")), expected);
}

}  // namespace
}  // namespace solvane
