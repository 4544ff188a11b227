/*
 * Draws lines, boxes, circles, text and stored pictures onto a Qt paint device in a scale
 * coordinate system that ToDevice maps linearly into area_. Every drawing method goes through
 * Painted. When SetPainter has installed a printer's painter, Painted draws with that painter.
 * Otherwise it opens a short-lived painter of its own on the device set by SetDevice, and
 * afterwards calls changed_. XPerPixel and YPerPixel give scale units per device pixel, so
 * measured text sizes and circle radii are in scale units. Texts arrive as bytes and are converted
 * from the code page or the file-system encoding before they are measured or drawn.
 */
#include "platform/qt/painter_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <string>

#include "platform/qt/codepage.h"

namespace platform {

// Pictures are read from Qt resources under ":/pictures/" with ".png" appended; an unknown name
// gives a null image, which PaintPicture skips.
QImage StoredPicture(std::string_view name) {
  return QImage(QStringLiteral(":/pictures/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
                QStringLiteral(".png"));
}

// Rgb holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives QColor(255,
// 128, 0).
QColor ToQColor(Rgb colour) {
  return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>(colour & 0xFF));
}

void PainterCanvas::SetDevice(QPaintDevice* device, const QRectF& area) {
  device_ = device;
  area_ = area;
  // With no painter, Painted opens one of its own on the device for each drawing.
  painter_ = nullptr;
}

void PainterCanvas::SetPainter(QPainter* painter, const QRectF& area) {
  // The device comes from the painter, so font metrics and pen widths follow the printer's
  // resolution.
  device_ = painter != nullptr ? painter->device() : nullptr;
  area_ = area;
  painter_ = painter;
}

QPointF PainterCanvas::ToDevice(double x, double y) const {
  // With scale left 0, scale width 100, area left 10 and area width 200, x = 25 maps to 10 + 0.25
  // * 200 = 60; a negative scale width or height flips that axis.
  return {area_.left() + (x - scaleLeft()) / scaleWidth() * area_.width(),
          area_.top() + (y - scaleTop()) / scaleHeight() * area_.height()};
}

double PainterCanvas::XPerPixel() const {
  // The absolute value keeps widths positive on a flipped axis; an empty area gives 0.
  return area_.width() > 0 ? std::abs(scaleWidth()) / area_.width() : 0;
}

double PainterCanvas::YPerPixel() const {
  return area_.height() > 0 ? std::abs(scaleHeight()) / area_.height() : 0;
}

QFont PainterCanvas::Font() const {
  QFont font(QString::fromStdString(fontName()));
  // A size of zero or less falls back to 1 point, as a font needs a positive size.
  font.setPointSizeF(fontSize() > 0 ? fontSize() : 1);
  font.setBold(bold());
  font.setItalic(italic());
  font.setUnderline(underline());
  return font;
}

double PainterCanvas::WidthOf(const QString& text) const {
  if (device_ == nullptr) return 0;
  const QFontMetricsF metrics(Font(), device_);
  return metrics.horizontalAdvance(text) * XPerPixel();
}

double PainterCanvas::TextWidth(std::string_view text) { return WidthOf(FromCp1252(std::string(text))); }

double PainterCanvas::FileSystemTextWidth(std::string_view text) {
  return WidthOf(FromFileSystemPath(std::string(text)));
}

// Every text has the font's line height here, so the text itself is not measured.
double PainterCanvas::TextHeight(std::string_view /*text*/) {
  if (device_ == nullptr) return 0;
  const QFontMetricsF metrics(Font(), device_);
  return metrics.height() * YPerPixel();
}

template <typename Paint>
void PainterCanvas::Painted(Paint&& paint) {
  if (device_ == nullptr) return;
  if (painter_ != nullptr) {
    // The printer's one painter of the print job.
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setClipRect(area_);
    paint(*painter_);
    painter_->restore();
    return;
  }
  {
    QPainter painter(device_);
    // A painter that could not begin draws nothing, and changed_ is not called.
    if (!painter.isActive()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area_);
    paint(painter);
  }
  // The inner block ends the painter first, so changed_ is called only once the device holds the
  // drawing.
  if (changed_) changed_();
}

void PainterCanvas::Prepare(QPainter& painter, const Pen& pen, const Fill& fill) const {
  Qt::PenStyle style = Qt::SolidLine;
  switch (pen.style) {
    case DrawStyle::Solid: style = Qt::SolidLine; break;
    case DrawStyle::Dash: style = Qt::DashLine; break;
    case DrawStyle::Dot: style = Qt::DotLine; break;
    case DrawStyle::DashDot: style = Qt::DashDotLine; break;
    case DrawStyle::DashDotDot: style = Qt::DashDotDotLine; break;
    case DrawStyle::Invisible: style = Qt::NoPen; break;
  }
  QPen qpen(ToQColor(pen.colour), PenWidth(pen.width), style);
  // Flat caps end a line exactly at its endpoints, not half its width beyond them.
  qpen.setCapStyle(Qt::FlatCap);
  painter.setPen(qpen);
  painter.setBrush(fill.filled ? QBrush(ToQColor(fill.colour)) : QBrush(Qt::NoBrush));
}

// A line width is a number of dots: on paper (a printer, a PDF file) dots of a
// 600-dpi printer, converted once here for the device's resolution, so that a
// report's lines are as thin on every printer; on a screen or an image pixels,
// scaled as the screen scales them.
double PainterCanvas::PenWidth(int dots) const {
  if (dynamic_cast<const QPagedPaintDevice*>(device_) != nullptr) {
    // With 600 dots per inch, 2 dots on a 1200-dpi printer give 2 * 1200 / 600 = 4 device dots.
    return dots * device_->logicalDpiX() / kPrinterDotsPerInch;
  }
  const double scale = device_->logicalDpiX() / 96.0;
  // At 144 dpi the scale is 1.5, so 2 dots give 3 pixels; below 96 dpi widths are not shrunk.
  return dots * (scale > 1 ? scale : 1);
}

void PainterCanvas::DoClear() {
  Painted([&](QPainter& p) { p.fillRect(area_, background_); });
}

void PainterCanvas::DoLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  Painted([&](QPainter& p) {
    Prepare(p, pen, Fill{false, 0});
    p.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
  });
}

