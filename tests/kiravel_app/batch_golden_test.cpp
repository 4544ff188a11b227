// Golden batch runs of the panel program: every folder under fixtures/batch
// holds an input.kirvi and the exact result files expected in a "." and a ","
// locale. With KIRAVEL_UPDATE_GOLDEN set the run writes the expected files.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch_test_support.h"
#include "golden/golden_folders.h"
#include "shell/batch_lines.h"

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
  const std::string header = BatchResultHeader();
  const std::vector<std::string_view> labels = shell::SplitAt(header, '\t');
  std::vector<std::pair<std::string, std::vector<golden::ShownUsage>>> rows;
  for (int16_t i = 0; i < db.dbRowCount; ++i) {
    if (db.dbRowKind[static_cast<size_t>(i)] != BatchData) continue;
    try {
      if (!LoadPanelDatabaseRow(s, db, i).empty()) continue;
    } catch (const std::exception&) {
      continue;  // the row's line is its failure
    }
    const std::string line = FormatBatchResultLine(s);
    const std::vector<std::string_view> columns = shell::SplitAt(line, '\t');
    RecalculatePanel(s);
    const ResultLines& l = s.lines;
    const bool equalFields = s.panel.s1 == s.panel.s2;  // the PL1/PL2 line stands for both
    const std::pair<std::string_view, const shell::ResultLine*> checks[] = {
        {"UFp1", &l.pl1BucklingLine},    {"UFp2", equalFields ? &l.pl1BucklingLine : &l.pl2BucklingLine},
        {"UF1s", &l.uf1sLine},           {"UF1p", &l.uf1pLine},
        {"UF2s", &l.uf2sLine},           {"UF2p", &l.uf2pLine},
        {"UFv", &l.shearLine},           {"UFpyield", &l.plateYieldLine},
        {"UFplat", &l.plateLateralLine}, {"UFt", &l.plateThicknessLine},
        {"UFyp", &l.yieldPLine},         {"UFys", &l.yieldSLine},
        {"UFzp", &l.modulusPLine},       {"UFzs", &l.modulusSLine}};
    std::vector<golden::ShownUsage> usages;
    for (const auto& [label, check] : checks) {
      const auto k = static_cast<size_t>(std::find(labels.begin(), labels.end(), label) - labels.begin());
      usages.push_back({std::string(label), std::string(columns.at(k)), check->present() ? check->ratioText : ""});
    }
    rows.emplace_back(db.dbIdent[static_cast<size_t>(i)], std::move(usages));
  }
  return rows;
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
