/*
 * Maps a profile type code to the name of its stored picture, with one table for the stiffener
 * dialog figures and one for the girder figures, so that types of the same shape share a picture.
 */
#include "section/profile_figure.h"

#include <array>

namespace section {

const char* StiffenerFigureName(int16_t typeCode) {
  static constexpr std::array<const char*, 10> kNames{"pic_l", "pic_lb", "pic_t",   "pic_t",   "pic_f",
                                                      "pic_f", "pic_hp", "pic_rhs", "pic_usp", "pic_i"};
  // A code outside the table gives nullptr instead of an out-of-range read.
  if (typeCode < 0 || typeCode > 9) return nullptr;
  return kNames[static_cast<size_t>(typeCode)];
}

const char* GirderFigureName(int16_t typeCode) {
  static constexpr std::array<const char*, 9> kNames{"pic_gird_l", "pic_gird_lb",  "pic_gird_t",
                                                     "pic_gird_t", "pic_gird_f",   "pic_gird_f",
                                                     "pic_gird_hp", "pic_gird_rhs", "pic_gird_usp"};
  if (typeCode < 0 || typeCode > 8) return nullptr;
  return kNames[static_cast<size_t>(typeCode)];
}

}  // namespace section
