// The girder batch database: reader, row loader, result writer and the
// start-up batch, without a window.

#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

using testing::GirderProgramFolder;

constexpr const char* kRowG1A =
    "TestProj\tG1 A\t0\t1\t355\t420\t210000\t1.15\t1\t0\t1\t0\t6500\t12\t24\t1\t1\t1\tTG\t1500x300x14x20\t0\tBF\t"
    "370x14\t3000\t2250\t6500\t15000\t3000\t750\t20\t-80\t-80\t-80\t50\t-0.37\t";

class GirderBatchTest : public ::testing::Test {
 protected:
  GirderBatchTest() {
    platform::SetDecimalSeparator('.');
    s.run.appPath = folder.path().toStdString();
    s.run.lastDir = s.run.appPath;
    NewGirderFileDefaults(s);
    ReadGirderTables(s);
  }
  void Read(const std::string& bytes) {
    folder.Write("in.solvi", bytes);
    ReadGirderDatabase(s, db, folder.Path("in.solvi"));
  }
  platform::ErrorCode ReadFails(const std::string& bytes) {
    try {
      Read(bytes);
    } catch (const platform::RunError& e) {
      return e.code();
    }
    ADD_FAILURE() << "read did not fail";
    return platform::ErrorCode::InvalidCall;
  }

  GirderProgramFolder folder;
  GirderState s;
  GirderBatchDatabase db;
};

TEST_F(GirderBatchTest, ShippedStartUpBatchRunsThrough) {
  QFile::copy(QString(SUITE_DATA_DIR) + "/dummy.solvi", folder.File("dummy.solvi"));
  try {
    const auto messages = DummyBatchFiles(s, db);
    EXPECT_TRUE(messages.empty()) << GirderBatchMessageText(messages);
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(db.dbRowCount, 5);
  EXPECT_EQ(s.girder.ident, "G1 D");
}

}  // namespace
}  // namespace solvane
