// Texts of 32-bit values in the girder's result lines. A value the
// calculation holds as a 32-bit float is shown from its own 7 digits, not from
// the binary value a 64-bit number would take over: NRd1 = 16249.0498 (7
// digits 16249.05) shows 16249.1. The cases are whole calculations.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include "solvane_engine/girder_fixture.h"

namespace solvane {
namespace {

using testing::GirderTest;

// Sets the case's members from "key=value" pairs; a key "gLb.H" names a
// member of the typed dimensions of a built-up profile.
void ApplyCase(GirderCase& c, const std::string& pairs) {
  auto to = [](auto& field) {
    return std::function<void(double)>([&field](double v) {
      // Casting to the member's own type narrows the double read from the text exactly as an
      // assignment to that float or integer member would. For example, "safetyFormat=1" stores 1
      // in whatever integer type that member has. The casting lambda captures the member by
      // reference, so the setter writes straight into the case passed in.
      field = static_cast<std::remove_reference_t<decltype(field)>>(v);
    });
  };
  // Maps each plain key to a setter bound to one member of c, so a case string only needs names
  // and numbers. A key missing from this table makes at() throw std::out_of_range, which stops the
  // test instead of silently ignoring a misspelled input.
  const std::map<std::string, std::function<void(double)>> members = {
      {"girderType", to(c.girderType)},       {"stiffenerType", to(c.stiffenerType)},
      {"girderLRow", to(c.girderLRow)},       {"girderTRow", to(c.girderTRow)},
      {"girderFbRow", to(c.girderFbRow)},     {"girderBfRow", to(c.girderBfRow)},
      {"stiffenerLRow", to(c.stiffenerLRow)}, {"stiffenerTRow", to(c.stiffenerTRow)},
      {"stiffenerFbRow", to(c.stiffenerFbRow)}, {"stiffenerBfRow", to(c.stiffenerBfRow)},
      {"fypMatIndex", to(c.fypMatIndex)},     {"fysMatIndex", to(c.fysMatIndex)},
      {"safetyFormat", to(c.safetyFormat)},   {"supportCondition", to(c.supportCondition)},
      {"considerShear", to(c.considerShear)}, {"onlyPoint2", to(c.onlyPoint2)},
      {"widthMethod", to(c.widthMethod)},     {"ignoreWebClass4", to(c.ignoreWebClass4)},
      {"optimizeZstar", to(c.optimizeZstar)}, {"stiffContinuous", to(c.stiffContinuous)},
      {"fyp", to(c.fyp)}, {"fys", to(c.fys)}, {"e", to(c.e)}, {"gm", to(c.gm)}, {"ufa", to(c.ufa)},
      {"l1", to(c.l1)},   {"l2", to(c.l2)},   {"lg", to(c.lg)}, {"lpp", to(c.lpp)}, {"lt", to(c.lt)},
      {"s1", to(c.s1)},   {"t", to(c.t)},     {"sigx1", to(c.sigx1)}, {"sigx3", to(c.sigx3)},
      {"sigy1", to(c.sigy1)}, {"tau1", to(c.tau1)}, {"p1", to(c.p1)},
      {"lkc", to(c.lkc)}, {"mcs", to(c.mcs)}, {"mcf", to(c.mcf)}, {"lks", to(c.lks)},
      {"msf", to(c.msf)}, {"extraM1Sd", to(c.extraM1Sd)}, {"extraM2Sd", to(c.extraM2Sd)},
      {"extraVSd", to(c.extraVSd)},
  };
  // Prefixes of the dotted keys name one built-up dimension block each. By the key names, "g" ones
  // belong to the girder and "s" ones to the stiffener. The part after the dot picks the field
  // inside that block.
  const std::map<std::string, BuiltUpDims*> dims = {
      {"gLb", &c.girderLbDims},     {"gTb", &c.girderTbDims},       {"gFb", &c.girderFbDims},
      {"gRhs", &c.girderRhsDims},   {"gUsp", &c.girderUspDims},     {"sLb", &c.stiffenerLbDims},
      {"sTb", &c.stiffenerTbDims},  {"sFb", &c.stiffenerFbDims},    {"sRhs", &c.stiffenerRhsDims},
      {"sUsp", &c.stiffenerUspDims}, {"sIb", &c.stiffenerIbDims},
  };
  // Pairs are split on whitespace, so a case string must not put spaces around "=" or inside a
  // value.
  std::istringstream in(pairs);
  std::string pair;
  while (in >> pair) {
    const auto eq = pair.find('=');
    const std::string key = pair.substr(0, eq);
    // std::stod reads the text after the first "="; a value that is not a number throws
    // std::invalid_argument.
    const double value = std::stod(pair.substr(eq + 1));
    const auto dot = key.find('.');
    if (dot == std::string::npos) {
      // Keys are applied in string order, and a key given twice keeps its last value.
      members.at(key)(value);
      continue;
    }
    // The prefix before the first dot must be in dims, otherwise at() throws.
    BuiltUpDims& d = *dims.at(key.substr(0, dot));
    const std::string field = key.substr(dot + 1);
    // Any field name other than H, B, tw and tf is written to a, so "gUsp.a=50" and "gLb.a=0" both
    // land in a.
    double& member = field == "H" ? d.H : field == "B" ? d.B : field == "tw" ? d.tw
                     : field == "tf" ? d.tf : d.a;
    member = value;
  }
}

// One row of the table that the test walks. Here line picks which ResultLine of ResultLines to
// read, and member picks which string of that line to compare. Together they let one loop check
// value texts and ratio texts of different lines.
struct TextCase {
  const char* name;
  const char* input;
  ResultLine ResultLines::*line;
  std::string ResultLine::*member;
  const char* expected;
};

// Each input lists the case in ApplyCase's format. A member it does not name keeps the value
// NewGirderFileDefaults gave it. For instance, kWebArea has no stiffContinuous, so that member
// stays at its New-file default.
const char* const kYieldSigmaG =
    "girderType=0 stiffenerType=9 girderLRow=7 girderTRow=4 girderFbRow=18 girderBfRow=5 "
    "stiffenerLRow=9 stiffenerTRow=9 stiffenerFbRow=16 stiffenerBfRow=34 gLb.H=1364.0 "
    "gLb.B=146.0 gLb.tw=7.1 gLb.tf=19.4 gTb.H=1874.0 gTb.B=97.0 gTb.tw=11.4 gTb.tf=24.3 "
    "gLb.a=17.0 gFb.H=591.0 gFb.tw=32.8 gRhs.H=751.0 gRhs.B=173.0 gRhs.tw=24.7 "
    "gUsp.H=100.0 gUsp.B=263.0 gUsp.tw=7.7 gUsp.a=166.0 sLb.H=207.0 sLb.B=57.0 "
    "sLb.tw=10.0 sLb.tf=8.4 sTb.H=369.0 sTb.B=82.0 sTb.tw=14.8 sTb.tf=17.9 sIb.H=277.0 "
    "sIb.B=87.0 sIb.tw=6.4 sIb.tf=15.4 sFb.H=332.0 sFb.tw=14.3 sRhs.H=209.0 sRhs.B=144.0 "
    "sRhs.tw=10.8 sUsp.H=235.0 sUsp.B=71.0 sUsp.tw=9.4 sUsp.a=63.0 safetyFormat=1 "
    "supportCondition=0 considerShear=1 onlyPoint2=1 widthMethod=1 ignoreWebClass4=0 "
    "fyp=275 fys=460 fypMatIndex=17 fysMatIndex=17 e=206000 gm=1.1 ufa=0.9 t=9.1 "
    "s1=658.0 l1=5192.0 l2=5632.0 lg=8793.0 lpp=30000 lt=8793.0 sigx1=0 sigx3=0 sigy1=0 "
    "tau1=29.0 p1=0.141 lkc=8793.0 lks=8793.0 mcs=12 mcf=12 msf=10 extraM1Sd=0 "
    "extraM2Sd=0 extraVSd=0 optimizeZstar=0 stiffContinuous=1";
// A girder far beyond its Euler load (NSd 42016.5 kN, Ne 555.6 kN).
const char* const kGirderSideMoment =
    "girderType=4 stiffenerType=2 girderLRow=8 girderTRow=2 girderFbRow=1 girderBfRow=0 "
    "stiffenerLRow=7 stiffenerTRow=15 stiffenerFbRow=2 stiffenerBfRow=47 gLb.H=1477.0 "
    "gLb.B=119.0 gLb.tw=29.5 gLb.tf=30.4 gTb.H=1054.0 gTb.B=353.0 gTb.tw=15.9 "
    "gTb.tf=13.5 gLb.a=0 gFb.H=809.0 gFb.tw=27.3 gRhs.H=1129.0 gRhs.B=354.0 gRhs.tw=10.0 "
    "gUsp.H=371.0 gUsp.B=138.0 gUsp.tw=5.6 gUsp.a=0 sLb.H=189.0 sLb.B=69.0 sLb.tw=11.7 "
    "sLb.tf=18.1 sTb.H=378.0 sTb.B=67.0 sTb.tw=13.1 sTb.tf=18.0 sIb.H=323.0 sIb.B=83.0 "
    "sIb.tw=7.7 sIb.tf=17.9 sFb.H=196.0 sFb.tw=11.2 sRhs.H=210.0 sRhs.B=105.0 "
    "sRhs.tw=10.8 sUsp.H=186.0 sUsp.B=56.0 sUsp.tw=9.0 sUsp.a=50.0 safetyFormat=1 "
    "supportCondition=0 considerShear=0 onlyPoint2=0 widthMethod=1 ignoreWebClass4=1 "
    "fyp=275 fys=355 fypMatIndex=17 fysMatIndex=17 e=210000 gm=1.15 ufa=0.9 t=27.6 "
    "s1=641.0 l1=5895.0 l2=5253.0 lg=8232.0 lpp=30000 lt=6585.6 sigx1=-216 sigx3=-11 "
    "sigy1=-271 tau1=4.0 p1=0 lkc=5331 lks=5331 mcs=12 mcf=24 msf=10 extraM1Sd=-82.0 "
    "extraM2Sd=0 extraVSd=41.0 optimizeZstar=0 stiffContinuous=0";
// Used by the row that checks the full value text of the UF1p line. The expected text shows every
// 32-bit term with one decimal, and the factor between them with three.
const char* const kPlateSideNRd1 =
    "girderType=3 stiffenerType=9 girderLRow=8 girderTRow=2 girderFbRow=10 "
    "girderBfRow=21 stiffenerLRow=9 stiffenerTRow=17 stiffenerFbRow=14 stiffenerBfRow=31 "
    "gLb.H=1573.0 gLb.B=170.0 gLb.tw=27.6 gLb.tf=5.3 gTb.H=806.0 gTb.B=534.0 gTb.tw=27.0 "
    "gTb.tf=9.4 gLb.a=0 gFb.H=602.0 gFb.tw=25.9 gRhs.H=800.0 gRhs.B=377.0 gRhs.tw=13.8 "
    "gUsp.H=174.0 gUsp.B=384.0 gUsp.tw=6.1 gUsp.a=94.0 sLb.H=296.0 sLb.B=136.0 "
    "sLb.tw=14.9 sLb.tf=16.6 sTb.H=241.0 sTb.B=138.0 sTb.tw=11.5 sTb.tf=9.4 sIb.H=249.0 "
    "sIb.B=88.0 sIb.tw=12.3 sIb.tf=17.6 sFb.H=367.0 sFb.tw=6.1 sRhs.H=213.0 sRhs.B=162.0 "
    "sRhs.tw=6.6 sUsp.H=261.0 sUsp.B=147.0 sUsp.tw=6.7 sUsp.a=73.0 safetyFormat=0 "
    "supportCondition=0 considerShear=0 onlyPoint2=0 widthMethod=0 ignoreWebClass4=1 "
    "fyp=275 fys=275 fypMatIndex=1 fysMatIndex=17 e=210000 gm=1.15 ufa=0.9 t=6.6 "
    "s1=854.0 l1=1519.0 l2=5866.0 lg=11230.0 lpp=6885.0 lt=4492.0 sigx1=0 sigx3=-96.0 "
    "sigy1=0 tau1=0 p1=0.833 lkc=11230.0 lks=11230.0 mcs=12 mcf=24 msf=10 extraM1Sd=0 "
    "extraM2Sd=0 extraVSd=-286.0 optimizeZstar=0 stiffContinuous=0";
// Used by the row that checks only the ratio text of the UF2g line, not its value text.
const char* const kUF2gRatio =
    "girderType=6 stiffenerType=5 girderLRow=10 girderTRow=4 girderFbRow=9 "
    "girderBfRow=11 stiffenerLRow=2 stiffenerTRow=5 stiffenerFbRow=1 stiffenerBfRow=0 "
    "gLb.H=1962.0 gLb.B=296.0 gLb.tw=14.5 gLb.tf=21.0 gTb.H=184.0 gTb.B=140.0 "
    "gTb.tw=14.1 gTb.tf=41.2 gLb.a=13.0 gFb.H=145.0 gFb.tw=32.4 gRhs.H=764.0 "
    "gRhs.B=173.0 gRhs.tw=23.2 gUsp.H=983.0 gUsp.B=105.0 gUsp.tw=21.0 gUsp.a=0 "
    "sLb.H=305.0 sLb.B=108.0 sLb.tw=7.0 sLb.tf=15.1 sTb.H=287.0 sTb.B=104.0 sTb.tw=11.3 "
    "sTb.tf=8.5 sIb.H=122.0 sIb.B=84.0 sIb.tw=9.7 sIb.tf=14.1 sFb.H=301.0 sFb.tw=18.5 "
    "sRhs.H=187.0 sRhs.B=148.0 sRhs.tw=6.1 sUsp.H=294.0 sUsp.B=126.0 sUsp.tw=11.6 "
    "sUsp.a=57.0 safetyFormat=1 supportCondition=1 considerShear=0 onlyPoint2=0 "
    "widthMethod=1 ignoreWebClass4=1 fyp=460 fys=355 fypMatIndex=17 fysMatIndex=7 "
    "e=210000 gm=1.1 ufa=0.7 t=32.6 s1=929.0 l1=1211.0 l2=3343.0 lg=11337.0 lpp=30000 "
    "lt=4534.8 sigx1=-82.3 sigx3=0 sigy1=0 tau1=0 p1=-1.793 lkc=11337.0 lks=11337.0 "
    "mcs=10 mcf=12 msf=10 extraM1Sd=-34.0 extraM2Sd=0 extraVSd=290.0 optimizeZstar=0 "
    "stiffContinuous=1";
// UFaw = 41.27499771 as a 32-bit float, 7 digits 41.275.
const char* const kWebArea =
    "girderType=7 stiffenerType=4 girderLRow=9 girderTRow=11 girderFbRow=4 "
    "girderBfRow=24 stiffenerLRow=0 stiffenerTRow=2 stiffenerFbRow=18 stiffenerBfRow=47 "
    "gLb.H=1336.0 gLb.B=257.0 gLb.tw=18.1 gLb.tf=25.2 gTb.H=1582.0 gTb.B=93.0 "
    "gTb.tw=25.2 gTb.tf=46.8 gLb.a=0 gFb.H=622.0 gFb.tw=29.8 gRhs.H=116.0 gRhs.B=479.0 "
    "gRhs.tw=5.9 gUsp.H=1187.0 gUsp.B=274.0 gUsp.tw=21.3 gUsp.a=148.0 sLb.H=272.0 "
    "sLb.B=130.0 sLb.tw=6.1 sLb.tf=17.8 sTb.H=118.0 sTb.B=146.0 sTb.tw=12.2 sTb.tf=12.1 "
    "sIb.H=186.0 sIb.B=99.0 sIb.tw=8.9 sIb.tf=11.2 sFb.H=379.0 sFb.tw=14.0 sRhs.H=179.0 "
    "sRhs.B=77.0 sRhs.tw=7.1 sUsp.H=283.0 sUsp.B=185.0 sUsp.tw=12.0 sUsp.a=65.0 "
    "safetyFormat=1 supportCondition=0 considerShear=1 onlyPoint2=0 widthMethod=1 "
    "ignoreWebClass4=1 fyp=275 fys=355 fypMatIndex=13 fysMatIndex=17 e=210000 gm=1.1 "
    "ufa=0.75 t=29.7 s1=697.0 l1=2934.0 l2=5571.0 lg=8223.0 lpp=30000 lt=8223.0 "
    "sigx1=26.6 sigx3=-129.0 sigy1=0 tau1=57.0 p1=-0.237 lkc=8223.0 lks=8223.0 mcs=12 "
    "mcf=24 msf=10 extraM1Sd=0 extraM2Sd=0 extraVSd=0 optimizeZstar=0";
// L 300x100x10.5x15 girder with the New-file loads: NRd1 = 16249.0488.
const char* const kNewFileLoadsNRd1 =
    "girderType=0 stiffenerType=0 girderLRow=4 girderTRow=0 girderFbRow=0 girderBfRow=16 "
    "stiffenerLRow=0 stiffenerTRow=0 stiffenerFbRow=0 stiffenerBfRow=0 safetyFormat=0 "
    "supportCondition=0 considerShear=0 onlyPoint2=0 widthMethod=0 ignoreWebClass4=0 "
    "fyp=355 fys=355 fypMatIndex=17 fysMatIndex=17 e=210000 gm=1.15 ufa=1.0 t=20 s1=600 "
    "l1=3000 l2=2000 lg=6000 lpp=30000 lt=6000 sigx1=-100 sigx3=-100 sigy1=-30 tau1=10 "
    "p1=0.05 lkc=6000 lks=6000 mcs=12 mcf=24 msf=8 extraM1Sd=0 extraM2Sd=0 extraVSd=0 "
    "optimizeZstar=0 gLb.H=600 gLb.B=200 gLb.tw=12 gLb.tf=20 gLb.a=0 gTb.H=600 gTb.B=200 "
    "gTb.tw=12 gTb.tf=20 gFb.H=600 gFb.tw=12 gRhs.H=600 gRhs.B=200 gRhs.tw=12 gUsp.H=600 "
    "gUsp.B=200 gUsp.a=50 gUsp.tw=12 sLb.H=200 sLb.B=90 sLb.tw=9 sLb.tf=12 sTb.H=200 "
    "sTb.B=90 sTb.tw=9 sTb.tf=12 sFb.H=200 sFb.tw=12 sRhs.H=200 sRhs.B=100 sRhs.tw=8 "
    "sUsp.H=200 sUsp.B=100 sUsp.a=40 sUsp.tw=8 sIb.H=200 sIb.B=90 sIb.tw=9 sIb.tf=12 "
    "stiffContinuous=1";

// Two rows share kGirderSideMoment, so the same beyond-Euler input is checked on both the
// girder-side and plate-side UF2 lines. There, the value text names both forces in place of a
// quotient. Each row's name is streamed into every failure message so a failing row can be found.
const TextCase kCases[] = {
    {"yield line, governing sigma g of point 2", kYieldSigmaG, &ResultLines::yieldGLine,
     &ResultLine::valueText, "5518.7/418.2 = "},
    // NSd far beyond Ne: no usage factor, the line names both as they show.
    {"UF2g value, beyond the Euler load", kGirderSideMoment, &ResultLines::uf2gLine, &ResultLine::valueText,
     "the axial force NSd = 42016.5 kN reaches the Euler load Ne = 555.6 kN"},
    {"UF2p value, beyond the Euler load", kGirderSideMoment, &ResultLines::uf2pLine, &ResultLine::valueText,
     "the axial force NSd = 42016.5 kN reaches the Euler load Ne = 555.6 kN"},
    {"UF1p value, NRd1", kPlateSideNRd1, &ResultLines::uf1pLine, &ResultLine::valueText,
     "0.0/9764.4-2*0.0/10815.3+(32723.5-0.0*0.000)/(3671.2*(1-0.0/70717.8)) = "},
    {"UF2g ratio", kUF2gRatio, &ResultLines::uf2gLine, &ResultLine::ratioText, "65537.05"},
    {"web area ratio, UFaw", kWebArea, &ResultLines::webAreaLine, &ResultLine::ratioText, "41.28"},
    {"UF1p value, NRd1 of the New-file loads", kNewFileLoadsNRd1, &ResultLines::uf1pLine,
     &ResultLine::valueText,
     "1634.8/7359.9-2*1634.8/16249.1+(667.1-1634.8*0.000)/(2855.2*(1-1634.8/12263.4)) = "},
};

// Every case runs a whole RecalculateGirder on a freshly defaulted state. The texts compared are
// therefore the ones the result lines hold after a full calculation, not after a single step.
TEST_F(GirderTest, SinglePrecisionValuesShowTheirOwnDigits) {
  for (const TextCase& tc : kCases) {
    // Resetting to New-file defaults before each row keeps one case's inputs from leaking into the
    // next. It keeps the folders and tables the fixture read in SetUp, so those are not read
    // again.
    NewGirderFileDefaults(s);
    // Set after the reset, because NewGirderFileDefaults runs first for each row and these must
    // hold for every case.
    s.girder.contUserValues = UserValues;
    s.girder.snipedUserValues = UserValues;
    ApplyCase(s.girder, tc.input);
    // A throw stops the whole test at that row, with its name, because the later checks would read
    // lines the failed run did not fill.
    ASSERT_NO_THROW(RecalculateGirder(s)) << tc.name;
    // RecalculateGirder clears calcError at the start, so an empty text here means this row's run
    // reported no error.
    EXPECT_EQ(s.run.calcError, "") << tc.name;
    // The two member pointers are applied in turn: first to s.lines for the ResultLine, then to
    // that line for the string compared with the expected text.
    EXPECT_EQ(s.lines.*(tc.line).*(tc.member), tc.expected) << tc.name;
  }
}

}  // namespace
}  // namespace solvane
