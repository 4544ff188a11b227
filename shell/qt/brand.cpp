#include "shell/qt/brand.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace shell {

QString NoticeLine() { return "Tarvisk Morrek structural checks"; }

QPixmap ProgramIcon(int size, const QColor& colour) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = size / 16.0;
  // A plate with three T stiffeners, seen end-on.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(QRectF(1 * u, 3 * u, 14 * u, 1.5 * u));
  for (double x : {3.0, 8.0, 13.0}) {
    p.drawRect(QRectF((x - 0.5) * u, 4.5 * u, 1 * u, 7 * u));
    p.drawRect(QRectF((x - 1.5) * u, 11.5 * u, 3 * u, 1 * u));
  }
  // The axial load arrows on the plate's ends.
  p.setBrush(colour.lighter(160));
  QPainterPath arrow;
  arrow.moveTo(0, 14.5 * u);
  arrow.lineTo(3 * u, 13 * u);
  arrow.lineTo(3 * u, 16 * u);
  arrow.closeSubpath();
  p.drawPath(arrow);
  p.drawPath(QTransform(-1, 0, 0, 1, size, 0).map(arrow));
  return pixmap;
}

QPixmap SuiteLogo(int width, int height, const QColor& colour) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPixmap icon = ProgramIcon(height, colour);
  p.drawPixmap(0, 0, icon);
  QFont font("Arial");
  font.setPixelSize(height * 2 / 5);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  const QRect words(height + height / 6, 0, width - height - height / 6, height);
  p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, "TARVISK\nMORREK");
  return pixmap;
}

}  // namespace shell
