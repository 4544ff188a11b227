#pragma once
// Comparing a result line with the texts and the colour a check must write.

#include <gtest/gtest.h>

#include <cstdint>

#include "kiravel/engine/panel_state.h"

namespace kiravel::testing {

// The expected texts of a result line; a null text means the line is absent.
struct ExpectedLine {
  const char* text = nullptr;
  const char* valueText = nullptr;
  const char* ratioText = nullptr;
  const char* reference = nullptr;
  int16_t colour = 0;
};

inline void ExpectLine(const ResultLine& line, const ExpectedLine& e, const char* slot) {
  SCOPED_TRACE(slot);
  if (e.text == nullptr) {
    EXPECT_EQ(line.text, "");
    EXPECT_EQ(line.valueText, "");
    EXPECT_EQ(line.ratioText, "");
    EXPECT_EQ(line.reference, "");
    return;
  }
  EXPECT_EQ(line.text, e.text);
  EXPECT_EQ(line.valueText, e.valueText);
  EXPECT_EQ(line.ratioText, e.ratioText);
  EXPECT_EQ(line.reference, e.reference);
  EXPECT_EQ(line.colour, e.colour);
}

// Relative tolerance for usage factors taken from the worked examples.
inline void ExpectUsage(double actual, double expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual, expected, 1e-6 * (expected < 0 ? -expected : expected) + 1e-12);
}

}  // namespace kiravel::testing
