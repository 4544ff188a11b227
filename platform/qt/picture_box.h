#pragma once
// A picture box with persistent drawing: its canvas draws into an image of the
// box's inner size, and the box repaints from that image. A stored picture can
// replace the drawing; with auto size the box takes the picture's size.

#include <QFrame>
#include <QImage>

#include "platform/qt/painter_canvas.h"

namespace platform {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  enum class Border { None, FixedSingle };

  explicit PictureBox(QWidget* parent = nullptr);

  // Both follow the box's inner size, also before the box is first shown.
  Canvas& canvas();
  const QImage& image();

  void SetBorder(Border border);
  Border border() const { return border_; }
  // When on, a picture set later resizes the box to the picture (plus border).
  void SetAutoSize(bool on) { autoSize_ = on; }
  bool autoSize() const { return autoSize_; }
  // Replaces the drawing by picture at the top-left corner; a null picture
  // leaves the box cleared to white.
  void SetPicture(const QImage& picture);
  void SetBackground(const QColor& colour);

  // A box whose click does something (a figure that switches its drawing);
  // Click acts as a click of the mouse on it does.
  bool clickable() const;
  void Click() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitImage();

  PainterCanvas canvas_;
  QImage image_;
  QColor background_ = Qt::white;
  Border border_ = Border::FixedSingle;
  bool autoSize_ = false;
};

}  // namespace platform
