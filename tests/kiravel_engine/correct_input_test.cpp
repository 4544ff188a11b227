// The input corrections at the start of every calculation: at most one per
// call, each with its message, the corrected field's text and the focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "panel_fixture.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

class CorrectionView : public PanelView {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    messages.push_back(text);
    icons.push_back(icon);
  }
  void ShowText(std::string_view control, const std::string& text) override {
    shown.push_back(std::string(control) + "=" + text);
  }
  void SetFocus(std::string_view control) override { focus = std::string(control); }

  std::vector<std::string> messages;
  std::vector<MessageIcon> icons;
  std::vector<std::string> shown;
  std::string focus;
};

struct CorrectionCase {
  const char* name;
  double l, s1, s2;
  float lg;
  const char* message;  // empty: no correction
  const char* shown;    // the corrected field and its text
  double s1After, s2After;
  float lgAfter;
};

class CorrectInputSequence : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    s.view = &view;
  }
  CorrectionView view;
};

class CorrectInputTest : public CorrectInputSequence, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(CorrectInputTest, AppliesTheFirstRuleThatHolds) {
  const CorrectionCase& c = GetParam();
  s.panel.l = c.l;
  s.panel.s1 = c.s1;
  s.panel.s2 = c.s2;
  s.panel.lg = c.lg;
  CorrectPanelInput(s);

  EXPECT_EQ(s.panel.s1, c.s1After);
  EXPECT_EQ(s.panel.s2, c.s2After);
  EXPECT_EQ(s.panel.lg, c.lgAfter);
  // s1s2 is the sum before any correction of this call.
  EXPECT_EQ(s.panel.s1s2, c.s1 + c.s2);
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(view.focus.empty());
    return;
  }
  ASSERT_EQ(view.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(view.icons.front(), MessageIcon::Exclamation);
  ASSERT_EQ(view.shown, std::vector<std::string>{c.shown});
  EXPECT_EQ(view.focus, std::string(c.shown).substr(0, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CorrectInputTest,
    ::testing::Values(
        // s2 and lg are not looked at once s1 is corrected.
        CorrectionCase{"SpacingS1BeyondSpan", 3000, 3100, 700, 3000, " s1 <= l, Program corrects the value  ",
                       "is1=3000", 3000, 700, 3000},
        CorrectionCase{"BothSpacingsBeyondSpanCorrectS1First", 3000, 3100, 3200, 9000,
                       " s1 <= l, Program corrects the value  ", "is1=3000", 3000, 3200, 9000},
        CorrectionCase{"SpacingS2BeyondSpan", 3000, 600, 3200, 9000, " s2 <= l, Program corrects the value   ",
                       "is2=3000", 600, 3000, 9000},
        // A fractional span is taken as held; the field shows it whole.
        CorrectionCase{"FractionalSpanShownWhole", 2999.6, 3100, 700, 9000,
                       " s1 <= l, Program corrects the value  ", "is1=3000", 2999.6, 700, 9000},
        CorrectionCase{"GirderShorterThanTheSpacings", 3000, 600, 700, 1000,
                       " Lg >= (s1 + s2), Program corrects the value ", "ilg=1300", 600, 700, 1300},
        // The comparisons are strict.
        CorrectionCase{"EqualValuesPass", 3000, 3000, 700, 3700, "", "", 3000, 700, 3700}),
    [](const ::testing::TestParamInfo<CorrectionCase>& param) { return std::string(param.param.name); });

TEST_F(CorrectInputSequence, CorrectsSeveralRulesOneCallAtATime) {
  s.panel.l = 3000;
  s.panel.s1 = 3100;
  s.panel.s2 = 3200;
  s.panel.lg = 1000;
  for (int i = 0; i < 4; ++i) CorrectPanelInput(s);
  EXPECT_EQ(view.messages, (std::vector<std::string>{" s1 <= l, Program corrects the value  ",
                                                     " s2 <= l, Program corrects the value   ",
                                                     " Lg >= (s1 + s2), Program corrects the value "}));
  EXPECT_EQ(s.panel.lg, 6000.0f);
}

// Spacings whose sum no single-precision Lg holds stop the calculation
// before Lg takes it, so that the case can still be saved.
TEST_F(CorrectInputSequence, ASumBeyondLgsRangeOverflowsAndLeavesLg) {
  s.panel.l = 1e39;
  s.panel.s1 = 3e38;
  s.panel.s2 = 3e38;
  s.panel.lg = 1000;
  try {
    CorrectPanelInput(s);
    ADD_FAILURE() << "corrected";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::Overflow);
  }
  EXPECT_EQ(s.panel.lg, 1000.0f);
}

}  // namespace
}  // namespace kiravel
