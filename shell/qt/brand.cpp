/*
 * Paints the suite's marks in a given colour on transparent pixmaps. ProgramIcon draws on a
 * 16-unit grid scaled to its size. SuiteLogo places that icon, as tall as the logo, at the left
 * and sets the two words to its right.
 */
#include "shell/qt/brand.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace shell {

QString NoticeLine() { return "Tarvisk Morrek structural checks"; }

QPixmap ProgramIcon(int size, const QColor& colour) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // u is one sixteenth of size: for 32 pixels the plate spans x 2 to 30 and y 6 to 9.
  const double u = size / 16.0;
  // A plate with three T stiffeners, seen end-on.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(QRectF(1 * u, 3 * u, 14 * u, 1.5 * u));
  for (double x : {3.0, 8.0, 13.0}) {
    p.drawRect(QRectF((x - 0.5) * u, 4.5 * u, 1 * u, 7 * u));
    p.drawRect(QRectF((x - 1.5) * u, 11.5 * u, 3 * u, 1 * u));
  }
  p.setBrush(colour.lighter(160));
  QPainterPath arrow;
  // The compression on the plate's ends, pointing inwards.
  arrow.moveTo(3 * u, 14.5 * u);
  arrow.lineTo(0, 13 * u);
  arrow.lineTo(0, 16 * u);
  arrow.closeSubpath();
  p.drawPath(arrow);
  // The mirror x to size minus x puts the same arrow on the right end, pointing left.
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
  // The words start a sixth of the height past the icon: at height 60 they run from x 70 to the
  // right edge.
  const QRect words(height + height / 6, 0, width - height - height / 6, height);
  QFont font("Arial");
  font.setBold(true);
  // The largest size at which both words fit beside the icon.
  for (int size = height * 2 / 5; size > 6; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance("MORREK") <= words.width()) break;
  }
  p.setFont(font);
  p.setPen(colour);
  p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, "TARVISK\nMORREK");
  return pixmap;
}

}  // namespace shell
