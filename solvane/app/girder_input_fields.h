#pragma once
// The girder program's side of the shared input fields: the 22 numeric
// fields with the members of GirderCase, the Enter chain and the arrow ring.

#include <functional>

#include "shell/qt/input_fields.h"
#include "solvane/engine/girder_state.h"

namespace solvane {

class GirderInputFields : public shell::InputFieldProgram {
 public:
  // recalculate runs the calculation of a committed field; projectLeft runs
  // after "iproj" is left (the sketch gets its border back).
  GirderInputFields(GirderState& state, std::function<void()> recalculate, std::function<void()> projectLeft)
      : state_(state), recalculate_(std::move(recalculate)), projectLeft_(std::move(projectLeft)) {}

  std::span<const shell::NumericFieldRule> NumericFields() const override;
  std::span<const shell::EnterStep> EnterOrder() const override;
  std::span<const shell::ArrowTargets> ArrowKeys() const override;
  void Store(int index, float value) override;
  double Value(int index) const override;
  std::string Shown(int index) const override;
  std::string& TextMember(bool project) override { return project ? state_.girder.proj : state_.girder.ident; }
  int16_t DecimalProbe() const override { return state_.run.decimalProbe; }
  std::string NextAfterModulus() const override;
  void ProjectLeft() override {
    if (projectLeft_) projectLeft_();
  }
  void Recalculate() override { recalculate_(); }

 private:
  GirderState& state_;
  std::function<void()> recalculate_;
  std::function<void()> projectLeft_;
};

}  // namespace solvane