void PainterCanvas::DoBox(double x1, double y1, double x2, double y2, const Pen& pen, const Fill& fill) {
  Painted([&](QPainter& p) {
    Prepare(p, pen, fill);
    p.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
  });
}

void PainterCanvas::DoCircle(double x, double y, double radius, const Pen& pen, const Fill& fill) {
  Painted([&](QPainter& p) {
    Prepare(p, pen, fill);
    // The radius is measured along the x axis, as the original runtime does.
    const double r = radius / XPerPixel();
    p.drawEllipse(ToDevice(x, y), r, r);
  });
}

void PainterCanvas::Draw(double x, double y, const QString& text) {
  Painted([&](QPainter& p) {
    p.setFont(Font());
    p.setPen(ToQColor(foreColor()));
    const QFontMetricsF metrics(p.font(), device_);
    const QPointF at = ToDevice(x, y);
    // y names the top of the text; the baseline lies one ascent below it.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
  });
}

void PainterCanvas::DoText(double x, double y, std::string_view text) { Draw(x, y, FromCp1252(std::string(text))); }

void PainterCanvas::DoFileSystemText(double x, double y, std::string_view text) {
  Draw(x, y, FromFileSystemPath(std::string(text)));
}

void PainterCanvas::PaintPicture(std::string_view name, double x, double y, double width, double height) {
  const QImage picture = StoredPicture(name);
  if (picture.isNull()) return;
  Painted([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // normalized keeps the rectangle positive on flipped axes; the picture is stretched to fill
    // it.
    p.drawImage(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)).normalized(), picture);
  });
}

}  // namespace platform
