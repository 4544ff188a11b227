// Whole batch runs of the plate program against golden folders under
// tests/golden/ulmeno (input.ulmodi and the result files expected in a "." and
// a "," locale). With ULMENO_UPDATE_GOLDEN set the run writes the expected
// files of every folder (look at them before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden/golden_folders.h"
#include "plate_fixture.h"
#include "ulmeno/engine/plate_database.h"

namespace ulmeno {
namespace {

void RunPlateBatch(const std::string& input, char separator, const std::string& result) {
  platform::SetDecimalSeparator(separator);
  PlateState s;
  testing::MakeNewPlateState(s);
  s.run.decimalProbe = separator == '.' ? 0 : 1;
  BatchDatabase db;
  ReadPlateDatabase(s, db, input);
  SavePlateDatabaseResults(s, db, result);
}

std::filesystem::path GoldenRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" / "ulmeno";
}

TEST(PlateBatchGolden, ResultFilesMatchByteForByte) {
  golden::RunGoldenFolders(GoldenRoot(), "input.ulmodi", "ulmodo", "ULMENO_UPDATE_GOLDEN", RunPlateBatch);
}

TEST(PlateBatchGolden, EveryRowGivesTheSameLineAloneFirstAndLast) {
  golden::RunEveryRowAloneFirstAndLast(GoldenRoot(), "input.ulmodi", RunPlateBatch);
}

}  // namespace
}  // namespace ulmeno
