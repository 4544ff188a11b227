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

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"
#include "section/profile_figure.h"
#include "section/profile_outline.h"
#include "section/stiffener_profile.h"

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

// The user scale (0, 0)-(size, size) and the origin of a section drawn to
// scale in a square figure box, from the plate width W and the height Hf:
// the larger side takes 1/1.8 of the box, the section centred across it, its
// plate's outer face 0.4 Hf above the box's middle.
struct FigureFrame {
  double size = 0;
  double originX = 0, originY = 0;
};
FigureFrame SectionFigureFrame(double W, double Hf);

// The figure of a profile dialog for profile type typeCode (ProfileTypeCode):
// cleared, then the stored picture when figureMode is not 0, else the
// section of outline drawn to scale (the L from the table, the bulb flat and
// the trapezoid as polygons). A null picture (a type without one) does nothing.
// A case without a calculation (refused, or failed) has no outline of its
// own: calculated false shows the stored picture whatever the mode, never
// the outline of the case calculated before.
void ShowSectionFigure(section::ProfileFigureBox& box, int16_t typeCode, const char* picture, int16_t figureMode,
                       const section::ProfileOutline& outline, std::string_view widthLabel, bool calculated = true);

}  // namespace shell
