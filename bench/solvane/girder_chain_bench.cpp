// One girder recalculation, as the batch runs it: the New-file girder with
// the shipped tables and a quiet view, continuous with "Optimize z*:" ticked,
// and sniped.

#include <benchmark/benchmark.h>

#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace {

solvane::GirderState NewFileState() {
  solvane::GirderState s;
  solvane::NewGirderFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  solvane::ReadGirderTables(s);
  return s;
}

void BM_GirderChainZstar(benchmark::State& state) {
  solvane::GirderState s = NewFileState();
  s.girder.optimizeZstar = 1;
  for (auto _ : state) {
    solvane::RecalculateGirder(s);
    benchmark::DoNotOptimize(s.buckling.UF2p);
  }
}
BENCHMARK(BM_GirderChainZstar);

void BM_GirderChainSniped(benchmark::State& state) {
  solvane::GirderState s = NewFileState();
  s.girder.supportCondition = solvane::Sniped;
  for (auto _ : state) {
    solvane::RecalculateGirder(s);
    benchmark::DoNotOptimize(s.buckling.UF2p);
  }
}
BENCHMARK(BM_GirderChainSniped);

}  // namespace
