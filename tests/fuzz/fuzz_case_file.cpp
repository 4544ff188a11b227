// A case file of one program (FUZZ_PROGRAM 0 panel, 1 girder, 2 plate, 3
// outstand) in one of its formats (FUZZ_FORMAT 0 its own, 1 and 2 the older
// programs' files), on the road of File > Open: read, set up, recalculated
// with its figure and results, saved and opened again.

#include "fuzz_programs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#if FUZZ_PROGRAM == 0
  return fuzz::RunCaseFile<fuzz::PanelFuzzView>(data, size, fuzz::kPanelFiles, FUZZ_FORMAT);
#elif FUZZ_PROGRAM == 1
  return fuzz::RunCaseFile<fuzz::GirderFuzzView>(data, size, fuzz::kGirderFiles, FUZZ_FORMAT);
#elif FUZZ_PROGRAM == 2
  return fuzz::RunCaseFile<fuzz::PlateFuzzView>(data, size, fuzz::kPlateFiles, FUZZ_FORMAT);
#else
  return fuzz::RunCaseFile<fuzz::OutstandFuzzView>(data, size, fuzz::kOutstandFiles, FUZZ_FORMAT);
#endif
}
