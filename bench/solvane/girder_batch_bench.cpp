// Speed of a whole girder batch run: 10 000 data rows with every girder code
// and every stiffener code, continuous and sniped, half of the continuous
// ones with z* optimised, with varying stresses; read, checked and written
// as the start-up batch and the database window do it.
// Target: at most 0.5 s on one core. Run with
// --benchmark_filter=GirderBatch --benchmark_repetitions=3.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/batch_files.h"
#include "platform/number_format.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_engine.h"

namespace {

using solvane::GirderBatchDatabase;
using solvane::GirderState;

constexpr int kRows = 10000;

struct Profile {
  const char* code;
  const char* dims;
};
constexpr Profile kGirders[] = {
    {"LR", "250x90x10.5x15"}, {"LW", "1000x250x12x20x50"}, {"TG", "1200x300x12x15"}, {"FB", "600x20"},
    {"BF", "370x14"},         {"RHS", "600x200x12"},       {"TPZ", "600x200x50x12"},
};
constexpr Profile kStiffeners[] = {
    {"LR", "200x90x9x12"}, {"LW", "200x90x9x12"}, {"TG", "200x90x9x12"},     {"FB", "200x12"},
    {"BF", "300x13"},      {"RHS", "200x90x9"},   {"TPZ", "200x90x50x9"},    {"IG", "200x90x9x12"},
};

std::string BatchFileBytes() {
  std::string bytes = "% benchmark\r\n";
  for (int i = 1; i < kRows; ++i) {
    const Profile& g = kGirders[i % 7];
    const Profile& st = kStiffeners[i % 8];
    const bool sniped = i % 2 == 1;
    const bool optimise = !sniped && i % 4 == 0;
    const int sigx = -60 - (i % 9) * 10;
    const int sigy = -(i % 5) * 5;
    bytes += "Bench\tG" + std::to_string(i) + "\t0\t1\t355\t355\t210000\t1.15\t" + (optimise ? "1" : "0") +
             "\t0\t" + (sniped ? "1" : "0") + "\t0\t\t\t\t1\t0\t0\t" + g.code + "\t" + g.dims + "\t0\t" +
             st.code + "\t" + st.dims + "\t3000\t2000\t6000\t12000\t3000\t600\t16\t" + std::to_string(sigx) +
             "\t" + std::to_string(sigx + 10) + "\t" + std::to_string(sigy) + "\t40\t0.05\r\n";
  }
  return bytes + "End\r\n";
}

void BM_GirderBatch10000(benchmark::State& state) {
  platform::SetDecimalSeparator('.');
  GirderState s;
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  solvane::NewGirderFileDefaults(s);
  solvane::ReadGirderTables(s);
  const BatchFiles files("solvi", "solvo", BatchFileBytes());
  GirderBatchDatabase db;
  for (auto _ : state) {
    solvane::ReadGirderDatabase(s, db, files.input());
    const auto messages = solvane::SaveGirderDatabaseResults(s, db, files.output());
    benchmark::DoNotOptimize(messages.size());
  }
}
BENCHMARK(BM_GirderBatch10000)->Unit(benchmark::kMillisecond);

}  // namespace
