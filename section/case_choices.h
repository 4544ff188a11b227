#pragma once
// The choices that the panel's and the girder's cases hold, coded as their
// files and batch rows code them. A program brings them into its namespace
// with "using namespace section::choices;".

#include <cstdint>

namespace section::choices {

enum CheckMode : int16_t { Buckling = 0, Yield = 1, BucklingAndYield = 2 };
enum SafetyFormat : int16_t { Lrfd = 0, Wsd = 1 };
enum SupportCondition : int16_t { Continuous = 0, Sniped = 1 };
enum LkKmChoice : int16_t { Recommended = 0, UserValues = 1 };
enum FigureMode : int16_t { ToScale = 0, StoredPicture = 1 };

}  // namespace section::choices
