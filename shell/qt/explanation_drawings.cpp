/*
 * Hand-drawn explanatory pictures, each painted straight into a QPainter in a fixed logical frame
 * of its own that UseFrame stretches to the picture's size. All coordinates, pens and font sizes
 * are therefore in frame units, not pixels. Text, Dimension and DownArrows are the shared pieces
 * the four public drawings build on. They change the painter's pen, brush and font as they go, so
 * each caller sets the pen it needs again afterwards.
 */
#include "shell/qt/explanation_drawings.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>

namespace shell {
namespace {

const QColor kSteel(0, 85, 152);
const QColor kLoad(180, 30, 30);

// Draws in a logical frame of width x height units, scaled to the picture.
void UseFrame(QPainter& p, QSize size, double width, double height) {
  // The x and y scales differ when the size's aspect differs from width:height. For example, a
  // 200×100 picture in a 400×205 frame scales by 0.5 and about 0.49, so circles and text shapes
  // distort slightly.
  p.scale(size.width() / width, size.height() / height);
}

void Font(QPainter& p, double units, bool bold = false, bool italic = false) {
  QFont font("Arial");
  // Point sizes are three quarters of the unit size, so Font(p, 12) asks for a 9-point font. The
  // painter's scale then enlarges or shrinks it with the frame.
  font.setPointSizeF(units * 0.75);
  font.setBold(bold);
  font.setItalic(italic);
  p.setFont(font);
}

void Text(QPainter& p, double x, double y, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
  // The text is laid out in a 400×40 box, placed so that (x, y) is the box's centre, right edge or
  // left edge to match the horizontal alignment. The vertical centre is always y. Text longer than
  // 400 units is clipped by drawText's box.
  const QRectF box = flags & Qt::AlignHCenter ? QRectF(x - 200, y - 20, 400, 40)
                     : flags & Qt::AlignRight ? QRectF(x - 400, y - 20, 400, 40)
                                              : QRectF(x, y - 20, 400, 40);
  p.drawText(box, flags, text);
}

// A dimension line from a to b with arrow heads and its text at the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textOffset = {0, -8}) {
  p.setPen(QPen(Qt::black, 0.8));
  p.drawLine(a, b);
  // d is the unit vector from a to b and n is its normal. Each arrow head is a triangle 6 units
  // long and 5 wide, pointing into the tip.
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF n(-d.y(), d.x());
  // The head at a points along d, the one at b along -d, so both heads lie on the line and point
  // outward to its ends.
  for (const auto& [tip, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, tip + dir * 6 + n * 2.5, tip + dir * 6 - n * 2.5}));
  }
  // The brush is cleared so that later rectangles and polygons drawn by the caller are not filled
  // black.
  p.setBrush(Qt::NoBrush);
  Text(p, (a.x() + b.x()) / 2 + textOffset.x(), (a.y() + b.y()) / 2 + textOffset.y(), text,
       Qt::AlignHCenter | Qt::AlignVCenter);
}

void DownArrows(QPainter& p, double x0, double x1, double yTop, double yBottom, int count) {
  p.setPen(QPen(kLoad, 1));
  p.setBrush(kLoad);
  p.drawLine(QPointF(x0, yTop), QPointF(x1, yTop));
  for (int i = 0; i <= count; ++i) {
    // count splits the span into count intervals and draws count + 1 arrows, one at each end. For
    // example, 140 to 240 with count 4 gives arrows at 140, 165, 190, 215 and 240.
    const double x = x0 + (x1 - x0) * i / count;
    // The shaft stops 4 units short so the 5-unit-high head drawn next covers its end at yBottom.
    p.drawLine(QPointF(x, yTop), QPointF(x, yBottom - 4));
    p.drawPolygon(QPolygonF({QPointF(x, yBottom), QPointF(x - 2, yBottom - 5), QPointF(x + 2, yBottom - 5)}));
  }
  p.setBrush(Qt::NoBrush);
}

}  // namespace

void DrawBasicUsageFactor(QPainter& p, QSize size) {
  UseFrame(p, size, 400, 205);
  p.setPen(Qt::black);
  Font(p, 15, true);
  Text(p, 12, 16, "Working stress design (WSD)");
  Font(p, 12);
  Text(p, 12, 38, QString::fromUtf8("Allowable usage factor:   \u03b7p = \u03b2 \u00b7 \u03b70"));
  Text(p, 12, 56, QString::fromUtf8("\u03b70  basic usage factor of the design load condition"));
  Text(p, 12, 72, QString::fromUtf8("\u03b2    1.0 where buckling does not govern"));
  // The table of the basic usage factors.
  const double left = 12, right = 388, top = 84, row = 19;
  const char* const conditions[][2] = {{"Load condition", "\xce\xb7" "0"},
                                       {"a)  functional loads", "0.60"},
                                       {"b)  functional and environmental loads", "0.80"},
                                       {"c)  accidental loads", "1.00"},
                                       {"d)  loads after damage", "1.00"},
                                       {"e)  temporary conditions", "1.00"}};
  p.setPen(QPen(Qt::black, 0.8));
  // Row 0 is the heading: shaded and bold. The six rows of 19 units start at 84 and end at 198,
  // inside the 205-unit frame.
  for (int r = 0; r < 6; ++r) {
    const double y = top + r * row;
    if (r == 0) p.fillRect(QRectF(left, y, right - left, row), QColor(220, 230, 240));
    p.drawRect(QRectF(left, y, right - left, row));
    Font(p, 12, r == 0);
    Text(p, left + 8, y + row / 2, QString::fromUtf8(conditions[r][0]));
    Text(p, right - 20, y + row / 2, QString::fromUtf8(conditions[r][1]), Qt::AlignRight | Qt::AlignVCenter);
  }
  // The vertical rule at 298 separates the condition names from the factor column, whose
  // right-aligned texts end at 368.
  p.drawLine(QPointF(right - 90, top), QPointF(right - 90, top + 6 * row));
}

