// Where a window opens: centred on the screen or on its owner, and always
// whole on the screen's available area. The bracket window, centred on a
// girder window low on a 1280 x 1024 screen, had its bottom frame line below
// the screen's edge.

#include "shell/qt/window_place.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(PlaceWithin, CentresWhereItFitsAndMovesInWhereItWouldRunOut) {
  const QRect screen(0, 0, 1280, 1024);
  struct Case {
    const char* name;
    QSize frame;
    QPoint centre;
    QPoint corner;
  } cases[] = {
      {"centred on the screen", {1024, 751}, {640, 512}, {128, 137}},
      {"centred on an owner in the middle", {424, 735}, {640, 512}, {428, 145}},
      // The girder window started from the launcher at (1, 293): its centre
      // at (513, 668) would put the bracket window's foot at 1036.
      {"owner low on the screen", {424, 735}, {513, 668}, {301, 289}},
      {"owner at the right edge", {424, 300}, {1200, 500}, {856, 350}},
      {"owner above the top", {424, 300}, {640, -100}, {428, 0}},
      {"larger than the screen keeps its corner on it", {1400, 1100}, {640, 512}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint corner = PlaceWithin(screen, c.frame, c.centre);
    EXPECT_EQ(corner, c.corner);
    if (c.frame.width() <= screen.width() && c.frame.height() <= screen.height()) {
      EXPECT_TRUE(screen.contains(QRect(corner, c.frame))) << "whole on the screen";
    }
  }
  // An available area that does not start at the screen's corner (a panel
  // at the top) is kept to as well.
  EXPECT_EQ(PlaceWithin(QRect(0, 30, 1280, 994), QSize(400, 300), QPoint(640, 40)), QPoint(440, 30));
}

}  // namespace
}  // namespace shell
