// The New-file state of the outstand program and the fy look-up of its case.

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_view.h"
#include "section/material_table.h"
#include "shell/case_file.h"

namespace feskari {

OutstandView& SilentOutstandView() {
  static OutstandView view;
  return view;
}

OutstandState::OutstandState() : view(&SilentOutstandView()) {}

void NewOutstandFileDefaults(OutstandState& s) {
  shell::SetPlateNewFileDefaults(s);
  s.plate.b = 400;
}

void LookUpFyk(OutstandState& s, int16_t row) { section::LookUpFyk(s.materials, row, s.plate.t, s.plate.fyk); }

}  // namespace feskari
