#pragma once
// The picture store of the profile dialogs and the profile buttons: our own
// line drawings, stored as Qt resources (see pictures/draw_pictures.cpp) and
// found by name with platform::StoredPicture.

#include <array>

namespace section {

inline constexpr std::array<const char*, 29> kStoredPictureNames{
    "pic_l",         "pic_lb",        "pic_t",        "pic_f",        "pic_hp",        "pic_rhs",
    "pic_usp",       "pic_i",         "pic_blank",    "pic_small_l",  "pic_small_t",   "pic_small_fb",
    "pic_small_hp",  "pic_small_rhs", "pic_small_u",  "pic_small_i",
    // The girder program's: its dialog figures (plate width Le) and its girder button.
    "pic_gird_l",    "pic_gird_lb",   "pic_gird_t",   "pic_gird_f",   "pic_gird_hp",   "pic_gird_rhs",
    "pic_gird_usp",  "pic_gird_small_l", "pic_gird_small_t", "pic_gird_small_fb", "pic_gird_small_hp",
    "pic_gird_small_rhs", "pic_gird_small_u",
};

}  // namespace section
