#pragma once
// The figure of a profile dialog: its picture box pic1 with the label
// figtoscale under it, as the figure routines of the programs use them, and
// the stored pictures of the stiffener types.

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

namespace section {

class ProfileFigureBox {
 public:
  virtual ~ProfileFigureBox() = default;
  // Replaces the figure by the blank picture and gives the box a single-line border.
  virtual void ClearFigure() = 0;
  // Shows a stored picture without border.
  virtual void ShowStoredPicture(std::string_view name) = 0;
  // The box's canvas, for a figure drawn to scale.
  virtual platform::Canvas& FigureCanvas() = 0;
  // The figure routines name what they have shown: kFigureToScale or
  // kFigureNotToScale.
  virtual void SetFigureCaption(std::string_view caption) = 0;
};

inline constexpr std::string_view kFigureToScale = "Figure to Scale";
inline constexpr std::string_view kFigureNotToScale = "Figure not to Scale";

// The stored dialog figure of a stiffener type ("pic_l", ...; the two T types
// share "pic_t", the two flat bars "pic_f"); nullptr outside 0 to 9.
const char* StiffenerFigureName(int16_t typeCode);

// The stored figure of a girder type in the girder dialogs ("pic_gird_l", ...;
// plate width Le, types paired as for the stiffeners); nullptr outside 0 to 8.
const char* GirderFigureName(int16_t typeCode);

// The blank picture that clears a figure box.
inline constexpr std::string_view kBlankPicture = "pic_blank";

}  // namespace section
