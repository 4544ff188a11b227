#pragma once
// Our own line drawings of the three bracket types of the bracket guideline:
// a bracket between the girder web and the plate, with the free edge that
// each type limits (type 1: d0; type 2: d1 with one edge stiffener A(s1);
// type 3: d1 and d2 with the stiffeners A(s1) and A(s2)).

#include <QPixmap>
#include <QSize>

namespace solvane {

// The picture of bracket type 1 to 3 at the given size in pixels.
QPixmap BracketPicture(int bracketType, QSize size);

}  // namespace solvane
