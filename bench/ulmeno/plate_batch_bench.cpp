// Speed of a whole plate batch run: 10 000 data rows cycling through the seven
// stress cases, every other row with lateral pressure; read, checked and
// written as the start-up batch and the database window do it.
//   PlateBatchReadCheckWrite   ReadPlateDatabase + SavePlateDatabaseResults
//   PlateRecalculation         one RecalculatePlate of a case-7 plate
// Target: the whole run in at most 0.2 s on one core.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/batch_files.h"
#include "platform/number_format.h"
#include "section/material_table.h"
#include "ulmeno/engine/plate_database.h"
#include "ulmeno/engine/plate_engine.h"

namespace {

using ulmeno::BatchDatabase;
using ulmeno::PlateState;

constexpr int kRows = 10000;

void MakeStartedState(PlateState& s) {
  platform::SetDecimalSeparator('.');
  ulmeno::NewPlateFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  section::ReadFykMaterialTable(s.materials, SUITE_DATA_DIR);
  ulmeno::LookUpFyk(s, s.plate.fykMatIndex);
}

// SigxA, SigxB, SigyA, SigyC and Tau of stress cases 1 to 7, in turn.
constexpr const char* kLoads[] = {
    "-30\t-30\t0\t0\t0",   "0\t0\t-30\t-30\t0",   "0\t0\t0\t0\t50",      "-30\t-30\t-10\t-10\t20",
    "-100\t100\t0\t0\t0",  "0\t0\t-40\t0\t0",     "-60\t-30\t-20\t-20\t15",
};

std::string BatchFileBytes() {
  // 10 000 lines is the most a batch file may hold before its "End" row.
  std::string bytes;
  for (int i = 0; i < kRows; ++i) {
    const std::string t = std::to_string(8 + i % 9) + ".5";
    const std::string p = i % 2 == 0 ? "0" : "0.0" + std::to_string(1 + i % 5);
    bytes += "Deck\tP-" + std::to_string(i) + "\t1\t355\t210000\t1.15\t" + std::to_string(1800 + i % 7 * 100) +
             "\t800\t" + t + "\t" + kLoads[i % 7] + "\t" + p + "\r\n";
  }
  return bytes + "End\r\n";
}

void BM_PlateBatchReadCheckWrite(benchmark::State& state) {
  const BatchFiles files("ulmodi", "ulmodo", BatchFileBytes());
  PlateState s;
  MakeStartedState(s);
  BatchDatabase db;
  for (auto _ : state) {
    ulmeno::ReadPlateDatabase(s, db, files.input());
    ulmeno::SavePlateDatabaseResults(s, db, files.output());
    benchmark::DoNotOptimize(s.results.UFbuck);
  }
  state.counters["rows"] = db.dbRowCount;
  // Every row must be a checked one, not a " Calc Error".
  std::ifstream result(files.output(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
  size_t failed = 0;
  for (size_t at = bytes.find("Calc Error"); at != std::string::npos; at = bytes.find("Calc Error", at + 1)) ++failed;
  state.counters["failed"] = static_cast<double>(failed);
}

void BM_PlateRecalculation(benchmark::State& state) {
  PlateState s;
  MakeStartedState(s);
  s.plate.sigx1 = -60;
  s.plate.sigy1 = s.plate.sigy3 = -20;
  s.plate.tau = 15;
  s.plate.p = 0.05f;
  for (auto _ : state) {
    ulmeno::RecalculatePlate(s);
    benchmark::DoNotOptimize(s.results.UFbuck);
  }
}

BENCHMARK(BM_PlateBatchReadCheckWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateRecalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
