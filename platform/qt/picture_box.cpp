/*
 * Keeps a drawing that survives repaints: the canvas draws into image_, and every paint copies
 * image_ into the frame's contents rectangle. FitImage keeps image_ the size of the contents
 * rectangle and is called before any access to the canvas or image and on resize and paint, so
 * drawing done before the box is shown lands in an image of the right size. The canvas's change
 * callback schedules a repaint after each primitive. SetPicture and SetBackground overwrite image_
 * directly and do not go through the canvas.
 */
#include "platform/qt/picture_box.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace platform {
namespace {

// Images of the box resolve fonts as the screen does (96 dots per inch).
constexpr int kDotsPerMeter = 3780;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  // The callback only schedules a repaint with update(), so many primitives drawn in a row cost
  // one paint.
  canvas_.SetChanged([this] { update(); });
  SetBorder(Border::FixedSingle);
  FitImage();
}

Canvas& PictureBox::canvas() {
  FitImage();
  return canvas_;
}

const QImage& PictureBox::image() {
  FitImage();
  return image_;
}

void PictureBox::SetBorder(Border border) {
  border_ = border;
  setFrameStyle(border == Border::FixedSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
  FitImage();
}

void PictureBox::SetBackground(const QColor& colour) {
  background_ = colour;
  canvas_.SetBackground(colour);
  image_.fill(colour);
  update();
}

void PictureBox::SetPicture(const QImage& picture) {
  // The resize comes before FitImage so the image takes the new inner size; a picture 100 x 50 in
  // a one-pixel frame makes the box 102 x 52.
  if (autoSize_ && !picture.isNull()) {
    const int frame = 2 * frameWidth();
    resize(picture.width() + frame, picture.height() + frame);
  }
  // Called directly because a hidden box may not get a resize event yet.
  FitImage();
  image_.fill(background_);
  if (!picture.isNull()) {
    QPainter painter(&image_);
    painter.drawImage(QPointF(0, 0), picture);
  }
  update();
}

void PictureBox::FitImage() {
  // Never smaller than 1 x 1, so the canvas always has a non-empty device.
  const QSize inner = contentsRect().size().expandedTo(QSize(1, 1));
  if (image_.size() == inner) return;
  QImage fitted(inner, QImage::Format_ARGB32_Premultiplied);
  fitted.setDotsPerMeterX(kDotsPerMeter);
  fitted.setDotsPerMeterY(kDotsPerMeter);
  fitted.fill(background_);
  // Keeps the old drawing at the top-left; growing pads with the background and shrinking crops
  // the right and bottom.
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(QPointF(0, 0), image_);
  }
  image_ = fitted;
  // The canvas area is the whole image in pixels.
  canvas_.SetDevice(&image_, QRectF(0, 0, image_.width(), image_.height()));
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // The frame draws its border first, then the image covers only the contents rectangle.
  QFrame::paintEvent(event);
  FitImage();
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitImage();
}

// True only while some receiver is connected to clicked.
bool PictureBox::clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // Clicks only on a left release that stays inside the widget, frame included.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace platform