void DrawContinuousAndSniped(QPainter& p, QSize size) {
  UseFrame(p, size, 300, 313);
  // One panel occupies about 150 units from top: its title, the loaded plate, the girders, the
  // stiffener and the span dimension at stiffTop + 110. The two calls at 4 and 160 fill the
  // 313-unit frame.
  const auto panel = [&p](double top, bool sniped) {
    const double plateY = top + 28, stiffTop = plateY + 6, stiffBottom = stiffTop + 40;
    // The plate, the two girders and the stiffener between them.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 210, 225));
    p.drawRect(QRectF(10, plateY, 280, 6));
    p.setBrush(QColor(150, 165, 185));
    // The girders are 8 units wide, from 36 to 44 and from 256 to 264, and 80 units deep under the
    // plate.
    for (double x : {40.0, 260.0}) p.drawRect(QRectF(x - 4, stiffTop, 8, 80));
    p.setBrush(QColor(kSteel.lighter(150)));
    if (sniped) {
      // The sniped bar runs from 48 to 252 with bevelled ends, leaving a 4-unit gap to each girder
      // face.
      QPolygonF bar({QPointF(64, stiffTop), QPointF(236, stiffTop), QPointF(252, stiffTop + 6),
                     QPointF(252, stiffTop + 10), QPointF(236, stiffBottom), QPointF(64, stiffBottom),
                     QPointF(48, stiffTop + 10), QPointF(48, stiffTop + 6)});
      p.drawPolygon(bar);
    } else {
      // The continuous bar crosses the whole plate and is painted over the girders. The girders'
      // lower parts are redrawn below it, and dashed lines mark the web faces where the bar passes
      // through.
      p.drawRect(QRectF(10, stiffTop, 280, 40));
      p.setBrush(QColor(150, 165, 185));
      for (double x : {40.0, 260.0}) {
        p.drawRect(QRectF(x - 4, stiffBottom, 8, 40));
        p.setPen(QPen(Qt::black, 0.6, Qt::DashLine));
        p.drawLine(QPointF(x - 4, stiffTop), QPointF(x - 4, stiffBottom));
        p.drawLine(QPointF(x + 4, stiffTop), QPointF(x + 4, stiffBottom));
        // The solid pen comes back after each pair of dashed lines so the next girder rectangle is
        // drawn solid.
        p.setPen(QPen(Qt::black, 1));
      }
    }
    p.setBrush(Qt::NoBrush);
    DownArrows(p, 140, 240, top + 6, plateY - 1, 4);
    p.setPen(Qt::black);
    Font(p, 11, true);
    Text(p, 10, top + 2, sniped ? "Sniped stiffener" : "Continuous stiffener");
    Font(p, 10);
    Text(p, 36, stiffTop + 94, "girder", Qt::AlignHCenter | Qt::AlignVCenter);
    Text(p, 264, stiffTop + 94, "girder", Qt::AlignHCenter | Qt::AlignVCenter);
    Text(p, 150, stiffTop + 20, sniped ? "ends sniped short of the girders" : "runs through the girder webs",
         Qt::AlignHCenter | Qt::AlignVCenter);
    Dimension(p, QPointF(40, stiffTop + 110), QPointF(260, stiffTop + 110), "l", {0, -7});
  };
  panel(4, false);
  panel(160, true);
}

