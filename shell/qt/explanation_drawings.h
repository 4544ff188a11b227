#pragma once
// Our own drawings for the explanation windows, each drawn to the size of
// its picture box.

#include <QSize>

class QPainter;

namespace shell {

// The basic usage factor of the working-stress format and the allowable
// usage factor built from it.
void DrawBasicUsageFactor(QPainter& p, QSize size);

// A continuous stiffener running through the girder webs, and a sniped one
// ending short of them.
void DrawContinuousAndSniped(QPainter& p, QSize size);

// The plate field seen from above: stiffeners, their spacings s1 and s2, the
// span l between the girders and the length of the girder lG.
void DrawGirderDefinition(QPainter& p, QSize size);

// The moment factors km of a stiffener under lateral pressure: M = p s l^2 / km
// at the supports and in the field, for continuous and sniped ends.
void DrawMomentFactors(QPainter& p, QSize size);

}  // namespace shell
