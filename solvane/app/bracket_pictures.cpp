#include "solvane/app/bracket_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace solvane {

QPixmap BracketPicture(int bracketType, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 100 x 100 grid: the plate along the top, the girder web down
  // the left, the bracket in the corner between them.
  p.scale(size.width() / 100.0, size.height() / 100.0);
  const QColor steel(150, 150, 150);
  const QColor bracket(230, 140, 40);
  p.setPen(QPen(Qt::black, 0.8));
  p.setBrush(steel);
  p.drawRect(QRectF(5, 8, 90, 6));   // plate
  p.drawRect(QRectF(8, 14, 6, 80));  // girder web

  // The bracket: a triangle with its free edge from the web to the plate.
  QPainterPath plate;
  plate.moveTo(14, 14);
  if (bracketType == 3) {
    // Free edge in two parts with a knuckle.
    plate.lineTo(70, 14);
    plate.lineTo(50, 50);
    plate.lineTo(14, 70);
  } else {
    plate.lineTo(70, 14);
    plate.lineTo(14, 70);
  }
  plate.closeSubpath();
  p.setBrush(bracket);
  p.drawPath(plate);

  // Edge stiffeners along the free edge.
  p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap));
  if (bracketType == 2) p.drawLine(QPointF(66, 18), QPointF(18, 66));
  if (bracketType == 3) {
    p.drawLine(QPointF(67, 19), QPointF(52, 46));
    p.drawLine(QPointF(46, 52), QPointF(19, 67));
  }

  // Dimension names of the free edge, where the picture is large enough to
  // read them.
  if (size.width() < 100) return pixmap;
  p.setPen(QPen(Qt::blue, 0.6));
  QFont font = p.font();
  font.setPointSizeF(7);
  p.setFont(font);
  switch (bracketType) {
    case 1:
      p.drawText(QPointF(44, 50), "d0");
      break;
    case 2:
      p.drawText(QPointF(44, 52), "d1");
      p.drawText(QPointF(60, 34), "A(s1)");
      break;
    default:
      p.drawText(QPointF(64, 40), "d1");
      p.drawText(QPointF(34, 70), "d2");
      p.drawText(QPointF(70, 28), "A(s1)");
      p.drawText(QPointF(40, 80), "A(s2)");
      break;
  }
  return pixmap;
}

}  // namespace solvane
