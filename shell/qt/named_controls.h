#pragma once
// What a main window does for its engine's view by control name ("ifyp",
// "fr_err", ...), and the rule of its profile context menu: the same for
// every check program's main window.

#include <QPoint>
#include <QStyle>
#include <string>
#include <string_view>

class QAbstractButton;
class QEvent;
class QObject;
class QPushButton;
class QWidget;

namespace shell {

// The window's child of that object name, or null.
QWidget* NamedControl(const QWidget* window, std::string_view name);
// A text (code page 1252) in a text box, a label or a frame's caption.
void ShowNamedText(const QWidget* window, std::string_view name, const std::string& text);
void SetNamedEnabled(const QWidget* window, std::string_view name, bool enabled);
void SetNamedVisible(const QWidget* window, std::string_view name, bool visible);
// Moves the focus only while the window is shown.
void FocusNamed(const QWidget* window, std::string_view name);

// A picture button: an icon of the style, taking the focus by Tab only.
QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap);

// The stored picture of that name as the button's icon (nothing when the
// store has none); an empty name leaves the button without a picture.
void ShowPictureOnButton(QAbstractButton* button, std::string_view picture);

// True for a right-button release over a control that carries the profile
// menu (watched, one the window filters) and not over a child of it: a
// release over a child reaches its parents when the child does not take it,
// and only the control under the mouse (or the window's free area) pops up.
// globalPos receives the mouse position.
bool IsProfileMenuRelease(QWidget* window, QObject* watched, QEvent* event, QPoint& globalPos);

}  // namespace shell
