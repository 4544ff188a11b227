#pragma once
// The capacity-curve window CapCurve1: the plot on the picture box picCurve
// and the case's header text below it in txtCapCurve. Modeless without an
// owner, one instance; it closes by a click outside its two controls, when it
// loses the focus, and by its close box.

#include <QDialog>
#include <functional>
#include <string>

#include "platform/canvas.h"

class QPlainTextEdit;

namespace platform {
class PictureBox;
}

namespace kiravel {

class CapacityCurveWindow : public QDialog {
  Q_OBJECT

 public:
  CapacityCurveWindow();

  // Shows the window (centred on the screen, on top), then draws plot on
  // picCurve and puts the header text that plot returns into txtCapCurve.
  void ShowPlot(const std::function<std::string(platform::Canvas&)>& plot);

  platform::PictureBox* picCurve = nullptr;
  QPlainTextEdit* txtCapCurve = nullptr;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace kiravel