void DrawGirderDefinition(QPainter& p, QSize size) {
  UseFrame(p, size, 340, 328);
  const double left = 60, right = 300, top = 40, bottom = 250;
  // Plate field between two girders (vertical) with stiffeners (horizontal).
  p.fillRect(QRectF(left, top, right - left, bottom - top), QColor(235, 240, 247));
  p.setPen(QPen(QColor(150, 165, 185), 8));
  p.drawLine(QPointF(left, top - 10), QPointF(left, bottom + 10));
  p.drawLine(QPointF(right, top - 10), QPointF(right, bottom + 10));
  const double ys[] = {70, 130, 200};  // PL1 above the middle stiffener, PL2 below
  p.setPen(QPen(kSteel, 3));
  for (double y : ys) p.drawLine(QPointF(left, y), QPointF(right, y));
  p.setPen(QPen(kSteel, 5));
  // The middle stiffener, which divides PL1 from PL2, is drawn again with a thicker pen over the
  // width-3 line.
  p.drawLine(QPointF(left, ys[1]), QPointF(right, ys[1]));
  p.setPen(Qt::black);
  Font(p, 11);
  Text(p, 180, 100, "PL1", Qt::AlignHCenter | Qt::AlignVCenter);
  Text(p, 180, 165, "PL2", Qt::AlignHCenter | Qt::AlignVCenter);
  Text(p, 180, ys[1] - 8, "stiffener", Qt::AlignHCenter | Qt::AlignVCenter);
  Text(p, left, top - 20, "girder", Qt::AlignHCenter | Qt::AlignVCenter);
  Text(p, right, top - 20, "girder", Qt::AlignHCenter | Qt::AlignVCenter);
  // The spacings s1 and s2 are measured 10 units inside the left girder between adjacent
  // stiffeners. Their labels sit 14 units to the right of the line.
  Dimension(p, QPointF(left + 10, ys[0]), QPointF(left + 10, ys[1]), "s1", {14, 0});
  Dimension(p, QPointF(left + 10, ys[1]), QPointF(left + 10, ys[2]), "s2", {14, 0});
  Dimension(p, QPointF(left, bottom + 26), QPointF(right, bottom + 26), "l  (stiffener span)", {0, 10});
  Dimension(p, QPointF(right + 22, top - 10), QPointF(right + 22, bottom + 10), "lG", {12, 0});
  Font(p, 12, true);
  Text(p, 10, 300, "Girder definition");
  Font(p, 10);
  Text(p, 10, 316, "lG: length of the girder that supports the stiffener");
}

void DrawMomentFactors(QPainter& p, QSize size) {
  UseFrame(p, size, 300, 377);
  p.setPen(Qt::black);
  Font(p, 13, true);
  Text(p, 10, 14, "Bending moment of a stiffener");
  Font(p, 12);
  Text(p, 10, 34, QString::fromUtf8("M = p \u00b7 s \u00b7 l\u00b2 / km"));
  Font(p, 10);
  Text(p, 10, 50, "p lateral pressure, s spacing, l span");

  // One beam with its supports, the load and the factors at its points.
  const auto beam = [&p](double top, const QString& title, bool clamped, const QString& support,
                         const QString& field) {
    // The beam spans 40 to 260 at top + 44. The two calls at 62 and 214 stack the beams in the
    // 377-unit frame.
    const double x0 = 40, x1 = 260, y = top + 44;
    p.setPen(Qt::black);
    Font(p, 11, true);
    Text(p, 10, top + 4, title);
    DownArrows(p, x0, x1, top + 18, y - 2, 8);
    p.setPen(QPen(kSteel, 4));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(QPen(Qt::black, 1));
    for (double x : {x0, x1}) {
      if (clamped) {
        p.drawLine(QPointF(x, y - 14), QPointF(x, y + 14));
        for (int i = -2; i <= 2; ++i) {
          // Clamped ends get five short hatches pointing outward: leftward at the left end,
          // rightward at the right end.
          const double s = x == x0 ? -6 : 6;
          p.drawLine(QPointF(x, y + i * 6), QPointF(x + s, y + i * 6 + 5));
        }
      } else {
        p.drawPolygon(QPolygonF({QPointF(x, y + 2), QPointF(x - 7, y + 14), QPointF(x + 7, y + 14)}));
      }
    }
    Font(p, 10);
    // The support factor is written under both ends only when one is given. The sniped beam passes
    // an empty string and shows only the field factor.
    if (!support.isEmpty()) {
      Text(p, x0, y + 26, "km1 = " + support, Qt::AlignHCenter | Qt::AlignVCenter);
      Text(p, x1, y + 26, "km1 = " + support, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    Text(p, (x0 + x1) / 2, y + 26, "km2 = " + field, Qt::AlignHCenter | Qt::AlignVCenter);
    // The moment line: hogging at clamped ends, sagging in the field.
    QPainterPath moment;
    // The curve is a parabola 4t(1−t) around the baseline y + 44. Clamped, it starts 16 above the
    // baseline and peaks 22 below it at mid-span (−16 + 38). Simply supported, it starts on the
    // baseline and peaks 30 below.
    const double depth = clamped ? 22 : 30, hog = clamped ? 16 : 0;
    moment.moveTo(x0, y + 44 - hog);
    for (int i = 1; i <= 40; ++i) {
      const double t = i / 40.0;
      moment.lineTo(x0 + (x1 - x0) * t, y + 44 - hog + (depth + hog) * 4 * t * (1 - t));
    }
    p.setPen(QPen(kLoad, 1));
    p.drawLine(QPointF(x0, y + 44), QPointF(x1, y + 44));
    p.drawPath(moment);
  };
  beam(62, "Continuous stiffener (clamped ends)", true, "12", "24");
  beam(214, "Sniped stiffener (simply supported)", false, QString(), "8");
}

}  // namespace shell
