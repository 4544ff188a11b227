// Whole batch runs against golden folders: every folder under
// tests/golden/ulmeno holds an input.ulmodi and the result files expected in a
// "." locale (expected_point.ulmodo) and a "," locale (expected_comma.ulmodo).
// A new regression is a new folder; with ULMENO_UPDATE_GOLDEN set the run
// writes the expected files of every folder (look at them before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plate_fixture.h"
#include "platform/text_file.h"
#include "section/table_files.h"
#include "ulmeno/engine/plate_database.h"

namespace ulmeno {
namespace {

namespace fs = std::filesystem;

fs::path GoldenRoot() { return fs::path(__FILE__).parent_path().parent_path() / "golden" / "ulmeno"; }

void RunGoldenFolders(char separator, const char* expectedName) {
  int folders = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(GoldenRoot())) {
    if (!entry.is_directory()) continue;
    ++folders;
    SCOPED_TRACE(entry.path().filename().string());
    platform::SetDecimalSeparator(separator);
    PlateState s;
    testing::MakeNewPlateState(s);
    s.run.decimalProbe = separator == '.' ? 0 : 1;
    BatchDatabase db;
    ReadPlateDatabase(s, db, (entry.path() / "input.ulmodi").string());
    section::testing::ScratchFolder out;
    const std::string result = out.path() + "/result.ulmodo";
    SavePlateDatabaseResults(s, db, result);
    const fs::path expected = entry.path() / expectedName;
    if (std::getenv("ULMENO_UPDATE_GOLDEN") != nullptr) fs::copy_file(result, expected, fs::copy_options::overwrite_existing);
    EXPECT_EQ(platform::ReadFileBytes(result), platform::ReadFileBytes(expected.string()));
  }
  EXPECT_GT(folders, 0);
}

TEST(PlateBatchGolden, PointLocale) { RunGoldenFolders('.', "expected_point.ulmodo"); }
TEST(PlateBatchGolden, CommaLocale) { RunGoldenFolders(',', "expected_comma.ulmodo"); }

}  // namespace
}  // namespace ulmeno
