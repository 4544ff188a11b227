#pragma once
// The cross-section of a profile with its effective plate flange drawn to
// scale from an outline record, with the centroid axes "Y" and "Z", the width
// of the plate flange and the height "H" dimensioned. One routine serves the
// dialogs' figure boxes and the printed reports.
//
// The caller sets the target's user scale (mm) and chooses the origin: the
// figure point (x, y) lands on (originX + x, originY + y), unscaled and
// unmirrored. The routines leave the target's font size at 11 and its current
// position where printing "H" left it; they change nothing else.

#include <string_view>

#include "platform/canvas.h"
#include "section/profile_outline.h"

namespace shell {

// The width dimension's label: the panel program writes "se", the girder "Le".
inline constexpr std::string_view kPanelWidthLabel = "se";
inline constexpr std::string_view kGirderWidthLabel = "Le";

// Rectangle figures: rectangle i from P(2i - 1) to P(2i), i = 1 to figRectCount.
void DrawBoxSection(platform::Canvas& target, const section::ProfileOutline& outline, double originX,
                    double originY, std::string_view widthLabel);

// Polygon figures: lines P(k) to P(k + 1), k = 1 to figPointCount - 1, then the
// plate rectangle from P(n + 1) to P(n + 2).
void DrawPolygonSection(platform::Canvas& target, const section::ProfileOutline& outline, double originX,
                        double originY, std::string_view widthLabel);

}  // namespace shell
