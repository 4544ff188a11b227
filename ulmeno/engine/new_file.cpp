// The New-file state of the plate program and the fy look-up of its case.

#include "section/material_table.h"
#include "shell/case_file.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno {

void NewPlateFileDefaults(PlateState& s) {
  shell::SetPlateNewFileDefaults(s);
  PlateCase& c = s.plate;
  c.heldCells.Clear();
  s.run.caseFromBatch = false;
  s.run.batchRow.clear();
  c.b = 1000;
  c.sigy1 = 0;
  c.sigy3 = 0;
  c.tau = 0;
  c.p = 0;
}

void LookUpFyk(PlateState& s, int16_t row) { section::LookUpFyk(s.materials, row, s.plate.t, s.plate.fyk); }

}  // namespace ulmeno
