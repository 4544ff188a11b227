// Speed of a whole batch run: a file of 10 000 data rows of mixed profiles
// (L from the table, built-up L, T and I, flat bar, bulb flat, RHS and
// trapezoid), every other row continuous with z* optimisation, the others
// continuous without it or sniped, with varying stresses; read, checked and
// written as the start-up batch and the database window do it.
//   BatchReadCheckWrite   ReadPanelDatabase + SavePanelDatabaseResults
//   BatchRead             ReadPanelDatabase alone
// Target: the whole run in at most 1 s on one core. Run with
// --benchmark_filter=Batch --benchmark_repetitions=3.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kiravel/app/batch_database.h"
#include "kiravel/engine/panel_engine.h"
#include "bench/batch_files.h"
#include "platform/number_format.h"

namespace {

using kiravel::BatchDatabase;
using kiravel::PanelState;

constexpr int kRows = 10000;

void MakeStartedState(PanelState& s) {
  platform::SetDecimalSeparator('.');
  kiravel::NewFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  kiravel::ReadPanelTables(s);
  kiravel::ResolveMaterialsAndStiffener(s);
}

// Profile code, dimensions and plate thickness of the rows, in turn.
struct Profile {
  const char* code;
  const char* dims;
  const char* t;
};
constexpr Profile kProfiles[] = {
    {"LR", "250x90x10.5x15", "15"}, {"LW", "300x100x11x16x5", "16"}, {"TG", "400x150x12x20", "18"},
    {"FB", "250x15", "12"},         {"BF", "240x10", "14"},          {"RHS", "200x100x8", "12"},
    {"TPZ", "250x300x100x8", "10"}, {"IG", "300x150x10x15", "15"},
};

std::string BatchFileBytes() {
  // 10 000 lines is the most a batch file may hold before its "End" row.
  std::string bytes;
  for (int i = 0; i < kRows; ++i) {
    const Profile& p = kProfiles[i % 8];
    const bool optimise = i % 2 == 0;
    const bool sniped = i % 4 == 3;
    const int sigx = -60 - (i % 9) * 10;
    const int sigy = -(i % 5) * 5;
    const std::string pressure = (i % 3 == 0) ? "-0.03" : "0.05";
    bytes += "Batch\tR" + std::to_string(i) + "\t" + std::to_string(i % 7 == 0 ? 1 : 0) + "\t1\t355\t355\t210000\t1.15\t" +
             (optimise ? "1" : "0") + "\t" + (sniped ? "1" : "0") + "\t0\t\t\t\t" + std::to_string(i % 2) + "\t0\t" +
             p.code + "\t" + p.dims + "\t3000\t3000\t" + p.t + "\t600\t700\t3000\t" + std::to_string(sigx) + "\t" +
             std::to_string(sigx + 20) + "\t" + std::to_string(sigy) + "\t" + std::to_string(sigy - 10) + "\t30\t" +
             pressure + "\r\n";
  }
  return bytes + "End\r\n";
}

void BM_BatchReadCheckWrite(benchmark::State& state) {
  const BatchFiles files("kirvi", "kirvo", BatchFileBytes());
  PanelState s;
  MakeStartedState(s);
  BatchDatabase db;
  for (auto _ : state) {
    kiravel::ReadPanelDatabase(s, db, files.input());
    kiravel::SavePanelDatabaseResults(s, db, files.output());
    benchmark::DoNotOptimize(s.scantling.ufScantlingMax);
  }
  state.counters["rows"] = db.dbRowCount;
}

void BM_BatchRead(benchmark::State& state) {
  const BatchFiles files("kirvi", "kirvo", BatchFileBytes());
  PanelState s;
  MakeStartedState(s);
  BatchDatabase db;
  for (auto _ : state) {
    kiravel::ReadPanelDatabase(s, db, files.input());
    benchmark::DoNotOptimize(db.dbRowCount);
  }
}

BENCHMARK(BM_BatchReadCheckWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRead)->Unit(benchmark::kMillisecond);

}  // namespace
