// The New-file state of the girder program: the one place where the defaults
// of a case are written.

#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

BuiltUpDims Dims(double H, double B, double tw, double tf, double a) {
  BuiltUpDims d;
  d.H = H;
  d.B = B;
  d.tw = tw;
  d.tf = tf;
  d.a = a;
  return d;
}

}  // namespace

// Resets the case and the run to the New-file defaults. Clearing the held cells first means a case
// loaded from a batch row no longer stops RunGirderChain with its held-cell refusal.
void NewGirderFileDefaults(GirderState& s) {
  GirderCase& c = s.girder;
  RunState& run = s.run;
  c.heldCells.Clear();

  run.brandColour = 0x005598;
  run.figureMode = StoredPicture;
  run.currentFile = "New File";
  run.caseFromBatch = false;
  run.batchRow.clear();
  run.lastCalculation.NewCase();
  c.proj = "Project";
  c.ident = "Test";

  c.fypMatIndex = 2;
  c.fysMatIndex = 2;

  c.supportCondition = Continuous;
  c.contUserValues = Recommended;
  c.stiffContinuous = 0;
  c.snipedUserValues = Recommended;
  run.checkMode = Buckling;
  c.optimizeZstar = 0;
  c.spareFlag = 0;
  c.ignoreWebClass4 = kNewFileIgnoreWebClass4;
  c.widthMethod = Method1;

  c.girderNotFound.clear();
  c.stiffenerNotFound.clear();
  c.girderType = section::TBuiltUp;
  c.girderBfRow = 16;
  c.girderLRow = 4;
  c.girderTRow = 0;
  c.girderFbRow = 0;
  c.stiffenerType = section::LTable;
  c.stiffenerBfRow = 12;
  c.stiffenerLRow = 0;
  c.stiffenerTRow = 0;
  c.stiffenerFbRow = 0;

  run.reportKind = BucklingReport;
  c.safetyFormat = Lrfd;
  c.considerShear = 0;
  c.onlyPoint2 = 0;

  c.e = 210000.0f;
  c.gm = 1.15f;
  // With Lrfd the scantling check takes fyd = fy/gm; ufa 1.0 is the allowable usage factor its
  // lines and the interaction lines are measured against.
  c.ufa = 1.0;

  c.s1 = 600;
  c.lt = 3000;
  c.l1 = 3000;
  c.l2 = 2000;
  c.lg = 6000;
  c.lpp = 12000;
  c.lks = 6000;
  c.lkc = 6000;
  c.t = 20;
  c.mcs = 12;
  c.msf = 8.0f;
  c.mcf = 24.0f;

  // sigx1 and sigx3 are equal, so the field stress that the scantling check takes as their mean is
  // also -100 MPa.
  c.sigx1 = -100;
  c.sigx3 = -100.0f;
  c.sigy1 = -30;
  c.tau1 = 40.0f;
  c.p1 = 0.05;

  c.extraM1Sd = 0;
  c.extraM2Sd = 0;
  c.extraVSd = 0;

  GirderProfile& g = s.profile;
  g.H = 600;
  g.B = 200;
  g.tw = 12;
  // The bracket's tb copies the web thickness just set, 12 mm; placed above the line before it, it
  // would copy the previous case's tw.
  s.bracket.tb = g.tw;
  g.tf = 20;
  g.a = 0;

  // Each shape's stored dimensions start from the same 600 mm girder, with 0 where a shape takes
  // no value, as the flat bar's B and tf.
  c.girderLbDims = Dims(600, 200, 12, 20, 0);
  c.girderTbDims = Dims(600, 200, 12, 20, 0);
  c.girderFbDims = Dims(600, 0, 12, 0, 0);
  c.girderRhsDims = Dims(600, 200, 12, 0, 0);
  c.girderUspDims = Dims(600, 200, 12, 0, 50);
  g.c = 1;
  g.r = 10;
  g.tGov = 12;

  StiffenerProfile& st = s.stiffener;
  st.H = 200;
  st.B = 90;
  st.tw = 9;
  st.tf = 12;
  c.stiffenerLbDims = Dims(200, 90, 9, 12, 0);
  c.stiffenerTbDims = Dims(200, 90, 9, 12, 0);
  c.stiffenerFbDims = Dims(200, 0, 9, 0, 0);
  c.stiffenerRhsDims = Dims(200, 90, 9, 0, 0);
  c.stiffenerUspDims = Dims(200, 90, 9, 0, 50);
  c.stiffenerIbDims = Dims(200, 90, 9, 12, 0);

  s.bracket.otherGirder = 0;
  s.bracket.bracketType = 1;
}

}  // namespace solvane
