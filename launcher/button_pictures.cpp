#include "launcher/button_pictures.h"

#include <QIconEngine>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace launcher {
namespace {

// Model space of the drawings: x along the member (to the right), y across it
// (into the picture), z upward; drawn in an oblique projection seen from the
// right, the front and above.
struct Point3 {
  double x, y, z;
};

QPointF Project(const Point3& p) { return {p.x + 0.6 * p.y, -p.z - 0.55 * p.y}; }

struct Box3 {
  Point3 low, high;
};

QRectF ProjectedBounds(const Box3& box) {
  QRectF bounds;
  for (const double x : {box.low.x, box.high.x}) {
    for (const double y : {box.low.y, box.high.y}) {
      for (const double z : {box.low.z, box.high.z}) {
        const QPointF p = Project({x, y, z});
        bounds = bounds.isNull() ? QRectF(p, QSizeF(0.001, 0.001)) : bounds.united(QRectF(p, QSizeF(0.001, 0.001)));
      }
    }
  }
  return bounds;
}

const QColor kLine(0x22, 0x2B, 0x36);
const QColor kTopFace(0xE6, 0xED, 0xF5);
const QColor kFrontFace(0xC3, 0xD1, 0xE0);
const QColor kEndFace(0xA9, 0xBB, 0xCF);
const QColor kLoad(0xB0, 0x22, 0x22);

// Draws in model units on a painter already scaled to them; line widths are
// given in units of the drawing's own line width.
class Sketch {
 public:
  Sketch(QPainter& painter, double lineWidth) : p_(painter), lineWidth_(lineWidth) {}

  void Face(std::initializer_list<Point3> corners, const QColor& fill) {
    QPolygonF polygon;
    for (const Point3& c : corners) polygon << Project(c);
    Face(polygon, fill);
  }

  void Face(const QPolygonF& polygon, const QColor& fill) {
    p_.setPen(LinePen(kLine, 1.0));
    p_.setBrush(fill);
    p_.drawPolygon(polygon);
  }

  // A box with its front, right and top faces showing.
  void Block(const Point3& low, const Point3& high) {
    const auto [x0, y0, z0] = low;
    const auto [x1, y1, z1] = high;
    Face({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, kFrontFace);
    Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, kEndFace);
    Face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, kTopFace);
  }

  // A load arrow from one point to another, its head at the second.
  void Arrow(const Point3& from, const Point3& to) {
    const QPointF a = Project(from);
    const QPointF b = Project(to);
    p_.setPen(LinePen(kLoad, 1.1));
    p_.drawLine(a, b);
    const QLineF back(b, a);
    const double head = 4.2;
    QLineF side1 = back;
    side1.setLength(head);
    side1.setAngle(back.angle() + 28);
    QLineF side2 = back;
    side2.setLength(head);
    side2.setAngle(back.angle() - 28);
    p_.setPen(LinePen(kLoad, 0.8));
    p_.setBrush(kLoad);
    p_.drawPolygon(QPolygonF{b, side1.p2(), side2.p2()});
  }

  void Line(const Point3& from, const Point3& to, double width = 1.0) {
    p_.setPen(LinePen(kLine, width));
    p_.drawLine(Project(from), Project(to));
  }

 private:
  QPen LinePen(const QColor& colour, double width) const {
    QPen pen(colour, width * lineWidth_);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
  }

  QPainter& p_;
  double lineWidth_;
};

// A drawing: what it occupies in model space and how it draws itself there.
struct Drawing {
  Box3 extent;
  std::function<void(Sketch&)> draw;
};

// Fits a drawing into a rectangle, centred, keeping its proportions; lines are
// about a thirty-sixth of the rectangle's height, whatever its pixel density.
void Paint(const Drawing& drawing, QPainter& painter, const QRectF& rect) {
  const QRectF bounds = ProjectedBounds(drawing.extent);
  const double margin = 0.04 * std::min(rect.width(), rect.height());
  const QRectF target = rect.adjusted(margin, margin, -margin, -margin);
  const double scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(target.center());
  painter.scale(scale, scale);
  painter.translate(-bounds.center());
  Sketch sketch(painter, std::max(1.0, rect.height() / 36.0) / scale);
  drawing.draw(sketch);
  painter.restore();
}

class DrawnIcon : public QIconEngine {
 public:
  explicit DrawnIcon(std::function<void(QPainter&, const QRectF&)> paint) : paint_(std::move(paint)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    paint_(*painter, QRectF(rect));
  }

  // The size is in device pixels; the drawing starts on a transparent ground.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new DrawnIcon(paint_); }

 private:
  std::function<void(QPainter&, const QRectF&)> paint_;
};

QIcon IconOf(Drawing drawing) {
  return QIcon(new DrawnIcon([drawing = std::move(drawing)](QPainter& painter, const QRectF& rect) {
    Paint(drawing, painter, rect);
  }));
}

// ---------------------------------------------------------------- drawings

constexpr double kT = 3;  // plate thickness, drawn

