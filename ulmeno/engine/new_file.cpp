// The New-file state of the plate program and the fy look-up of its case.

#include "section/material_table.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno {

void NewPlateFileDefaults(PlateState& s) {
  PlateCase& c = s.plate;
  s.run.brandColour = 0x005598;  // red 0, green 85, blue 152
  s.run.currentFile = "New File";
  s.run.caseFromBatch = false;
  c.proj = "Project";
  c.ident = "Test";
  s.run.bucklingCheck = 0;
  c.fykMatIndex = 2;
  c.e = 210000;
  c.gm = 1.15f;
  c.uf = 1.0f;
  c.a = 2000;
  c.b = 1000;
  c.t = 10;
  c.sigx1 = -30;
  c.sigx2 = -30;
  c.sigy1 = 0;
  c.sigy3 = 0;
  c.tau = 0;
  c.p = 0;
  s.run.printFontSize = 11;
  s.run.reportLineWidth = 4;
}

void LookUpFyk(PlateState& s, int16_t row) { section::LookUpFyk(s.materials, row, s.plate.t, s.plate.fyk); }

}  // namespace ulmeno
