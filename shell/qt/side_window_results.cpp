/*
 * Runs after each calculation: refills the visible results grid and usage-factor diagram only when
 * a notice, a no-curves reason or a shown failure calls for it, then lets every visible direct
 * child implementing FollowsCalculation show the outcome.
 */
#include "shell/qt/side_window_results.h"

#include <QWidget>

#include "shell/qt/detailed_results_window.h"
#include "shell/qt/stiffener_side_windows.h"
#include "shell/qt/usage_factor_chart.h"
#include "shell/qt/window_place.h"

namespace shell {

void FollowLastCalculation(QWidget* owner) {
  if (auto* grid = VisibleSideWindow<DetailedResultsWindow>(owner, "detailedresult")) {
    if (grid->lastCalculationNoticed() || grid->showsFailure()) grid->FillGrid();
  }
  if (auto* chart = VisibleUsageFactorChart(owner)) {
    if (!chart->NoCurvesText().empty() || chart->showsFailure()) RefillUsageFactorChart(owner);
  }
  for (QWidget* window : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* follower = dynamic_cast<FollowsCalculation*>(window);
    if (follower != nullptr && window->isVisible()) follower->ShowLastCalculation();
  }
}

}  // namespace shell
