#pragma once
// The canvas over QPainter: draws on an image, a widget or the printer. The
// user scale maps onto a rectangle of the device in device pixels; fonts are
// sized in points at the device's resolution; line widths are dots of a
// 600-dpi printer on paper and pixels on a screen. Named pictures are the stored
// pictures of the programs (StoredPicture).

#include <QColor>
#include <QImage>
#include <QRectF>
#include <functional>
#include <string_view>

#include "platform/canvas.h"

class QPaintDevice;
class QPainter;

namespace platform {

// A stored picture by name ("pic_l", "pic_small_t", ...): the Qt resource
// ":/pictures/<name>.png". A name that is not stored gives a null image.
QImage StoredPicture(std::string_view name);

QColor ToQColor(Rgb colour);

class PainterCanvas : public Canvas {
 public:
  // The printer whose dots the widths on paper count.
  static constexpr double kPrinterDotsPerInch = 600;

  PainterCanvas() = default;
  // Draws on device within area (device pixels).
  void SetDevice(QPaintDevice* device, const QRectF& area);
  // Draws through a painter that is active already (a printer's, which must
  // keep one painter for its whole print job) within area (device pixels).
  void SetPainter(QPainter* painter, const QRectF& area);
  void SetBackground(const QColor& colour) { background_ = colour; }
  // Called after every primitive (a picture box repaints from its image).
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  double TextWidth(std::string_view text) override;
  double TextHeight(std::string_view text) override;
  double FileSystemTextWidth(std::string_view text) override;
  void PaintPicture(std::string_view name, double x, double y, double width, double height) override;

  // Device point of a user point.
  QPointF ToDevice(double x, double y) const;

 protected:
  void DoClear() override;
  void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
  void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, const Fill& fill) override;
  void DoCircle(double x, double y, double radius, const Pen& pen, const Fill& fill) override;
  void DoText(double x, double y, std::string_view text) override;
  void DoFileSystemText(double x, double y, std::string_view text) override;

 private:
  template <typename Paint>
  void Painted(Paint&& paint);
  void Prepare(QPainter& painter, const Pen& pen, const Fill& fill) const;
  QFont Font() const;
  double WidthOf(const QString& text) const;
  void Draw(double x, double y, const QString& text);
  double PenWidth(int dots) const;
  double XPerPixel() const;
  double YPerPixel() const;

  QPaintDevice* device_ = nullptr;
  QPainter* painter_ = nullptr;
  QRectF area_;
  QColor background_ = Qt::white;
  std::function<void()> changed_;
};

}  // namespace platform
