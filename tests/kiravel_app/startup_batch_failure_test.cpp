// The start-up batch as the program shows it: no box before the result file is
// written and at most one after it; a failure names the line and the cause and
// leaves no result file of an earlier start.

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
#include "shell_qt/startup_batch_cases.h"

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

shell::testing::StartupProgram PanelProgram() {
  shell::testing::StartupProgram p;
  p.input = "dummy.kirvi";
  p.output = "dummy.kirvo";
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartPanelProgram(folder)); };
  p.caption = "Kiravel: New File";
  p.resultsShown = [](QWidget& w) { return static_cast<kiravel&>(w).ListView1->grab().toImage(); };
  p.listedFailure = [](QWidget& w) { return shell::testing::ListedFailure(*static_cast<kiravel&>(w).ListView1); };
  p.goodRow = Row({{1, "good"}});
  // Shear far above fy/sqrt(3) stops the calculation; a material factor of 0
  // no calculation can take.
  p.badRows = {Row({{1, "L-102"}, {28, "9000"}}), Row({{1, "L-103"}, {7, "0"}})};
  p.badRowsBox =
      "line 3, L-102: Calc Error, the shear stress Tau = 9000.0 MPa is above the shear capacity fy/sqrt(3) = "
      "205.0 MPa\n"
      "line 4, L-103: Calc Error, input out of range: Materialfactor";
  p.impossibleRow = Row({{1, "L-104"}, {20, "0"}});
  p.impossibleBox = "line 1, L-104: Calc Error, input out of range: t";
  // Sigy far beyond the plate's resistance: no root of Eq 5.3, a warning
  // after the list that the run writes as the row's comment.
  p.warningRow = Row({{1, "L-105"}, {26, "-900"}, {27, "-900"}});
  p.correctedRow = Row({{1, "s1 3500"}, {21, "3500"}});
  p.utf16Cause = "line 2: Subscript out of range (1 fields where a row needs 30)"
                "; the line holds NUL bytes: the file is no plain text (UTF-16?)";
  return p;
}

TEST(PanelStartupBatch, FailuresNameTheirCauseAndLeaveNoResults) {
  shell::testing::RunStartupFailureCases(PanelProgram());
}

// A row that failed ended the file there; an impossible first row brought
// "Run-time error" boxes before the result file was written.
TEST(PanelStartupBatch, FailingRowsAreListedInOneBoxAfterTheResultFile) {
  shell::testing::RunStartupRowCases(PanelProgram());
}

// An empty DNVmat.dat started the program with four "Division by zero" boxes.
TEST(PanelStartupBatch, EmptyTableStopsTheStartNamingTheFile) {
  shell::testing::RunEmptyTableCases(PanelProgram(), {"lprof.dat", "DNVmat.dat"});
}

TEST(PanelStartupBatch, BoxAfterTenThousandCorrectedRowsFitsTheScreen) {
  shell::testing::RunManyNotesCase(PanelProgram());
}

TEST(PanelStartupBatch, ReadOnlyProgramFolderStartsWithoutBatchOrBox) {
  shell::testing::RunReadOnlyFolderCase(PanelProgram());
}

// A table of zeros started the program with "Division by zero" boxes. Steels
// of 45, 2500 or 1E30 MPa, a yield strength the window keeps when typed, start
// it.
TEST(PanelStartupBatch, TableOfImpossibleValuesStopsTheStartNamingTheRowAndTheValue) {
  shell::testing::RunImpossibleTableCases(PanelProgram(), {"lprof.dat", "DNVmat.dat"});
}

// A bulb flat that the table does not hold was checked with the one the
// case held before, under " Profile not found, program choo default ": the
// row is refused, and named as typed in the one box after the run.
TEST_F(StartupBatchFailure, ProfilesNotFoundAreShownOnceAfterTheRun) {
  WriteBytes(File("dummy.kirvi"), CrLfLines({Row({{1, "B-1"}, {16, "BF"}, {17, "245x10"}}),
                                             Row({{1, "B-2"}, {16, "BF"}, {17, "241x10"}}),
                                             Row({{1, "B-3"}, {16, "fb"}, {17, "250x15"}}), "End"}));
  const auto window = StartPanelProgram(folder.path());
  EXPECT_TRUE(messages.entries().empty());  // until the window shows the last row
  ASSERT_TRUE(ActivateWindow(window.get()));
  ASSERT_EQ(messages.entries().size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(messages.entries()[0].text.toStdString(),
            "line 1, B-1: Profile not found: BF 245x10\nline 2, B-2: Profile not found: BF 241x10\n"
            "line 3, B-3: Profile not found: fb 250x15");
  EXPECT_EQ(LineCount(ReadBytes(File("dummy.kirvo"))), 4u);  // written before the box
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
