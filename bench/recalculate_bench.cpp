// Speed of one panel calculation and of a capacity curve, New-file case:
//   FullChainContinuousZStar  RecalculatePanel (silent view), continuous
//                             stiffener with z* optimisation on
//   FullChainSniped           the same case sniped
//   StiffenerCapacityCurve    ComputeStiffenerCapacityCurve of the New-file case
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.

#include <benchmark/benchmark.h>

#include <string>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"

namespace {

using kiravel::PanelState;

// The New-file state after start-up: tables read, stiffener and yield
// strengths set, one calculation run.
void MakeNewFileState(PanelState& s) {
  platform::SetDecimalSeparator('.');
  kiravel::NewFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  kiravel::ReadPanelTables(s);
  kiravel::ResolveMaterialsAndStiffener(s);
  kiravel::RecalculatePanel(s);
}

void FullChain(benchmark::State& state, int16_t supportCondition) {
  PanelState s;
  MakeNewFileState(s);
  s.panel.supportCondition = supportCondition;
  s.panel.optimizeZstar = 1;
  for (auto _ : state) {
    kiravel::RecalculatePanel(s);
    benchmark::DoNotOptimize(s.buckling.ufStiffener);
    benchmark::DoNotOptimize(s.scantling.ufScantlingMax);
  }
}

void BM_FullChainContinuousZStar(benchmark::State& state) { FullChain(state, kiravel::Continuous); }
void BM_FullChainSniped(benchmark::State& state) { FullChain(state, kiravel::Sniped); }

void BM_StiffenerCapacityCurve(benchmark::State& state) {
  PanelState s;
  MakeNewFileState(s);
  for (auto _ : state) {
    kiravel::ComputeStiffenerCapacityCurve(s);
    benchmark::DoNotOptimize(s.curves.stiffCurveSigyLimit);
  }
  state.counters["points"] = static_cast<double>(s.curves.stiffCurvePoints.size());
}

BENCHMARK(BM_FullChainContinuousZStar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullChainSniped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StiffenerCapacityCurve)->Unit(benchmark::kMillisecond);

}  // namespace
