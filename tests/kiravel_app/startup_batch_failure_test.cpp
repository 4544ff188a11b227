// The start-up batch when it fails, as the program shows it: one box that
// names the line and the cause, and no result file left from an earlier start.

#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <string>

#include "batch_test_support.h"
#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "program_folder.h"
#include "qt_test_support.h"

namespace kiravel::testing {
namespace {

class StartupBatchFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    platform::SetDecimalSeparator('.');
  }
  std::string File(const char* name) const { return folder.File(name).toStdString(); }

  TemporarySettings settings;
  platform::MessageLog messages;
  ProgramFolder folder;
};

TEST_F(StartupBatchFailure, RowThatFailsKeepsTheLinesBeforeItAndNamesTheRow) {
  WriteBytes(File("dummy.kirvo"), "results of an earlier start\r\n");
  // Shear far above fy/sqrt(3) stops the calculation of the second row.
  WriteBytes(File("dummy.kirvi"),
             CrLfLines({Row({{1, "first"}}), Row({{1, "L-102"}, {28, "9000"}}), Row({{1, "never"}}), "End"}));
  const auto window = StartPanelProgram(folder.path());
  ASSERT_EQ(messages.entries().size(), 1u) << messages.texts().join(" | ").toStdString();
  const std::string text = messages.entries()[0].text.toStdString();
  EXPECT_EQ(text.rfind("Error in databasefile\nline 2, L-102: ", 0), 0u) << text;
  const std::string written = ReadBytes(File("dummy.kirvo"));
  EXPECT_EQ(LineCount(written), 2u);
  EXPECT_NE(written.find("\tfirst\t"), std::string::npos);
  EXPECT_EQ(written.find("earlier"), std::string::npos);
}

TEST_F(StartupBatchFailure, UnreadableFileRemovesTheEarlierResults) {
  WriteBytes(File("dummy.kirvo"), "results of an earlier start\r\n");
  WriteBytes(File("dummy.kirvi"), CrLfLines({"% no End row", Row({{1, "first"}})}));
  const auto window = StartPanelProgram(folder.path());
  ASSERT_EQ(messages.entries().size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(messages.entries()[0].text.toStdString(), "Error in databasefile\nline 3: Input past end of file");
  EXPECT_FALSE(QFile::exists(folder.File("dummy.kirvo")));
}

TEST_F(StartupBatchFailure, BulbFlatsNotFoundAreShownOnceAfterTheRun) {
  WriteBytes(File("dummy.kirvi"), CrLfLines({Row({{1, "B-1"}, {16, "BF"}, {17, "245x10"}}),
                                             Row({{1, "B-2"}, {16, "BF"}, {17, "241x10"}}), "End"}));
  const auto window = StartPanelProgram(folder.path());
  ASSERT_EQ(messages.entries().size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(messages.entries()[0].text.toStdString(),
            " Profile not found, program choo default \nline 1, B-1: BF245x10\nline 2, B-2: BF241x10");
  EXPECT_EQ(LineCount(ReadBytes(File("dummy.kirvo"))), 3u);  // written before the box
}

}  // namespace
}  // namespace kiravel::testing

namespace kiravel::testing {
namespace {

// An empty L table or an L row of zeros ended the start with "Subscript out of
// range" or "Overflow" and no file name.
class BrokenAngleTable : public StartupBatchFailure, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenAngleTable, StopsTheStartWithAMessageNamingTheFile) {
  WriteBytes(File("lprof.dat"), GetParam());
  EXPECT_EQ(StartPanelProgram(folder.path()), nullptr);
  ASSERT_EQ(messages.entries().size(), 1u);
  const QString text = messages.entries()[0].text;
  EXPECT_TRUE(text.endsWith(folder.File("lprof.dat"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenAngleTable, ::testing::Values("", "\r\n", "0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n"));

}  // namespace
}  // namespace kiravel::testing
