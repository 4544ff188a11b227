/*
 * Draws a profile's section figure. ShowSectionFigure either shows a stored picture, or sets a
 * square user scale from SectionFigureFrame and hands the outline to the box or polygon routine.
 * Those routines draw the profile's own shapes and then DrawAxesAndDimensions adds the axes and
 * dimensions common to both. Every outline point is read through Point, which keeps indices within
 * 1 to kLastPoint.
 */
#include "shell/section_drawing.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kLastPoint = 80;

section::FigurePoint Point(const section::ProfileOutline& o, int k) {
  // Indices outside 1 to 80 give a default point instead of reading the array, so callers can ask
  // for P(n + 2) without checking n.
  if (k < 1 || k > kLastPoint) return {};
  return o.figOutline[static_cast<size_t>(k)];
}

// Axes, dimensions and texts: the part both routines share.
void DrawAxesAndDimensions(platform::Canvas& g, const section::ProfileOutline& o, double originX, double originY,
                           std::string_view widthLabel) {
  const double W = o.figWidth;
  const double Hf = o.figHeight;
  const double Cx = o.figCx;
  const double Cy = o.figCy;
  // d, a tenth of the larger side, sizes the arrow heads, ticks and label offsets: W 500 and Hf
  // 200 give d 50.
  const double d = W > Hf ? 0.1 * W : 0.1 * Hf;
  // The y of P(n + 2), the plate rectangle's second corner in a polygon figure, where the height
  // dimension starts.
  const double Yp = Point(o, o.figPointCount + 2).y;

  // The size is set before any text is measured, since h and the label offsets depend on the font.
  g.SetFontSize(11);
  // One text line lower on the page, whichever way the target's y axis runs.
  const double h = g.YGrowsDown() ? g.TextHeight("H") : -g.TextHeight("H");
  const double yD = originY - 0.15 * Hf;
  const double yZ = yD - 1.2 * h;

  // Z axis, its arrow pointing away from the profile.
  g.Line(originX + Cx, originY + Cy, originX + Cx, yZ);
  g.Line(originX + Cx, yZ, originX + Cx + 0.5 * d, yZ + 0.5 * d);
  g.Line(originX + Cx, yZ, originX + Cx - 0.5 * d, yZ + 0.5 * d);
  g.SetCurrentPosition(originX + 1.05 * Cx, yZ - h);
  g.Print("Z");

  // Y axis, its arrow pointing left.
  const double xTip = originX - 0.2 * Hf;
  g.Line(originX + Cx, originY + Cy, xTip, originY + Cy);
  g.Line(xTip, originY + Cy, xTip + 0.5 * d, originY + Cy - 0.5 * d);
  g.Line(xTip, originY + Cy, xTip + 0.5 * d, originY + Cy + 0.5 * d);
  g.SetCurrentPosition(xTip - d, originY + Cy);
  g.Print("Y");

  // Width of the plate flange, above the plate.
  g.Line(originX, originY - 0.1 * Hf, originX, originY - 0.1 * Hf - d);
  g.Line(originX + W, originY - 0.1 * Hf, originX + W, originY - 0.1 * Hf - d);
  g.Line(originX, yD, originX + W, yD);
  g.SetCurrentPosition(originX + 0.4 * W - g.TextWidth("b") / 2, yD - h);
  g.Print(widthLabel);

  // Height from the plate's upper face to the profile's free end, right of the plate.
  const double xH = originX + 1.1 * W;
  g.Line(xH, originY + Yp, xH + d, originY + Yp);
  g.Line(xH, originY + Hf, xH + d, originY + Hf);
  // The dimension line runs between the two ticks, halfway along their length d, from the y of P(n
  // + 2) to Hf.
  g.Line(xH + d / 2, originY + Yp, xH + d / 2, originY + Hf);
  g.SetCurrentPosition(xH + d / 2 + g.TextWidth("h"), originY + Hf / 2 - 0.5 * h);
  g.Print("H");
}

}  // namespace

void DrawBoxSection(platform::Canvas& target, const section::ProfileOutline& outline, double originX,
                    double originY, std::string_view widthLabel) {
  // At most 40 rectangles, so P(2i) never passes point 80: figRectCount 3 draws P1–P2, P3–P4 and
  // P5–P6.
  const int rectangles = std::min<int>(outline.figRectCount, kLastPoint / 2);
  for (int i = 1; i <= rectangles; ++i) {
    const section::FigurePoint a = Point(outline, 2 * i - 1);
    const section::FigurePoint b = Point(outline, 2 * i);
    target.Box(originX + a.x, originY + a.y, originX + b.x, originY + b.y);
  }
  DrawAxesAndDimensions(target, outline, originX, originY, widthLabel);
}

void DrawPolygonSection(platform::Canvas& target, const section::ProfileOutline& outline, double originX,
                        double originY, std::string_view widthLabel) {
  const int n = outline.figPointCount;
  // The bound keeps i + 1 at 80 or less; a figPointCount of 1 or less draws no line.
  for (int i = 1; i <= std::min(n - 1, kLastPoint - 1); ++i) {
    const section::FigurePoint a = Point(outline, i);
    const section::FigurePoint b = Point(outline, i + 1);
    target.Line(originX + a.x, originY + a.y, originX + b.x, originY + b.y);
  }
  const section::FigurePoint p0 = Point(outline, n + 1);
  const section::FigurePoint p1 = Point(outline, n + 2);
  target.Box(originX + p0.x, originY + p0.y, originX + p1.x, originY + p1.y);
  DrawAxesAndDimensions(target, outline, originX, originY, widthLabel);
}

FigureFrame SectionFigureFrame(double W, double Hf) {
  // Wide case: W 600 and Hf 300 give size 1080 and originX 240, so the section spans 240 to 840
  // about the middle 540; originY is 540 - 120 = 420.
  if (W > Hf) return {1.8 * W, 0.4 * W, 0.9 * W - 0.4 * Hf};
  return {1.8 * Hf, 0.9 * Hf - 0.5 * W, 0.5 * Hf};
}

void ShowSectionFigure(section::ProfileFigureBox& box, int16_t typeCode, const char* picture, int16_t figureMode,
                       const section::ProfileOutline& outline, std::string_view widthLabel, bool calculated) {
  // A null picture returns before clearing, so the box keeps whatever it showed.
  if (picture == nullptr) return;
  box.ClearFigure();
  if (figureMode != 0 || !calculated) {
    box.SetFigureCaption(section::kFigureNotToScale);
    box.ShowStoredPicture(picture);
    return;
  }
  box.SetFigureCaption(section::kFigureToScale);
  const FigureFrame f = SectionFigureFrame(outline.figWidth, outline.figHeight);
  platform::Canvas& g = box.FigureCanvas();
  // The scale is set before drawing because the routines place every point in the frame's user
  // units.
  g.SetScale(0, 0, f.size, f.size);
  if (typeCode == section::LTable || typeCode == section::BulbFlat || typeCode == section::Trapez) {
    DrawPolygonSection(g, outline, f.originX, f.originY, widthLabel);
  } else {
    DrawBoxSection(g, outline, f.originX, f.originY, widthLabel);
  }
}

}  // namespace shell
