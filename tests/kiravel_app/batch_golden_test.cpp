// Golden batch runs: every folder under fixtures/batch holds an input.kirvi and
// the exact result files expected in a "." locale (expected_point.kirvo) and in
// a "," locale (expected_comma.kirvo). A new regression case is a new folder.
// On a mismatch the bytes written are kept beside the test's temporary files.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "batch_test_support.h"

namespace kiravel::testing {
namespace {

namespace fs = std::filesystem;

fs::path FixtureRoot() { return fs::path(__FILE__).parent_path() / "fixtures" / "batch"; }

std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(FixtureRoot())) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

struct GoldenRun {
  std::string folder;
  char separator;
};

void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.folder << " '" << run.separator << "'"; }

class BatchGolden : public BatchTest, public ::testing::WithParamInterface<GoldenRun> {};

TEST_P(BatchGolden, ResultFileMatchesByteForByte) {
  const GoldenRun& run = GetParam();
  if (run.separator == ',') UseCommaLocale();
  const fs::path dir = FixtureRoot() / run.folder;
  ReadPanelDatabase(s, db, (dir / "input.kirvi").string());
  const std::string written = folder.File("result.kirvo");
  SavePanelDatabaseResults(s, db, written);
  const std::string expectedName = run.separator == ',' ? "expected_comma.kirvo" : "expected_point.kirvo";
  const std::string actual = ReadBytes(written);
  if (actual != ReadBytes((dir / expectedName).string())) {
    const std::string kept = ::testing::TempDir() + run.folder + "." + expectedName;
    WriteBytes(kept, actual);
    ADD_FAILURE() << run.folder << "/" << expectedName << " differs; written: " << kept;
  }
}

std::vector<GoldenRun> AllRuns() {
  std::vector<GoldenRun> runs;
  for (const std::string& name : GoldenCases()) {
    runs.push_back({name, '.'});
    runs.push_back({name, ','});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BatchGolden, ::testing::ValuesIn(AllRuns()), [](const auto& param) {
  return param.param.folder + (param.param.separator == ',' ? "_comma" : "_point");
});

}  // namespace
}  // namespace kiravel::testing
