#include "section/profile_figure.h"

#include <array>

namespace section {

const char* StiffenerFigureName(int16_t typeCode) {
  static constexpr std::array<const char*, 10> kNames{"pic_l", "pic_lb", "pic_t",   "pic_t",   "pic_f",
                                                      "pic_f", "pic_hp", "pic_rhs", "pic_usp", "pic_i"};
  if (typeCode < 0 || typeCode > 9) return nullptr;
  return kNames[static_cast<size_t>(typeCode)];
}

}  // namespace section
