#pragma once
// A girder state as the program holds it after start-up: the New-file case
// with the shipped tables read. Engine tests start from it and change what
// their case needs; a recording view keeps what the engine showed.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/number_format.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace solvane::testing {

// Records every call as one line: "ShowText ifyp 355", "ListResults 0".
class RecordingView : public GirderView {
 public:
  std::vector<std::string> calls;

  void ShowText(std::string_view control, const std::string& text) override {
    Add("ShowText " + std::string(control) + " " + text);
  }
  void SetVisible(std::string_view control, bool visible) override {
    Add("SetVisible " + std::string(control) + (visible ? " 1" : " 0"));
  }
  void SetFocus(std::string_view control) override { Add("SetFocus " + std::string(control)); }
  void ShowGirderProfile(const std::string& text, std::string_view picture) override {
    Add("ShowGirderProfile " + text + " " + std::string(picture));
  }
  void ShowBracketGirder(const std::string& text) override { Add("ShowBracketGirder " + text); }
  void ShowStiffenerProfile(const std::string& text, std::string_view picture) override {
    Add("ShowStiffenerProfile " + text + " " + std::string(picture));
  }
  void ShowMessage(const std::string& text, MessageIcon) override { Add("ShowMessage " + text); }
  void ListResults(int16_t checkMode) override { Add("ListResults " + std::to_string(checkMode)); }
  void RedrawGirderSketch() override { Add("RedrawGirderSketch"); }
  void RefreshUsageFactorChart() override { Add("RefreshUsageFactorChart"); }

  // The calls whose line starts with prefix.
  std::vector<std::string> Starting(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    }
    return out;
  }

 private:
  void Add(std::string line) { calls.push_back(std::move(line)); }
};

inline void MakeNewFileState(GirderState& s) {
  NewGirderFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  ReadGirderTables(s);
}

// Base fixture: a New-file state in a "." locale with a recording view.
class GirderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    MakeNewFileState(s);
    s.view = &view;
  }
  GirderState s;
  RecordingView view;
};

}  // namespace solvane::testing
