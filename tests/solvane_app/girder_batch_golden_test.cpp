// Whole girder batch runs against golden folders: every folder under
// tests/golden/solvane holds an input.solvi and the result files expected in
// a "." locale (expected_point.solvo) and a "," locale (expected_comma.solvo).
// A new regression is a new folder; with SOLVANE_UPDATE_GOLDEN set the run
// writes the expected files of every folder (look at them before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/number_format.h"
#include "platform/text_file.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

fs::path GoldenRoot() { return fs::path(__FILE__).parent_path().parent_path() / "golden" / "solvane"; }

void RunGoldenFolders(char separator, const char* expectedName) {
  int folders = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(GoldenRoot())) {
    if (!entry.is_directory()) continue;
    ++folders;
    SCOPED_TRACE(entry.path().filename().string());
    platform::SetDecimalSeparator(separator);
    testing::GirderProgramFolder folder;
    GirderState s;
    s.run.appPath = folder.path().toStdString();
    s.run.lastDir = s.run.appPath;
    s.run.decimalProbe = separator == '.' ? 0 : 1;
    NewGirderFileDefaults(s);
    ReadGirderTables(s);
    GirderBatchDatabase db;
    ReadGirderDatabase(s, db, (entry.path() / "input.solvi").string());
    const std::string result = folder.Path("result.solvo");
    SaveGirderDatabaseResults(s, db, result);
    const fs::path expected = entry.path() / expectedName;
    if (std::getenv("SOLVANE_UPDATE_GOLDEN") != nullptr) {
      fs::copy_file(result, expected, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(platform::ReadFileBytes(result), platform::ReadFileBytes(expected.string()));
  }
  EXPECT_GT(folders, 0);
}

TEST(GirderBatchGolden, PointLocale) { RunGoldenFolders('.', "expected_point.solvo"); }
TEST(GirderBatchGolden, CommaLocale) { RunGoldenFolders(',', "expected_comma.solvo"); }

}  // namespace
}  // namespace solvane
