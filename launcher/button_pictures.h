#pragma once
// The pictures of the launcher's buttons and its window icon: line drawings
// of the member each program checks, drawn at whatever size and pixel density
// the button or the window manager asks for.

#include <QIcon>

namespace launcher {

QIcon PlatePicture();           // ULMENO: a plate field under biaxial stresses
QIcon FreeEdgePlatePicture();   // FESKARI: a plate with one supported and one free edge
QIcon StiffenedPanelPicture();  // KIRAVEL: a plate with longitudinal stiffeners
QIcon GirderPicture();          // SOLVANE: a girder carrying a stiffened plate
QIcon LauncherIcon();           // the window icon: the stiffened panel on a square

}  // namespace launcher
