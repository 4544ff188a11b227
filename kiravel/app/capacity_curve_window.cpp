/*
 * Builds a modeless dialog that deletes itself on close, with a picture box above a text box.
 * ShowPlot shows it centred, lets the caller draw on the picture's canvas, and puts the returned
 * header text below. A left click on no child control closes it, and so does losing activation
 * while visible.
 */
#include "kiravel/app/capacity_curve_window.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/qt/codepage.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/system_colour.h"
#include "shell/qt/window_place.h"

namespace kiravel {

CapacityCurveWindow::CapacityCurveWindow() : QDialog(nullptr) {
  setObjectName("CapCurve1");
  setWindowTitle("Kiravel");
  setFont(QFont("Arial", 9));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  shell::SetFixedDialogFrame(this, shell::TwipsSize(7035, 7320));
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, platform::FormColour(0x80000014, palette()));
  setPalette(background);

  picCurve = new platform::PictureBox(this);
  picCurve->setObjectName("picCurve");
  picCurve->setGeometry(shell::TwipsRect(90, 90, 6855, 5550));
  txtCapCurve = new QPlainTextEdit(this);
  txtCapCurve->setObjectName("txtCapCurve");
  txtCapCurve->setGeometry(shell::TwipsRect(90, 5715, 6855, 1590));
}

void CapacityCurveWindow::ShowPlot(const std::function<std::string(platform::Canvas&)>& plot) {
  shell::ShowSideWindow(this, [this] { return shell::CentredOnScreen(this); });
  const std::string header = plot(picCurve->canvas());
  // The header comes back in code page 1252 with CRLF line ends, so it is converted to a QString
  // and each CRLF becomes LF for the text box.
  txtCapCurve->setPlainText(platform::FromCp1252(header).replace("\r\n", "\n"));
}

void CapacityCurveWindow::mouseReleaseEvent(QMouseEvent* event) {
  // The picture box passes its clicks on to the window: only a click beside
  // both controls closes it.
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
    close();
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

void CapacityCurveWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The base handler runs first, and only a shown window is closed, so a hidden one that loses
  // activation is left as it is.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

}  // namespace kiravel
