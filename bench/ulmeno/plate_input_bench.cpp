// Speed of one committed input as the plate window handles it: the
// recalculation with the result panel and the plate figure drawn on canvases
// over offscreen images of the picture boxes' sizes.
//   PlateInputDrawn   RecalculatePlate of a plate with shear, pressure and
//                     varying stresses, panel and figure drawn
// Target: within 5 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/number_format.h"
#include "platform/qt/painter_canvas.h"
#include "section/material_table.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_view.h"
#include "ulmeno/report/plate_drawings.h"

namespace {

using ulmeno::PlateState;

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "ulmeno_bench";
  static char* argv[] = {name, nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// The window's drawing of one recalculation, on images of pic3 and pic2.
class DrawingView : public ulmeno::PlateView {
 public:
  explicit DrawingView(PlateState& s) : s_(s), results_(978, 247, QImage::Format_RGB32), figure_(574, 330, QImage::Format_RGB32) {
    resultsCanvas_.SetDevice(&results_, QRectF(0, 0, 978, 247));
    resultsCanvas_.SetScale(0, 0, 110, 14);
    figureCanvas_.SetDevice(&figure_, QRectF(0, 0, 574, 330));
    figureCanvas_.SetScale(0, 70, 100, 0);
  }
  void ClearPlateResults() override { resultsCanvas_.Clear(); }
  void PrintPlateResults() override {
    double lineY = 1;
    ulmeno::BucklingBoxPlace box;
    ulmeno::PrintPlateResults(s_, resultsCanvas_, lineY, 1, &box);
  }
  void DrawPlateFigure(int16_t& offsetY) override {
    figureCanvas_.Clear();
    ulmeno::DrawPlateFigure(s_, figureCanvas_, 1, offsetY);
  }

 private:
  PlateState& s_;
  QImage results_, figure_;
  platform::PainterCanvas resultsCanvas_, figureCanvas_;
};

void PlateInputDrawn(benchmark::State& state) {
  Application();
  platform::SetDecimalSeparator('.');
  PlateState s;
  ulmeno::NewPlateFileDefaults(s);
  section::ReadFykMaterialTable(s.materials, SUITE_DATA_DIR);
  s.plate.sigx1 = 50;
  s.plate.sigx2 = -100;
  s.plate.sigy1 = -20;
  s.plate.sigy3 = -60;
  s.plate.tau = 40;
  s.plate.p = 0.05f;
  DrawingView view(s);
  s.view = &view;
  float typed = -100;
  for (auto _ : state) {
    s.plate.sigx2 = typed;  // the committed value
    typed = typed == -100 ? -101 : -100;
    ulmeno::RecalculatePlate(s);
  }
  s.view = &ulmeno::SilentPlateView();
}
BENCHMARK(PlateInputDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
