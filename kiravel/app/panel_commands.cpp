// The capacity-curve and print commands of the panel main window: the
// curve buttons and the Print menus, each report printed by the print driver.

#include <exception>
#include <string>

#include <QLineEdit>

#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/report/capacity_curve_plots.h"
#include "kiravel/report/panel_report.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/print_driver.h"

namespace kiravel {

bool kiravel::NoCurveForFailedCase(bool plate) {
  if (!calculationFailed()) return false;
  // The case has no results to start a curve from; its failure is listed. The
  // curve's own calculations would only fail again, each with a box.
  ShowMessage(std::string(plate ? kNoPlateCurve : kNoStiffenerCurve) + state_.run.lastCalculation.reason(),
              MessageIcon::Exclamation);
  return true;
}

bool kiravel::ComputeCurve(bool plate) {
  curveRunning_ = true;
  struct Done {
    bool& running;
    ~Done() { running = false; }
  } done{curveRunning_};
  try {
    if (plate) {
      ComputePlateCapacityCurve(state_);
    } else {
      ComputeStiffenerCapacityCurve(state_);
    }
    return true;
  } catch (const platform::RunError& e) {
    // The cause as the engine names it (the equivalent stress at the yield
    // stress on the way, a thickness of 0), else the run-time error.
    ShowMessage(std::string(plate ? kNoPlateCurve : kNoStiffenerCurve) + platform::RunTimeErrorText(e, " "),
                MessageIcon::Exclamation);
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(this, e);
  }
  return false;
}

void kiravel::RecalculateAfterCurves() {
  // The curve leaves the results of its last point; the user's case gets its
  // own back, so that the sketch, the results and the next report are its own.
  Recalculate();
}

void kiravel::ShowCurvePlot(std::string (*plot)(platform::Canvas&, const PanelState&, double, double, int16_t)) {
  if (capCurve_ == nullptr) capCurve_ = new CapacityCurveWindow();
  capCurve_->ShowPlot([this, plot](platform::Canvas& target) { return plot(target, state_, 0, 0, 0); });
}

void kiravel::StiffenerCurveClick() {
  if (NoCurveForFailedCase(false)) return;
  const bool computed = ComputeCurve(false);
  RecalculateAfterCurves();
  if (computed) ShowCurvePlot(DrawStiffenerCapacityCurve);
}

void kiravel::PlateCurveClick() {
  if (NoCurveForFailedCase(true)) return;
  if (state_.panel.p1 == 0) {
    ShowMessage(" No plate capacity curve if psd = 0 ", MessageIcon::None);
    return;
  }
  const bool computed = ComputeCurve(true);
  RecalculateAfterCurves();
  if (computed) ShowCurvePlot(DrawPlateCapacityCurve);
}

void kiravel::PlateStiffenerCurveClick() {
  if (NoCurveForFailedCase(false)) return;
  bool computed = true;
  if (state_.panel.p1 != 0) {
    computed = ComputeCurve(true);
  } else {
    ShowMessage(" No plate capacity curve for tmin if psd = 0 ", MessageIcon::None);
  }
  computed = computed && ComputeCurve(false);
  RecalculateAfterCurves();
  if (computed) ShowCurvePlot(DrawPlateStiffenerCapacityCurves);
}

void kiravel::PrintCommand(int16_t reportKind) {
  state_.run.reportKind = reportKind;
  PrintReport();
}

void kiravel::FilePrintYield() {
  state_.run.reportKind = YieldReport;
  if (state_.panel.p1 != 0) {
    PrintReport();
  } else {
    ShowMessage("No lateral pressure ==> No main scantling calculations", MessageIcon::Exclamation);
  }
}

void kiravel::FilePrintBucklingYield() {
  PrintCommand(state_.panel.p1 == 0 ? BucklingReport : BucklingAndYieldReport);
}

void kiravel::PrintPlateCurve() {
  if (NoCurveForFailedCase(true)) return;
  if (state_.panel.p1 == 0) {
    ShowMessage(" No plate capacity curve if psd = 0 ", MessageIcon::None);
    return;
  }
  const bool computed = ComputeCurve(true);
  RecalculateAfterCurves();
  if (computed) PrintCommand(PlateCapacityCurve);
}

void kiravel::PrintStiffenerCurve() {
  if (NoCurveForFailedCase(false)) return;
  const bool computed = ComputeCurve(false);
  RecalculateAfterCurves();
  if (computed) PrintCommand(StiffenerCapacityCurve);
}

void kiravel::PrintPlateStiffenerCurves() {
  if (NoCurveForFailedCase(false)) return;
  if (state_.panel.p1 != 0) {
    ComputeCurve(true);
  } else {
    ShowMessage(" No plate capacity curve if psd = 0 ", MessageIcon::None);
  }
  const bool computed = ComputeCurve(false);
  RecalculateAfterCurves();
  if (computed) PrintCommand(PlateStiffenerCapacityCurves);
}

void kiravel::PrintReport() {
  shell::PrintReportCopies(this, {iproj->text(), iident->text()}, [this](shell::ReportPage& page) {
    const PanelReportPage paper{page.printableWidthTwips, page.printableHeightTwips, shell::CurrentReportTime()};
    PrintPanelReport(state_, page.canvas, paper);
  });
}

}  // namespace kiravel
