// Golden batch runs of the panel program: every folder under fixtures/batch
// holds an input.kirvi and the exact result files expected in a "." and a ","
// locale. With KIRAVEL_UPDATE_GOLDEN set the run writes the expected files.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Each calculated row's usage factors as its line holds them and as the main
// window lists them once it has calculated the row's case (the window's
// calculation, not the loader's).
std::vector<std::pair<std::string, std::vector<golden::ShownUsage>>> PanelRowsAsListed(const std::string& input) {
  platform::SetDecimalSeparator('.');
  PanelState s;
  MakeNewFileState(s);
  RecordingView view;
  s.view = &view;
  BatchDatabase db;
  ReadPanelDatabase(s, db, input);
  const ResultLines& l = s.lines;
  return golden::RowsAsListed(
      db, BatchResultHeader(), [&](int16_t i) { return LoadPanelDatabaseRow(s, db, i).empty(); },
      [&] { return FormatBatchResultLine(s); }, [&] { RecalculatePanel(s); },
      [&] {
        const bool equalFields = s.panel.s1 == s.panel.s2;  // the PL1/PL2 line stands for both
        return std::vector<std::pair<std::string_view, const shell::ResultLine*>>{
            {"UFp1", &l.pl1BucklingLine},    {"UFp2", equalFields ? &l.pl1BucklingLine : &l.pl2BucklingLine},
            {"UF1s", &l.uf1sLine},           {"UF1p", &l.uf1pLine},
            {"UF2s", &l.uf2sLine},           {"UF2p", &l.uf2pLine},
            {"UFv", &l.shearLine},           {"UFpyield", &l.plateYieldLine},
            {"UFplat", &l.plateLateralLine}, {"UFt", &l.plateThicknessLine},
            {"UFyp", &l.yieldPLine},         {"UFys", &l.yieldSLine},
            {"UFzp", &l.modulusPLine},       {"UFzs", &l.modulusSLine}};
      });
}

std::filesystem::path GoldenRoot() { return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "batch"; }

TEST(PanelBatchGolden, ResultFilesMatchByteForByte) {
  golden::RunGoldenFolders(GoldenRoot(), "input.kirvi", "kirvo", "KIRAVEL_UPDATE_GOLDEN", RunPanelBatch);
}

TEST(PanelBatchGolden, EveryRowGivesTheSameLineAloneFirstAndLast) {
  golden::RunEveryRowAloneFirstAndLast(GoldenRoot(), "input.kirvi", RunPanelBatch);
}

// Beyond the Euler load a row wrote " - " for the plate, shear and yield
// checks that the main window listed.
TEST(PanelBatchGolden, TheMainWindowListsTheUsageFactorsOfEveryCalculatedRow) {
  golden::ExpectTheWindowListsTheBatchUsageFactors(GoldenRoot(), "input.kirvi", PanelRowsAsListed);
}

}  // namespace
}  // namespace kiravel::testing
