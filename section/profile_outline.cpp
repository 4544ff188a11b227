// Outline points of the ten profile types on their plate strip.
//
// x0 = width/2 - tw/2 is the left face of a centred web, xb = width/2 - B/2 the
// left edge of a centred flange or box.

#include "section/profile_outline.h"

#include <cstddef>

#include "platform/run_error.h"
#include "section/stiffener_profile.h"

namespace section {
namespace {

class OutlineWriter {
 public:
  explicit OutlineWriter(ProfileOutline& o) : o_(o) {}
  void Point(int i, double x, double y) {
    o_.figOutline[static_cast<std::size_t>(i)] = {platform::ToSingle(x), platform::ToSingle(y)};
  }
  // Rectangle i from (x1, y1) to (x2, y2).
  void Rect(int i, double x1, double y1, double x2, double y2) {
    Point(2 * i - 1, x1, y1);
    Point(2 * i, x2, y2);
  }

 private:
  ProfileOutline& o_;
};

}  // namespace

void SetProfileOutline(ProfileOutline& o, int16_t typeCode, const OutlineDims& d, double t,
                       double width, double zp) {
  if (typeCode < LTable || typeCode > IBuiltUp) return;
  const double H = d.H, B = d.B, tw = d.tw, tf = d.tf, c = d.c, r = d.r;
  const double x0 = width / 2 - tw / 2;
  const double xb = width / 2 - B / 2;
  OutlineWriter w(o);

  o.figHeight = H + t;
  o.figWidth = platform::ToSingle(width);
  o.figCy = zp + t / 2;
  const bool offCentre = typeCode == LTable || typeCode == LBuiltUp || typeCode == BulbFlat;
  o.figCx = offCentre ? width / 2 + 0.3 * B : width / 2;

  // Polygon figures end with the plate rectangle; rectangle figures start
  // with it and carry no polygon points (so P(figPointCount + 2) is always
  // their own plate corner, whatever was drawn before).
  switch (typeCode) {
    case LTable:
      w.Point(1, x0, t);
      w.Point(2, x0 + tw, t);
      w.Point(3, x0 + tw, t + H - tf - r);
      w.Point(4, x0 + tw + 0.3 * r, t + H - tf - 0.3 * r);
      w.Point(5, x0 + tw + r, t + H - tf);
      w.Point(6, x0 + B, t + H - tf);
      w.Point(7, x0 + B, t + H);
      w.Point(8, x0, t + H);
      w.Point(9, x0, t);
      w.Point(10, 0, 0);
      w.Point(11, width, t);
      o.figRectCount = 1;
      o.figPointCount = 9;
      break;
    case LBuiltUp:
      w.Rect(1, 0, 0, width, t);
      w.Rect(2, x0, t, x0 + tw, t + H - tf);
      w.Rect(3, x0 - d.a, t + H - tf, x0 - d.a + B, t + H);
      o.figRectCount = 3;
      o.figPointCount = 0;
      break;
    case TTable:
    case TBuiltUp:
      w.Rect(1, 0, 0, width, t);
      w.Rect(2, x0, t, x0 + tw, t + H - tf);
      w.Rect(3, xb, t + H - tf, xb + B, t + H);
      o.figRectCount = 3;
      o.figPointCount = 0;
      break;
    case FlatbarTable:
    case FlatbarBuiltUp:
      w.Rect(1, 0, 0, width, t);
      w.Rect(2, x0, t, x0 + tw, t + H);
      o.figRectCount = 2;
      o.figPointCount = 0;
      break;
    case BulbFlat:
      w.Point(1, x0, t);
      w.Point(2, x0, t + H);
      w.Point(3, x0 + tw + c - r, t + H);
      w.Point(4, x0 + tw + c - 0.3 * r, t + H - 0.3 * r);
      w.Point(5, x0 + tw + c, t + H - r);
      w.Point(6, x0 + tw + c - 0.3 * r, t + H - 1.7 * r);
      w.Point(7, x0 + tw, t + H - 1.7 * r - 0.58 * (c - 0.3 * r));
      w.Point(8, x0 + tw, t);
      w.Point(9, x0, t);
      w.Point(10, 0, 0);
      w.Point(11, width, t);
      o.figRectCount = 1;
      o.figPointCount = 9;
      break;
    case Rhs:
      w.Rect(1, 0, 0, width, t);
      w.Rect(2, xb, t, xb + B, t + H);
      w.Rect(3, xb + tw, t + tw, xb + B - tw, t + H - tw);
      o.figRectCount = 3;
      o.figPointCount = 0;
      break;
    case Trapez:
      // Open polyline: up the outer left web, across the top, down the outer
      // right web, back along the plate and over the inner faces.
      w.Point(1, xb - c, t);
      w.Point(2, xb, t + H);
      w.Point(3, xb + B, t + H);
      w.Point(4, xb + B + c, t);
      w.Point(5, xb - c + tw, t);
      w.Point(6, xb + tw, t + H - tw);
      w.Point(7, xb + B - tw, t + H - tw);
      w.Point(8, xb + B + c - tw, t);
      w.Point(9, 0, 0);
      w.Point(10, width, t);
      o.figRectCount = 1;
      o.figPointCount = 8;
      break;
    default:  // IBuiltUp
      w.Rect(1, 0, 0, width, t);
      w.Rect(2, xb, t, xb + B, t + tf);
      w.Rect(3, x0, t + tf, x0 + tw, t + H - tf);
      w.Rect(4, xb, t + H - tf, xb + B, t + H);
      o.figRectCount = 4;
      o.figPointCount = 0;
      break;
  }
}

}  // namespace section
