#pragma once
// The title of the diagram of usage factors as it is drawn, not as it was
// handed to the chart: the chart shortens a title wider than itself to "...",
// and its title() still holds the whole text then.

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>
#include <string>

#include "platform/qt/codepage.h"
#include "shell/qt/usage_factor_chart.h"

namespace shell::testing {

struct DrawnTitle {
  std::string text;    // its lines joined by blanks; empty where none is drawn
  bool inside = true;  // every line inside the diagram's view
};

// The text items of the chart itself (the axes' and the legend's texts are
// their items' children) that stand above the plot: the title's.
inline DrawnTitle DrawnChartTitle(const UsageFactorChartWindow& diagram) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QChartView& view = *diagram.MSChart1;
  const QRectF plot = diagram.chart()->plotArea();
  DrawnTitle drawn;
  QStringList lines;
  for (QGraphicsItem* item : view.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty()) continue;
    if (text->parentItem() != diagram.chart()) continue;
    const QRectF box = text->sceneBoundingRect();
    if (box.top() >= plot.top()) continue;
    lines << text->toPlainText().split('\n');
    drawn.inside = drawn.inside && view.viewport()->rect().contains(view.mapFromScene(box).boundingRect());
  }
  drawn.text = platform::ToCp1252(lines.join(' '));
  return drawn;
}

}  // namespace shell::testing
