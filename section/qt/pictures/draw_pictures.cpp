// Draws the stored pictures of the stiffener dialogs and the profile button
// into PNG files (our own line drawings): the dialog figures pic_l to pic_i
// (227 x 228 pixels), the small type pictures pic_small_l to pic_small_i and
// the blank picture. Run it when a picture changes:
//   cmake --build <build> --target draw-stiffener-pictures
//   <build>/bin/draw-stiffener-pictures section/qt/pictures
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/qt/painter_canvas.h"

namespace {

using platform::Canvas;
using platform::Rgb;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kGrey = 0xC0C0C0;
constexpr Rgb kBlueFill = 0x5A7FE0;
constexpr Rgb kBlueLine = 0x000080;
constexpr Rgb kDimension = 0x404040;

constexpr Rgb kOrangeFill = 0xF0A040;
constexpr Rgb kOrangeLine = 0x804000;

// The set being drawn: the stiffener pictures (blue, plate width "se") or the
// girder pictures (orange, plate width "Le").
struct PictureSet {
  const char* prefix;
  Rgb fill, line;
  const char* widthLabel;
  bool stiffenerOnly;  // the I profile and the blank picture, which both programs use
};
constexpr PictureSet kStiffenerSet{"pic_", kBlueFill, kBlueLine, "se", true};
constexpr PictureSet kGirderSet{"pic_gird_", kOrangeFill, kOrangeLine, "Le", false};
// The set being drawn, read by Profile, ProfileLines and Common; SaveSet points it at its set
// before drawing, so each picture takes that set's colours and width label.
const PictureSet* gSet = &kStiffenerSet;

// Pixel edges of the plate strip in every dialog figure. The profiles hang down from kPlateBottom,
// and kMid, here 46, is the plate's mid-plane, where the dash-dot line and the zp dimension start.
constexpr double kPlateTop = 40, kPlateBottom = 52, kPlateLeft = 22, kPlateRight = 205;
constexpr double kMid = (kPlateTop + kPlateBottom) / 2;

void Text(Canvas& g, double x, double y, const char* text, double size = 8) {
  g.SetFontSize(size);
  g.SetForeColor(kBlack);
  // Centres the text on (x, y) by stepping back half its measured width and height. Colour and
  // size are set on each call because the canvas keeps whatever the previous call left.
  g.SetCurrentPosition(x - g.TextWidth(text) / 2, y - g.TextHeight(text) / 2);
  g.Print(text);
}

void Arrow(Canvas& g, double x1, double y1, double x2, double y2) {
  // Head at (x2, y2).
  const double dx = x2 - x1, dy = y2 - y1;
  // A zero-length arrow is skipped, since its unit vector would divide by zero.
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  g.Line(x1, y1, x2, y2, kDimension);
  // The two head strokes go 4 pixels back along the line and 2.5 pixels to either side of it. For
  // an arrow along +x (ux 1, uy 0) they end at (x2 - 4, y2 + 2.5) and (x2 - 4, y2 - 2.5).
  g.Line(x2, y2, x2 - 4 * ux - 2.5 * uy, y2 - 4 * uy + 2.5 * ux, kDimension);
  g.Line(x2, y2, x2 - 4 * ux + 2.5 * uy, y2 - 4 * uy - 2.5 * ux, kDimension);
}

// A dimension between two points with arrows at both ends, its text at (tx, ty).
void Dimension(Canvas& g, double x1, double y1, double x2, double y2, const char* text, double tx, double ty) {
  // Both arrows start at the midpoint, so the heads point outwards at the two ends. An empty text
  // at (0, 0) draws only the bar, and the caller places any label itself, as Common does for t.
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  Arrow(g, mx, my, x1, y1);
  Arrow(g, mx, my, x2, y2);
  Text(g, tx, ty, text);
}

void Profile(Canvas& g, double x1, double y1, double x2, double y2) {
  g.SetFillStyle(platform::FillStyle::Solid);
  g.SetFillColor(gSet->fill);
  g.SetForeColor(gSet->line);
  g.Box(x1, y1, x2, y2);
  g.SetFillStyle(platform::FillStyle::Transparent);
}

void ProfileLines(Canvas& g, std::initializer_list<std::pair<double, double>> points) {
  // Joins each point to the next with no closing segment, so a closed outline must repeat its
  // first point at the end, as DrawBulbFlat does.
  const std::pair<double, double>* previous = nullptr;
  for (const auto& p : points) {
    if (previous != nullptr) g.Line(previous->first, previous->second, p.first, p.second, gSet->line);
    previous = &p;
  }
}

// What every dialog figure shows: the plate strip with its mid-plane, se (Le) and
// t, the centroid axes crossing at (cx, na) with zp, and H on the left down
// to the profile's free end.
void Common(Canvas& g, double cx, double na, double bottom, double hX = 12) {
  // The profile routines draw their shapes before calling Common; since the profiles start at
  // kPlateBottom, the plate box drawn here does not cover them.
  g.SetFillStyle(platform::FillStyle::Solid);
  g.SetFillColor(kGrey);
  g.SetForeColor(kBlack);
  g.Box(kPlateLeft, kPlateTop, kPlateRight, kPlateBottom);
  g.SetFillStyle(platform::FillStyle::Transparent);
  // The mid-plane runs 8 pixels past each plate end. The style goes back to solid because later
  // lines are drawn in whatever style is left.
  g.SetDrawStyle(platform::DrawStyle::DashDot);
  g.Line(kPlateLeft - 8, kMid, kPlateRight + 8, kMid, kBlack);
  g.SetDrawStyle(platform::DrawStyle::Solid);

  g.Line(kPlateLeft, kPlateTop - 3, kPlateLeft, 22, kDimension);
  g.Line(kPlateRight, kPlateTop - 3, kPlateRight, 22, kDimension);
  Dimension(g, kPlateLeft, 26, kPlateRight, 26, gSet->widthLabel, 150, 19);
  // The thickness bar sits 12 pixels right of the plate, with its t written 6 pixels further out,
  // beside the bar.
  Dimension(g, kPlateRight + 12, kPlateTop, kPlateRight + 12, kPlateBottom, "", 0, 0);
  Text(g, kPlateRight + 18, kMid, "t");

  // Centroid axes.
  Arrow(g, cx, na, cx, 8);
  Text(g, cx + 8, 10, "Z");
  Arrow(g, cx, na, 10, na);
  Text(g, 12, na - 7, "y");
  // zp is measured 14 pixels right of the Z axis, from the plate's mid-plane down to the neutral
  // axis at na, with its label halfway.
  Dimension(g, cx + 14, kMid, cx + 14, na, "zp", cx + 24, (kMid + na) / 2);

  // H from the plate to the profile's free end.
  g.Line(hX - 4, bottom, hX + 8, bottom, kDimension);
  // H runs along x = hX from the plate's lower face to the tick at bottom, with its label 24
  // pixels above bottom.
  Dimension(g, hX, kPlateBottom, hX, bottom, "H", hX + 8, bottom - 24);
}

void DrawL(Canvas& g, bool builtUp) {
  const double web = 104, tw = 8, bottom = 196, tf = 12;
  // The built-up L's flange reaches 14 pixels left of the web (the offset a), while the rolled one
  // starts at the web's left face.
  const double flangeLeft = builtUp ? web - 14 : web;
  ProfileLines(g, {});
  Profile(g, web, kPlateBottom, web + tw, bottom - tf);
  Profile(g, flangeLeft, bottom - tf, web + 58, bottom);
  // The centroid is drawn 14 pixels right of the web, on the flange's side.
  Common(g, web + 14, 150, bottom);
  // Each web face gets a 10-pixel bar with heads at both ends; only the right one carries tw.
  Dimension(g, web - 10, 120, web, 120, "", 0, 0);
  Dimension(g, web + tw + 10, 120, web + tw, 120, "tw", web + tw + 22, 114);
  Dimension(g, web + 66, bottom - tf, web + 66, bottom, "tf", web + 76, bottom - 6);
  Dimension(g, flangeLeft, bottom + 8, web + 58, bottom + 8, "B", web + 30, bottom + 17);
  if (builtUp) {
    Dimension(g, flangeLeft, bottom - tf - 8, web, bottom - tf - 8, "a", flangeLeft + 7, bottom - tf - 17);
  } else {
    Text(g, 186, 221, "H x B x tw x tf");  // clear of the "B" under the flange
  }
}

void DrawT(Canvas& g) {
  const double web = 110, tw = 8, bottom = 196, tf = 12;
  Profile(g, web, kPlateBottom, web + tw, bottom - tf);
  Profile(g, web - 36, bottom - tf, web + tw + 36, bottom);
  Common(g, web + tw / 2, 145, bottom);
  Dimension(g, web - 10, 120, web, 120, "", 0, 0);
  Dimension(g, web + tw + 10, 120, web + tw, 120, "tw", web + tw + 22, 114);
  Dimension(g, web + 54, bottom - tf, web + 54, bottom, "tf", web + 64, bottom - 6);
  Dimension(g, web - 36, bottom + 8, web + tw + 36, bottom + 8, "B", web + 4, bottom + 17);
}

void DrawFlatBar(Canvas& g) {
  const double web = 109, tw = 10, bottom = 196;
  Profile(g, web, kPlateBottom, web + tw, bottom);
  Common(g, web + tw / 2, 110, bottom);
  Dimension(g, web - 12, 160, web, 160, "", 0, 0);
  Dimension(g, web + tw + 12, 160, web + tw, 160, "tw", web + tw + 24, 154);
  Text(g, 160, 212, "H x tw");
}

void DrawBulbFlat(Canvas& g) {
  // The bulb flat on the left, its equivalent angle on the right.
  const double web = 62, tw = 8, bottom = 196, c = 16;
  g.SetFillStyle(platform::FillStyle::Transparent);
  // The bulb's outline, closed by repeating its first point: down the web's left face, across the
  // toe c, around the bulb and back up the right face to the plate.
  ProfileLines(g, {{web, kPlateBottom},
                   {web, bottom},
                   {web + tw + c - 8, bottom},
                   {web + tw + c - 2, bottom - 3},
                   {web + tw + c, bottom - 8},
                   {web + tw + c - 2, bottom - 14},
                   {web + tw, bottom - 22},
                   {web + tw, kPlateBottom},
                   {web, kPlateBottom}});
  Common(g, web + 8, 150, bottom);
  Dimension(g, web + tw, 200 + 4, web + tw + c, 200 + 4, "c", web + tw + c / 2, 214);
  Dimension(g, web - 10, 130, web, 130, "", 0, 0);
  Dimension(g, web + tw + 10, 130, web + tw, 130, "tw", web + tw + 20, 124);

  // The equivalent angle at x = 150 has its own tf and a 30-pixel flange; the "=" placed between
  // the two shapes equates them.
  const double aw = 150, atf = 12;
  Profile(g, aw, kPlateBottom, aw + tw, bottom - atf);
  Profile(g, aw, bottom - atf, aw + 30, bottom);
  Dimension(g, aw - 10, 110, aw, 110, "", 0, 0);
  Dimension(g, aw + tw + 10, 110, aw + tw, 110, "tw", aw + tw + 20, 104);
  Dimension(g, aw + 38, bottom - atf, aw + 38, bottom, "tf", aw + 46, bottom - 6);
  Dimension(g, aw, bottom + 8, aw + 30, bottom + 8, "B", aw + 15, bottom + 17);
  Text(g, (web + aw) / 2 + 12, 170, "=");
}

void DrawRhs(Canvas& g) {
  const double left = 80, right = 146, bottom = 196, t = 7;
  Profile(g, left, kPlateBottom, right, bottom);
  g.SetFillStyle(platform::FillStyle::Solid);
  g.SetFillColor(0xFFFFFF);
  g.SetForeColor(kBlueLine);
  // A box inset by the wall thickness t and painted over the fill hollows the section; its outline
  // is drawn in kBlueLine in both sets.
  g.Box(left + t, kPlateBottom + t, right - t, bottom - t);
  g.SetFillStyle(platform::FillStyle::Transparent);
  Common(g, (left + right) / 2, 124, bottom);
  Dimension(g, right - t - 10, 140, right - t, 140, "", 0, 0);
  Dimension(g, right + 10, 140, right, 140, "tw", right + 20, 134);
  Dimension(g, left, bottom + 8, right, bottom + 8, "B", (left + right) / 2, bottom + 17);
}

void DrawTrapezoid(Canvas& g) {
  const double footL = 66, footR = 162, topL = 90, topR = 138, bottom = 192, t = 7;
  g.SetFillStyle(platform::FillStyle::Transparent);
  // Outer and inner faces of the trapezoid as two open polylines; neither is closed along the
  // plate, which Common draws.
  ProfileLines(g, {{footL, kPlateBottom}, {topL, bottom}, {topR, bottom}, {footR, kPlateBottom}});
  ProfileLines(g, {{footL + t, kPlateBottom},
                   {topL + t, bottom - t},
                   {topR - t, bottom - t},
                   {footR - t, kPlateBottom}});
  Common(g, (footL + footR) / 2, 128, bottom);
  // a is the horizontal run of a web, from its foot at the plate to the top corner, whose
  // extension line runs up towards the plate.
  Dimension(g, footL, kPlateBottom + 10, topL, kPlateBottom + 10, "a", (footL + topL) / 2 - 2, kPlateBottom + 20);
  g.Line(topL, bottom, topL, kPlateBottom + 6, kDimension);
  Dimension(g, topL, bottom + 10, topR, bottom + 10, "B", (topL + topR) / 2, bottom + 20);
  Dimension(g, topR + 20, bottom - t, topR + 20, bottom, "", 0, 0);
  Text(g, topR + 32, bottom - 4, "tw");
  g.Line(topR, bottom - t, topR + 24, bottom - t, kDimension);
  g.Line(topR, bottom, topR + 24, bottom, kDimension);
}

void DrawI(Canvas& g) {
  const double web = 110, tw = 8, bottom = 196, tf = 11;
  Profile(g, web - 34, kPlateBottom, web + tw + 34, kPlateBottom + tf);
  Profile(g, web, kPlateBottom + tf, web + tw, bottom - tf);
  Profile(g, web - 34, bottom - tf, web + tw + 34, bottom);
  Common(g, web + tw / 2, 124, bottom);
  Dimension(g, web - 10, 150, web, 150, "", 0, 0);
  Dimension(g, web + tw + 10, 150, web + tw, 150, "tw", web + tw + 22, 144);
  Dimension(g, web + 52, bottom - tf, web + 52, bottom, "tf", web + 62, bottom - 6);
  Dimension(g, web - 34, bottom + 8, web + tw + 34, bottom + 8, "B", web + 4, bottom + 17);
}

// Small type pictures for the profile button: the shape alone, 32 x 32.
void SmallPlate(Canvas& g) {
  g.SetFillStyle(platform::FillStyle::Solid);
  g.SetFillColor(kGrey);
  g.SetForeColor(kBlack);
  g.Box(2, 3, 30, 6);
}

bool Save(const std::string& folder, const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  platform::PainterCanvas g;
  g.SetDevice(&image, QRectF(0, 0, w, h));
  // Drawing coordinates span 0 to w and 0 to h, the pixel range the routines above use.
  g.SetScale(0, 0, w, h);
  g.SetFontName("Arial");
  draw(g);
  const QString path = QString::fromStdString(folder + "/" + name + ".png");
  // A file that cannot be written is reported on stderr and returns false; the other pictures are
  // still drawn.
  if (!image.save(path)) {
    std::fprintf(stderr, "can't write %s\n", path.toLocal8Bit().constData());
    return false;
  }
  return true;
}

// Draws one set of pictures into folder.
bool SaveSet(const std::string& folder, const PictureSet& set) {
  gSet = &set;
  constexpr int W = 227, H = 228;
  const auto Name = [&](const char* name) { return std::string(set.prefix) + name; };
  // Each Save runs even after a failure, so every picture is attempted, and ok ends false if any
  // one failed.
  bool ok = true;
  ok &= Save(folder, Name("l"), W, H, [](Canvas& g) { DrawL(g, false); });
  ok &= Save(folder, Name("lb"), W, H, [](Canvas& g) { DrawL(g, true); });
  ok &= Save(folder, Name("t"), W, H, DrawT);
  ok &= Save(folder, Name("f"), W, H, DrawFlatBar);
  ok &= Save(folder, Name("hp"), W, H, DrawBulbFlat);
  ok &= Save(folder, Name("rhs"), W, H, DrawRhs);
  ok &= Save(folder, Name("usp"), W, H, DrawTrapezoid);
  if (set.stiffenerOnly) {
    ok &= Save(folder, Name("i"), W, H, DrawI);
    ok &= Save(folder, Name("blank"), W, H, [](Canvas&) {});
  }
  ok &= Save(folder, Name("small_l"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    Profile(g, 14, 6, 17, 28);
    Profile(g, 14, 25, 25, 28);
  });
  ok &= Save(folder, Name("small_t"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    Profile(g, 14, 6, 17, 25);
    Profile(g, 8, 25, 23, 28);
  });
  ok &= Save(folder, Name("small_fb"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    Profile(g, 14, 6, 18, 28);
  });
  ok &= Save(folder, Name("small_hp"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    Profile(g, 14, 6, 17, 28);
    g.SetFillStyle(platform::FillStyle::Solid);
    // The bulb as a circle at the web's free end, filled with the set colour that Profile left as
    // the fill colour.
    g.Circle(19, 25, 3);
  });
  ok &= Save(folder, Name("small_rhs"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    Profile(g, 9, 6, 23, 28);
    g.SetFillStyle(platform::FillStyle::Solid);
    g.SetFillColor(0xFFFFFF);
    g.Box(12, 9, 20, 25);
  });
  ok &= Save(folder, Name("small_u"), 32, 32, [](Canvas& g) {
    SmallPlate(g);
    ProfileLines(g, {{6, 6}, {11, 28}, {21, 28}, {26, 6}});
    ProfileLines(g, {{9, 6}, {13, 26}, {19, 26}, {23, 6}});
  });
  if (set.stiffenerOnly) {
    ok &= Save(folder, Name("small_i"), 32, 32, [](Canvas& g) {
      SmallPlate(g);
      Profile(g, 8, 6, 24, 9);
      Profile(g, 14, 9, 17, 25);
      Profile(g, 8, 25, 24, 28);
    });
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const std::string folder = argc > 1 ? argv[1] : ".";
  const bool stiffeners = SaveSet(folder, kStiffenerSet);
  const bool girders = SaveSet(folder, kGirderSet);
  // Both sets are drawn even if the first fails; the exit code is 1 if any picture could not be
  // written.
  return stiffeners && girders ? 0 : 1;
}
