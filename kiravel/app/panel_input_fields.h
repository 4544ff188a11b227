#pragma once
// The panel program's side of the shared input fields: its field table with
// the members of PanelCase, its Enter order and arrow grid, and its own tests
// (the span limits the lateral-torsional buckling length; the shear stress
// against TauRd).

#include <QWidget>

#include "kiravel/engine/panel_state.h"
#include "shell/qt/input_fields.h"

namespace kiravel {

class PanelInputFields : public shell::InputFieldProgram {
 public:
  PanelInputFields(QWidget* window, PanelState& state) : window_(window), state_(state) {}

  std::span<const shell::NumericFieldRule> NumericFields() const override;
  std::span<const shell::EnterStep> EnterOrder() const override;
  std::span<const shell::ArrowTargets> ArrowKeys() const override;
  void Store(int index, float value) override;
  double Value(int index) const override;
  std::string Shown(int index) const override;
  std::string& TextMember(bool project) override { return project ? state_.panel.proj : state_.panel.ident; }
  int16_t DecimalProbe() const override { return state_.run.decimalProbe; }
  std::string NextAfterModulus() const override;
  bool Test(int index, std::string& message) override;
  void Stored(int index) override;
  void Recalculate() override;

 private:
  QWidget* window_;
  PanelState& state_;
};

}  // namespace kiravel