Drawing Plate() {
  constexpr double L = 64, D = 48, gap = 3, arrow = 13;
  return {{{-gap - arrow, -gap - arrow, -kT}, {L + gap + arrow, D + gap + arrow, 0}}, [](Sketch& s) {
            for (const double x : {0.25 * L, 0.5 * L, 0.75 * L}) s.Arrow({x, D + gap + arrow, 0}, {x, D + gap, 0});
            s.Block({0, 0, -kT}, {L, D, 0});
            for (const double y : {0.2 * D, 0.5 * D, 0.8 * D}) {
              s.Arrow({-gap - arrow, y, 0}, {-gap, y, 0});
              s.Arrow({L + gap + arrow, y, 0}, {L + gap, y, 0});
            }
            for (const double x : {0.25 * L, 0.5 * L, 0.75 * L}) s.Arrow({x, -gap - arrow, 0}, {x, -gap, 0});
          }};
}

Drawing FreeEdgePlate() {
  constexpr double L = 72, D = 40, gap = 3, wave = 7, support = 6;
  // The free edge bows out of the plane in one half wave.
  const auto edgeRise = [](double x) { return wave * std::sin(std::numbers::pi * x / L); };
  return {{{-gap - 15, 0, -kT}, {L + gap + 15, D + support, wave}}, [edgeRise](Sketch& s) {
            // The supported edge, hatched.
            s.Line({0, D + 1, 0}, {L, D + 1, 0}, 1.6);
            for (double x = 4; x < L; x += 6) s.Line({x, D + 1, 0}, {x + 3, D + support, 0});

            constexpr int steps = 24;
            QPolygonF top, front;
            for (int i = 0; i <= steps; ++i) {
              const double x = L * i / steps;
              top << Project({x, 0, edgeRise(x)});
              front << Project({x, 0, edgeRise(x)});
            }
            top << Project({L, D, 0}) << Project({0, D, 0});
            for (int i = steps; i >= 0; --i) {
              const double x = L * i / steps;
              front << Project({x, 0, edgeRise(x) - kT});
            }
            s.Face({{L, 0, -kT}, {L, D, -kT}, {L, D, 0}, {L, 0, 0}}, kEndFace);
            s.Face(top, kTopFace);
            s.Face(front, kFrontFace);

            // Longitudinal compression, varying linearly across the plate.
            for (const auto& [y, length] : {std::pair{0.15 * D, 8.0}, {0.5 * D, 11.5}, {0.85 * D, 15.0}}) {
              const double z = edgeRise(0) * (1 - y / D);
              s.Arrow({-gap - length, y, z}, {-gap, y, z});
              s.Arrow({L + gap + length, y, z}, {L + gap, y, z});
            }
          }};
}

// Tee stiffeners on a plate, drawn from the back to the front.
void Stiffeners(Sketch& s, double x0, double x1, std::initializer_list<double> places, double web, double flange) {
  constexpr double tw = 1.6, tf = 2.2;
  for (auto y = std::rbegin(places); y != std::rend(places); ++y) {
    s.Block({x0, *y - tw / 2, 0}, {x1, *y + tw / 2, web});
    if (flange > 0) s.Block({x0, *y - flange / 2, web}, {x1, *y + flange / 2, web + tf});
  }
}

Drawing StiffenedPanel() {
  constexpr double L = 84, D = 60, web = 13;
  return {{{0, 0, -kT}, {L, D, web + 2.2}}, [](Sketch& s) {
            s.Block({0, 0, -kT}, {L, D, 0});
            Stiffeners(s, 0, L, {10, 30, 50}, web, 8);
          }};
}

Drawing Girder() {
  constexpr double L = 90, D = 60, xg = 45, web = 24, tw = 2.2, flange = 14, tf = 2.6, stiffener = 9;
  return {{{0, 0, -kT}, {L, D, web + tf}}, [](Sketch& s) {
            s.Block({0, 0, -kT}, {L, D, 0});
            // Flat-bar stiffeners pass through the girder web; their parts
            // behind it go first.
            Stiffeners(s, 0, xg - tw / 2, {12, 30, 48}, stiffener, 0);
            s.Block({xg - tw / 2, 0, 0}, {xg + tw / 2, D, web});
            s.Block({xg - flange / 2, 0, web}, {xg + flange / 2, D, web + tf});
            Stiffeners(s, xg + tw / 2, L, {12, 30, 48}, stiffener, 0);
          }};
}

}  // namespace

QIcon PlatePicture() { return IconOf(Plate()); }
QIcon FreeEdgePlatePicture() { return IconOf(FreeEdgePlate()); }
QIcon StiffenedPanelPicture() { return IconOf(StiffenedPanel()); }
QIcon GirderPicture() { return IconOf(Girder()); }

QIcon LauncherIcon() {
  return QIcon(new DrawnIcon([panel = StiffenedPanel()](QPainter& painter, const QRectF& rect) {
    const double side = std::min(rect.width(), rect.height());
    const QRectF square(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLine, std::max(1.0, side / 32)));
    painter.setBrush(QColor(0xF7, 0xF9, 0xFC));
    const double inset = std::max(0.5, side / 64);
    painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), side / 8, side / 8);
    painter.restore();
    Paint(panel, painter, square.adjusted(side / 10, side / 10, -side / 10, -side / 10));
  }));
}

}  // namespace launcher
