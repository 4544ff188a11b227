// The batch file of one program (FUZZ_PROGRAM 0 panel .kirvi, 1 girder
// .solvi, 2 plate .ulmodi) on the road of the database window, in both
// decimal locales: read, its first row shown, every row run into the result
// file.

#include "fuzz_programs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#if FUZZ_PROGRAM == 0
  return fuzz::RunBatchFile<fuzz::PanelFuzzView>(data, size, fuzz::kPanelBatch);
#elif FUZZ_PROGRAM == 1
  return fuzz::RunBatchFile<fuzz::GirderFuzzView>(data, size, fuzz::kGirderBatch);
#else
  return fuzz::RunBatchFile<fuzz::PlateFuzzView>(data, size, fuzz::kPlateBatch);
#endif
}
