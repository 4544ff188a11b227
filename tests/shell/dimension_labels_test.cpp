// The labels along a plate figure's effective-width dimension never print
// over each other: a label too close to one kept before it is left out.

#include <gtest/gtest.h>

#include <vector>

#include "shell/dimension_labels.h"

namespace shell {
namespace {

TEST(DimensionLabels, LabelTooCloseToAKeptOneIsLeftOut) {
  const struct {
    const char* name;
    std::vector<double> centres;
    double textHeight;
    std::vector<bool> kept;
  } cases[] = {
      {"far apart", {10, 20, 30}, 2, {true, true, true}},
      {"exactly one text height apart", {10, 12}, 2, {true, true}},
      {"second overlaps the first", {10, 11.5, 20}, 2, {true, false, true}},
      {"third overlaps only the dropped second", {10, 11.5, 13}, 2, {true, false, true}},
      {"all on one spot (a narrow plate)", {37, 37.2, 36.9}, 2, {true, false, false}},
      {"text height counted downwards", {10, 11}, -2, {true, false}},
      {"none", {}, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LabelsThatFit(c.centres, c.textHeight), c.kept);
  }
}

}  // namespace
}  // namespace shell
