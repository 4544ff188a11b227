// The start-up batch of the real program: kiravel-db started in a program
// folder of its own (tables, dummy.kirvi and an old dummy.kirvo) writes the
// result file of the shipped dummy.kirvi. The program never ends by itself,
// so it is stopped once the file is there, or after a generous wait.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <ostream>
#include <string>

#include "batch_test_support.h"
#include "qt_test_support.h"

namespace kiravel::testing {
namespace {

namespace fs = std::filesystem;

struct LocaleRun {
  const char* name;
  const char* locale;  // the program's system locale
  char separator;      // its decimal separator
};

void PrintTo(const LocaleRun& run, std::ostream* out) { *out << run.name; }

class BatchEndToEnd : public BatchTest, public ::testing::WithParamInterface<LocaleRun> {
 protected:
  // The result file that the library writes for the shipped dummy.kirvi.
  std::string ExpectedResult() {
    if (GetParam().separator == ',') UseCommaLocale();
    ReadPanelDatabase(s, db, std::string(SUITE_DATA_DIR) + "/dummy.kirvi");
    SavePanelDatabaseResults(s, db, folder.File("expected.kirvo"));
    return ReadBytes(folder.File("expected.kirvo"));
  }
};

TEST_P(BatchEndToEnd, ProgramWritesTheResultOfItsDummyFileAtStart) {
  TestApplication();
  const std::string expected = ExpectedResult();
  // The shipped file checks cleanly: no message while it is read, no row in error.
  ASSERT_NE(expected.find("Calc OK"), std::string::npos);
  EXPECT_EQ(expected.find("Calc Error"), std::string::npos);
  EXPECT_TRUE(view.messages.empty());

  // Beside the build's executables, where programs may run (a temporary
  // folder of the system may forbid it).
  TempFolder program(fs::path(SUITE_BIN_DIR).parent_path());
  for (const char* name : {"lprof.dat", "tprof.dat", "fprof.dat", "bfprof.dat", "DNVmat.dat", "dummy.kirvi"}) {
    fs::copy_file(fs::path(SUITE_DATA_DIR) / name, program.File(name));
  }
  fs::copy_file(fs::path(SUITE_BIN_DIR) / "kiravel-db", program.File("kiravel-db"));
  WriteBytes(program.File("dummy.kirvo"), "result of an earlier start\r\n");

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LC_ALL", GetParam().locale);
  environment.insert("LANG", GetParam().locale);
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setWorkingDirectory(QString::fromStdString(program.path()));
  process.start(QString::fromStdString(program.File("kiravel-db")), {});
  ASSERT_TRUE(process.waitForStarted(-1));

  // The result file replaces the old one in one step once it is complete.
  const std::string result = program.File("dummy.kirvo");
  // Until the file is written or the program ends, however long a loaded
  // machine takes to start it.
  while (process.state() == QProcess::Running && ReadBytes(result) != expected) QThread::msleep(50);
  const bool exitedByItself = process.state() != QProcess::Running;
  process.kill();
  process.waitForFinished(5000);

  EXPECT_FALSE(exitedByItself) << "the program ended at start-up";
  EXPECT_EQ(ReadBytes(result), expected);
  // The batch leaves no file behind but its result.
  for (const fs::directory_entry& entry : fs::directory_iterator(program.path())) {
    EXPECT_EQ(entry.path().string().find(".~tmp"), std::string::npos) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, BatchEndToEnd,
                         ::testing::Values(LocaleRun{"PointLocale", "C", '.'},
                                           LocaleRun{"CommaLocale", "de_DE.UTF-8", ','}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kiravel::testing
