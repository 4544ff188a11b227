// Whole girder batch runs against golden folders under tests/golden/solvane
// (input.solvi and the result files expected in a "." and a "," locale). With
// SOLVANE_UPDATE_GOLDEN set the run writes the expected files of every folder
// (look at them before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "golden/golden_folders.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

void StartGirderState(GirderState& s, char separator) {
  platform::SetDecimalSeparator(separator);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = s.run.appPath;
  s.run.decimalProbe = separator == '.' ? 0 : 1;
  NewGirderFileDefaults(s);
  ReadGirderTables(s);
}

void RunGirderBatch(const std::string& input, char separator, const std::string& result) {
  GirderState s;
  StartGirderState(s, separator);
  GirderBatchDatabase db;
  ReadGirderDatabase(s, db, input);
  SaveGirderDatabaseResults(s, db, result);
}

// Each calculated row's usage factors as its line holds them and as the main
// window lists them once it has calculated the row's case.
std::vector<std::pair<std::string, std::vector<golden::ShownUsage>>> GirderRowsAsListed(const std::string& input) {
  GirderState s;
  StartGirderState(s, '.');
  GirderBatchDatabase db;
  ReadGirderDatabase(s, db, input);
  const ResultLines& l = s.lines;
  return golden::RowsAsListed(
      db, GirderBatchResultHeader(), [&](int16_t i) { return LoadGirderDatabaseRow(s, db, i).empty(); },
      [&] { return FormatGirderResultLine(s); }, [&] { RecalculateGirder(s); },
      [&] {
        return std::vector<std::pair<std::string_view, const shell::ResultLine*>>{
            {"UF1g", &l.uf1gLine},   {"UF1p", &l.uf1pLine},     {"UF2g", &l.uf2gLine},     {"UF2p", &l.uf2pLine},
            {"UFlv ", &l.shearLine}, {"UFyp", &l.yieldPLine},   {"UFyg", &l.yieldGLine},   {"UFzp", &l.modulusPLine},
            {"UFzg", &l.modulusGLine}, {"UFaw", &l.webAreaLine}};
      });
}

std::filesystem::path GoldenRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" / "solvane";
}

TEST(GirderBatchGolden, ResultFilesMatchByteForByte) {
  golden::RunGoldenFolders(GoldenRoot(), "input.solvi", "solvo", "SOLVANE_UPDATE_GOLDEN", RunGirderBatch);
}

// A trapezoid, RHS, flat-bar or bulb-flat girder took the web class-4 choice
// of the last flanged girder before it, a refused one too.
TEST(GirderBatchGolden, EveryRowGivesTheSameLineAloneFirstAndLast) {
  golden::RunEveryRowAloneFirstAndLast(GoldenRoot(), "input.solvi", RunGirderBatch);
}

// Beyond the Euler load a row wrote " - " for the shear, yield and web-area
// checks that the main window listed (0.66, 0.55, 0.76).
TEST(GirderBatchGolden, TheMainWindowListsTheUsageFactorsOfEveryCalculatedRow) {
  golden::ExpectTheWindowListsTheBatchUsageFactors(GoldenRoot(), "input.solvi", GirderRowsAsListed);
}

}  // namespace
}  // namespace solvane
