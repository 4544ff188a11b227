// Speed of one panel calculation and of a capacity curve, New-file case:
//   FullChainContinuousZStar  RecalculatePanel (silent view), continuous
//                             stiffener with z* optimisation on
//   FullChainSniped           the same case sniped
//   StiffenerCapacityCurve    ComputeStiffenerCapacityCurve of the New-file case
//   PlateCapacityCurve/fy     ComputePlateCapacityCurve of the New-file case with
//                             the typed yield strength fy (MPa) for plate and
//                             stiffener; target at most 100 ms for any fy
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

void BM_PlateCapacityCurve(benchmark::State& state) {
  PanelState s;
  MakeNewFileState(s);
  // The user-defined materials: their yield strengths are the typed ones.
  s.panel.fypMatIndex = s.materials.matLast[0];
  s.panel.fysMatIndex = s.materials.matLast[1];
  s.panel.fyp = static_cast<float>(state.range(0));
  s.panel.fys = static_cast<float>(state.range(0));
  if (s.panel.p1 == 0) s.panel.p1 = 0.05;
  kiravel::RecalculatePanel(s);
  for (auto _ : state) {
    kiravel::ComputePlateCapacityCurve(s);
    benchmark::DoNotOptimize(s.curves.plateCurveSigyLimit);
  }
  state.counters["points"] = static_cast<double>(s.curves.plateCurvePoints.size());
}

BENCHMARK(BM_FullChainContinuousZStar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullChainSniped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StiffenerCapacityCurve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateCapacityCurve)->Arg(355)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
