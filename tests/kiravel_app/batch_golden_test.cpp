// Golden batch runs of the panel program: every folder under fixtures/batch
// holds an input.kirvi and the exact result files expected in a "." and a ","
// locale. With KIRAVEL_UPDATE_GOLDEN set the run writes the expected files.

#include <filesystem>
#include <string>

#include "batch_test_support.h"
#include "golden/golden_folders.h"

namespace kiravel::testing {
namespace {

void RunPanelBatch(const std::string& input, char separator, const std::string& result) {
  platform::SetDecimalSeparator(separator);
  PanelState s;
  MakeNewFileState(s);
  s.run.decimalProbe = separator == '.' ? 0 : 1;
  RecordingView view;
  s.view = &view;
  BatchDatabase db;
  ReadPanelDatabase(s, db, input);
  SavePanelDatabaseResults(s, db, result);
}

std::filesystem::path GoldenRoot() { return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "batch"; }

TEST(PanelBatchGolden, ResultFilesMatchByteForByte) {
  golden::RunGoldenFolders(GoldenRoot(), "input.kirvi", "kirvo", "KIRAVEL_UPDATE_GOLDEN", RunPanelBatch);
}

TEST(PanelBatchGolden, EveryRowGivesTheSameLineAloneFirstAndLast) {
  golden::RunEveryRowAloneFirstAndLast(GoldenRoot(), "input.kirvi", RunPanelBatch);
}

}  // namespace
}  // namespace kiravel::testing
