// RecalculatePlate: the order of what it shows, and s kept within L.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plate_fixture.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using testing::PlateTest;

// Logs every view call in order as a string; a message gets a trailing "!" when its icon is
// Exclamation.
class RecordingView : public PlateView {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    calls.push_back("message " + text + (icon == MessageIcon::Exclamation ? "!" : ""));
  }
  void ShowText(std::string_view control, const std::string& text) override {
    calls.push_back("text " + std::string(control) + " " + text);
  }
  void SetFocus(std::string_view control) override { calls.push_back("focus " + std::string(control)); }
  void SetBackColour(std::string_view control, uint32_t rgb) override {
    calls.push_back("colour " + std::string(control) + " " + std::to_string(rgb));
  }
  void ClearPlateResults() override { calls.push_back("clear results"); }
  void PrintPlateResults() override { calls.push_back("results"); }
  void DrawPlateFigure(int16_t& offset) override { calls.push_back("figure " + std::to_string(offset)); }
  std::vector<std::string> calls;
};

// The New-file case passes every check quietly: the results are cleared, printed and drawn, and
// the figure offset is 0.
TEST_F(PlateTest, NewFileDefaultsAndAQuietRecalculation) {
  RecordingView view;
  s.view = &view;
  RecalculatePlate(s);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear results", "results", "figure 0"}));
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(s.run.brandColour, 0x005598u);
  EXPECT_EQ(s.run.printFontSize, 11);
  EXPECT_EQ(s.run.reportLineWidth, 4);
  EXPECT_EQ(s.run.bucklingCheck, 0.0f);
  EXPECT_EQ(s.plate.proj, "Project");
  EXPECT_EQ(s.plate.e, 210000);
  EXPECT_EQ(s.plate.gm, 1.15f);
}

// With s 2000.5 over L 2000, one exclamation message comes first. The ib control then shows 2000,
// takes the focus and gets a colour, before the results and figure are drawn.
TEST_F(PlateTest, WidthAboveLengthIsSetToTheLengthWithOneMessage) {
  RecordingView view;
  s.view = &view;
  s.plate.b = 2000.5f;
  RecalculatePlate(s);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear results", "message  l >= s !", "text ib 2000", "focus ib",
                                                  "colour ib 65280", "results", "figure -6"}));
  EXPECT_EQ(s.plate.b, 2000.0f);
  view.calls.clear();
  RecalculatePlate(s);  // s equal to L passes silently
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear results", "results", "figure -6"}));
}

// The defaults keep fyk and lastDir but reset the material row to 2. A typed fy survives
// recalculation on the user row, while table row 2 at t 16.1 looks fy up again as 345.
TEST_F(PlateTest, NewFileKeepsFykAndTheTypedRow) {
  s.plate.fyk = 123;
  s.plate.fykMatIndex = 5;
  s.run.lastDir = "somewhere";
  NewPlateFileDefaults(s);
  EXPECT_EQ(s.plate.fyk, 123);
  EXPECT_EQ(s.plate.fykMatIndex, 2);
  EXPECT_EQ(s.run.lastDir, "somewhere");
  // The user-defined row keeps a typed fy through the recalculation.
  s.plate.fykMatIndex = s.materials.matLast;
  s.plate.fyk = 400;
  RecalculatePlate(s);
  EXPECT_EQ(s.plate.fyk, 400);
  s.plate.fykMatIndex = 2;
  s.plate.t = 16.1f;
  RecalculatePlate(s);
  EXPECT_EQ(s.plate.fyk, 345);
}

}  // namespace
}  // namespace ulmeno
