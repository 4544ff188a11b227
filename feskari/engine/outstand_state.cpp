// The New-file state of the outstand program and the fy look-up of its case.

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_view.h"
#include "section/material_table.h"

namespace feskari {

OutstandView& SilentOutstandView() {
  static OutstandView view;
  return view;
}

OutstandState::OutstandState() : view(&SilentOutstandView()) {}

void NewOutstandFileDefaults(OutstandState& s) {
  OutstandCase& c = s.plate;
  s.run.brandColour = 0x005598;  // red 0, green 85, blue 152
  s.run.currentFile = "New File";
  c.proj = "Project";
  c.ident = "Test";
  s.run.bucklingCheck = 0;
  c.fykMatIndex = 2;
  c.e = 210000;
  c.gm = 1.15f;
  c.uf = 1.0f;
  c.a = 2000;
  c.b = 400;
  c.t = 10;
  c.sigx1 = -30;
  c.sigx2 = -30;
  s.run.printFontSize = 11;
  s.run.reportLineWidth = 4;
}

void LookUpFyk(OutstandState& s, int16_t row) { section::LookUpFyk(s.materials, row, s.plate.t, s.plate.fyk); }

}  // namespace feskari
