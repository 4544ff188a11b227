#pragma once
// The suite's own marks, kept in one place: the program icon, the logo and
// the notice line of the about windows.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace shell {

// The notice line under the logo.
QString NoticeLine();

// The program icon: a stiffened plate seen end-on, drawn in the title colour.
QPixmap ProgramIcon(int size, const QColor& colour);

// The suite's logo, width x height pixels.
QPixmap SuiteLogo(int width, int height, const QColor& colour);

}  // namespace shell
