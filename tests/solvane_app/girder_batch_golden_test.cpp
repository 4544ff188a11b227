// Whole girder batch runs against golden folders under tests/golden/solvane
// (input.solvi and the result files expected in a "." and a "," locale). With
// SOLVANE_UPDATE_GOLDEN set the run writes the expected files of every folder
// (look at them before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden/golden_folders.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

void RunGirderBatch(const std::string& input, char separator, const std::string& result) {
  platform::SetDecimalSeparator(separator);
  GirderState s;
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = s.run.appPath;
  s.run.decimalProbe = separator == '.' ? 0 : 1;
  NewGirderFileDefaults(s);
  ReadGirderTables(s);
  GirderBatchDatabase db;
  ReadGirderDatabase(s, db, input);
  SaveGirderDatabaseResults(s, db, result);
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

}  // namespace
}  // namespace solvane
