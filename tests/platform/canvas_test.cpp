#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/picture_box.h"
#include "platform/recording_canvas.h"
#include "qt_app.h"

namespace platform {
namespace {

using Kind = RecordingCanvas::Kind;

TEST(Canvas, PrintKeepsTheLineAndPrintLineStartsTheNextOne) {
  RecordingCanvas g;
  g.SetScale(0, 0, 60, 4);
  g.SetCurrentPosition(1, 0);
  g.Print("abc");
  EXPECT_DOUBLE_EQ(g.currentX(), 4);
  EXPECT_DOUBLE_EQ(g.currentY(), 0);
  g.PrintLine("d");
  EXPECT_DOUBLE_EQ(g.currentX(), 0);
  EXPECT_DOUBLE_EQ(g.currentY(), 2);
  // An upward y axis moves a line down the page by going down in y.
  g.SetScale(0, 10, 10, 0);
  g.SetCurrentPosition(0, 5);
  g.PrintLine("e");
  EXPECT_DOUBLE_EQ(g.currentY(), 3);
  EXPECT_FALSE(g.YGrowsDown());
}

TEST(Canvas, PrimitivesAreRecordedInUserUnitsWithTheirStyles) {
  RecordingCanvas g;
  g.SetForeColor(QbColor(4));
  g.SetFillStyle(FillStyle::Solid);
  g.SetFillColor(QbColor(2));
  g.SetDrawStyle(DrawStyle::DashDot);
  g.Box(1, 2, 3, 4);
  g.Circle(5, 6, 7);
  g.FilledBox(0, 0, 1, 1, QbColor(15));
  g.Line(1, 1, 2, 2, QbColor(1));
  g.Clear();
  const auto& log = g.log();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].kind, Kind::Box);
  EXPECT_EQ(log[0].colour, 0x800000u);
  EXPECT_TRUE(log[0].filled);
  EXPECT_EQ(log[0].fillColour, 0x008000u);
  EXPECT_EQ(log[0].style, DrawStyle::DashDot);
  EXPECT_EQ(log[1].kind, Kind::Circle);
  EXPECT_DOUBLE_EQ(log[1].x2, 7);
  EXPECT_EQ(log[2].fillColour, 0xFFFFFFu);
  EXPECT_EQ(log[3].colour, 0x000080u);
  EXPECT_EQ(log[4].kind, Kind::Clear);
  EXPECT_DOUBLE_EQ(g.currentX(), 0);
}

// A white image of a 96-dpi screen.
QImage ScreenImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

// Texts print over each other where their boxes share any area; a text runs
// down the drawing area whichever way the scale's y goes.
TEST(Canvas, RecordedTextsThatPrintOverEachOther) {
  for (const bool yUp : {false, true}) {
    SCOPED_TRACE(yUp ? "y upward" : "y downward");
    RecordingCanvas g;  // a character 1 wide, a line 2 high
    g.SetScale(0, yUp ? 100 : 0, 100, yUp ? 0 : 100);
    const double down = yUp ? -1 : 1;
    const auto print = [&g](double x, double y, const char* text) {
      g.SetCurrentPosition(x, y);
      g.Print(text);
    };
    print(10, 50, "abcd");                  // 10 to 14, a line from 50 down
    print(14, 50, "ef");                    // right after it: apart
    print(10, 50 + 2 * down, "gh");         // the line below: apart
    print(11, 50 + 1 * down, "ij");         // half a line down: over "abcd" and "gh"
    print(10, 50 - 2 * down, "kl");         // the line above: apart
    const auto overlapping = g.OverlappingTexts();
    ASSERT_EQ(overlapping.size(), 2u);
    EXPECT_EQ(overlapping[0].first.text + overlapping[0].second.text, "abcdij");
    EXPECT_EQ(overlapping[1].first.text + overlapping[1].second.text, "ghij");
  }
}

