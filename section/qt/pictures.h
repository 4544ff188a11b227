#pragma once
// The picture store of the stiffener dialogs and the profile button: our own
// line drawings, stored as Qt resources (see pictures/draw_pictures.cpp) and
// found by name with platform::StoredPicture.

#include <array>

namespace section {

inline constexpr std::array<const char*, 16> kStoredPictureNames{
    "pic_l",         "pic_lb",        "pic_t",        "pic_f",        "pic_hp",        "pic_rhs",
    "pic_usp",       "pic_i",         "pic_blank",    "pic_small_l",  "pic_small_t",   "pic_small_fb",
    "pic_small_hp",  "pic_small_rhs", "pic_small_u",  "pic_small_i",
};

}  // namespace section
