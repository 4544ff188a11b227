#pragma once
// Window helpers shared by the programs' windows: twips, the start-up window
// size, the screen resolution, the activation of a main window, and option
// buttons and check boxes set from code.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <functional>

class QCheckBox;
class QColor;
class QGroupBox;
class QRadioButton;
class QWidget;
class QWindow;

namespace platform {

// Positions and sizes given in twips: 15 twips per logical pixel, rounded to
// the nearest pixel.
int TwipsToPixels(double twips);

// The start-up size of a main window: 1024 x 0.95*768 pixels scaled by
// dpi / 96 (96 dpi: 1024 x 729.6; 120 dpi: 1280 x 912); the caller rounds.
QSizeF StartWindowSize(double dpi);

// The logical dots per inch (horizontal) of the screen that shows the widget,
// or of the primary screen when the widget is null or not yet on a screen.
double ScreenDpi(const QWidget* widget);

// Marks a window as a message box or a system dialog (file, printer): coming
// back from it is no activation for an ActivationWatcher. Message boxes shown
// through ShowMessage, QMessageBox, QFileDialog and the print dialogs count as
// marked.
void MarkAsMessageBox(QWidget* window);

// Calls back when its top-level window becomes the active window: the first
// time, and each time it comes back from another window of the program (a
// modeless dialog, a child window). Coming back from a message box or a system
// dialog, or from another application, calls nothing. Popups (menus, combo
// box lists) and tool tips are not windows in this sense.
class ActivationWatcher : public QObject {
  Q_OBJECT

 public:
  ActivationWatcher(QWidget* window, std::function<void()> onActivate);

  // Follows QGuiApplication::focusWindowChanged; a null window is the whole
  // program losing the focus to another application.
  void FocusWindowChanged(QWindow* now);

 private:
  // None: no window seen yet, or a popup that does not count.
  enum class Kind { None, Self, OtherWindow, MessageBox };
  Kind Classify(QWindow* window) const;

  QPointer<QWidget> window_;
  std::function<void()> onActivate_;
  Kind previous_ = Kind::None;  // the last window that had the focus
  bool activatedOnce_ = false;
};

// The title bar of a window with a fixed single border: its caption with the
// system menu and the close box, a minimise box only where the window has
// one, never a maximise box. The customize hint keeps Qt from adding the boxes
// of a plain window. The caller fixes the window's size, so that a window
// manager that draws every box all the same (openbox) finds nothing to
// maximise.
enum class MinimiseBox { None, Shown };
Qt::WindowFlags FixedBorderFlags(Qt::WindowType type, MinimiseBox minimise);

// Colours a frame's caption (the blue captions of the main windows' outer
// frames) and leaves the controls inside in their own colours. A style sheet
// would do the same but keeps the window's font (Arial 9) from reaching the
// controls of the frames inside. Call it when the frame's controls are built;
// a control whose text colour is set already keeps it.
void SetFrameCaptionColour(QGroupBox* frame, const QColor& colour);

// Set an option button or a check box from code as the user would: when the
// value changes, the control's click handling (its clicked() signal) runs once;
// when it already has the value, nothing runs. An option button set to false
// is cleared without running anything (only the button set true clicks).
void SetOptionValue(QRadioButton* button, bool value);
void SetCheckValue(QCheckBox* box, bool value);

}  // namespace platform