TEST(PainterCanvas, UserScaleMapsOntoTheImageAndTextMetricsAreInUserUnits) {
  platform_test::EnsureApp();
  QImage image = ScreenImage(200, 100);
  PainterCanvas g;
  g.SetDevice(&image, QRectF(0, 0, 200, 100));
  g.SetScale(0, 10, 20, 0);  // y up, 10 pixels a unit
  EXPECT_EQ(g.ToDevice(0, 10), QPointF(0, 0));
  EXPECT_EQ(g.ToDevice(20, 0), QPointF(200, 100));
  g.FilledBox(2, 8, 4, 6, QbColor(4));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(0x80, 0, 0));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
  g.SetFontSize(11);
  const double w = g.TextWidth("WWW");
  const double h = g.TextHeight("W");
  EXPECT_GT(w, 1.0);
  EXPECT_LT(w, 6.0);
  EXPECT_GT(h, 1.0);  // a magnitude, though the axis runs upward
  g.Clear();
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

// A line width counts dots of a 600-dpi printer on paper, whatever the
// printer's own resolution, and pixels on an image.
TEST(PainterCanvas, LineWidthsAreDotsOfA600DpiPrinterOnPaperAndPixelsOnAnImage) {
  platform_test::EnsureApp();
  QTemporaryDir folder;
  // The thickness in pixels of the horizontal line across the middle of a page rendered at 600 dpi.
  const auto thickness = [&](const QImage& page) {
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) dark += qGray(page.pixel(page.width() / 2, y)) < 128 ? 1 : 0;
    return dark;
  };
  for (const int resolution : {96, 300, 1200}) {
    SCOPED_TRACE(resolution);
    const QString pdf = folder.filePath(QString("line%1.pdf").arg(resolution));
    {
      QPdfWriter writer(pdf);
      writer.setPageSize(QPageSize(QSizeF(50, 50), QPageSize::Millimeter));
      writer.setPageMargins(QMarginsF());
      writer.setResolution(resolution);
      QPainter painter(&writer);
      PainterCanvas g;
      g.SetPainter(&painter, QRectF(0, 0, writer.width(), writer.height()));
      g.SetScale(0, 0, 10, 10);
      g.SetDrawWidth(12);
      g.Line(1, 5, 9, 5);
    }
    QProcess render;
    render.start("pdftoppm", {"-r", "600", "-gray", "-png", "-singlefile", pdf, folder.filePath("line")});
    ASSERT_TRUE(render.waitForFinished(-1));
    const QImage page(folder.filePath("line.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(thickness(page), 12, 1);
  }
  QImage image = ScreenImage(100, 100);
  PainterCanvas g;
  g.SetDevice(&image, QRectF(0, 0, 100, 100));
  g.SetScale(0, 0, 10, 10);
  g.SetDrawWidth(3);
  g.Line(1, 5.05, 9, 5.05);  // across whole pixels 49 to 51
  EXPECT_EQ(thickness(image), 3);
}

TEST(PictureBox, KeepsItsDrawingAndAPictureWithAutoSizeResizesTheBox) {
  platform_test::EnsureApp();
  PictureBox box;
  box.resize(102, 102);  // 100 x 100 inside a single-line border
  EXPECT_EQ(box.image().size(), QSize(100, 100));
  box.canvas().SetScale(0, 0, 10, 10);
  box.canvas().FilledBox(0, 0, 5, 5, QbColor(2));
  const QImage shot = box.grab().toImage();
  EXPECT_EQ(shot.pixelColor(20, 20), QColor(0, 0x80, 0));

  QImage picture(40, 30, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  box.SetBorder(PictureBox::Border::None);
  box.SetAutoSize(true);
  box.SetPicture(picture);
  EXPECT_EQ(box.size(), QSize(40, 30));
  EXPECT_EQ(box.image().pixelColor(5, 5), QColor(Qt::blue));
}

}  // namespace
}  // namespace platform
