/*
 * Prints the fixture panel's buckling results and six result lines after three recalculations: as
 * loaded, with z* optimization on, then with support condition 1 as well.
 */
#include <cstdio>
#include "panel_fixture.h"
#include "kiravel/engine/panel_engine.h"
namespace kiravel { namespace {
using testing::PanelTest;
void Dump(const PanelState& s) {
  const BucklingResults& b = s.buckling;
  std::printf("NSd %.6f Ne %.6f p0 %.6f pmax %.6f pmin %.6f u %.6f zstar %.6f zp %.3f zt %.3f zpInt %g ztInt %d\n", b.NSd, b.Ne, b.p0, b.pSdmax, b.pSdmin, b.u, b.zstar, s.section.zp, s.section.zt, b.zpInt, b.ztInt);
  std::printf("UF %.6f %.6f %.6f %.6f max %.6f st %.6f\n", b.UF1s, b.UF1p, b.UF2s, b.UF2p, b.ufInteractionMax, b.ufStiffener);
  // Brackets show where each of the four text fields begins and ends, so empty or padded fields
  // are visible.
  for (const ResultLine* l : {&s.lines.uf1sLine,&s.lines.uf1pLine,&s.lines.uf2sLine,&s.lines.uf2pLine,&s.lines.shearLine,&s.lines.deformationLine})
    std::printf("[%s][%s][%s][%s] %d\n", l->text.c_str(), l->valueText.c_str(), l->ratioText.c_str(), l->reference.c_str(), l->colour);
}
TEST_F(PanelTest, ScratchDump) {
  RecalculatePanel(s); Dump(s);
  s.panel.optimizeZstar = 1; RecalculatePanel(s); Dump(s);
  // optimizeZstar is still 1 here, so this run combines both changes.
  s.panel.supportCondition = 1; RecalculatePanel(s); Dump(s);
}
}}
