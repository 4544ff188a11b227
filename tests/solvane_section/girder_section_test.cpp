// The girder with its effective plate flange: the three plate widths, the
// plastic axis, the class-4 reductions, the shear of the web, the outline and
// the dialogs' property labels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "solvane/section/girder_section.h"
#include "solvane/section/property_labels.h"
#include "solvane_section/section_test_support.h"

namespace solvane {
namespace {

using testing::Dims;
using testing::ExpectPrinted;
using testing::MakeGirder;
using testing::NewFileSource;

// The New-file girder of the worked example: T 600x200x12x20 on t = 20,
// fyp = fys = 355, gm = 1.15, leYield 2000, LeBending 1800, Le 1500,
// continuous, p1 0.05, lmean 2500, Lg 6000.
GirderSectionInput NewFileInput() {
  GirderSectionInput in;
  in.girderType = section::TBuiltUp;
  in.t = 20;
  in.fyp = 355;
  in.fys = 355;
  in.gm = 1.15f;
  // The p1 of 0.05 gives the Vsd of 375 checked below.
  in.p1 = 0.05;
  in.lg = 6000;
  // supportCondition 0 is the continuous case; SnipedGirder sets 1.
  in.supportCondition = 0;
  in.leYield = 2000;
  in.LeBending = 1800;
  in.Le = 1500;
  in.lmean = 2500;
  return in;
}

// Bundles every output ComputeGirderSection fills. g must already hold a profile, set with
// MakeGirder or SetGirderProfile, before Compute. A Section reused over several Compute calls
// keeps whatever fields a call does not overwrite, which SnipedGirder relies on.
struct Section {
  GirderProfile g;
  EffectiveSection es;
  YieldSection ys;
  SectionClasses classes;
  WebShear shear;
  GirderOutline outline;

  void Compute(const GirderSectionInput& in) {
    ComputeGirderSection(in, g, es, ys, classes, shear, outline);
  }
};

class GirderSectionTest : public ::testing::Test {
 protected:
  // The expected values are printed text, so the decimal separator is fixed at '.'.
  void SetUp() override { platform::SetDecimalSeparator('.'); }
};

TEST_F(GirderSectionTest, NewFileGirder) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp);
  s.Compute(NewFileInput());

  // AeYield adds leYield * t to A, 10960 + 2000 * 20 = 50960. Atot below adds Le * t, 10960 + 1500
  // * 20 = 40960.
  EXPECT_EQ(s.ys.AeYield, 50960);
  ExpectPrinted(s.ys.IyYield, "1.86772E+9");
  ExpectPrinted(s.ys.WypField, "2.12075E+7");
  ExpectPrinted(s.ys.WygField, "3.57849E+6");
  EXPECT_EQ(s.ys.WypYield, s.ys.WypField);
  EXPECT_EQ(s.ys.WygYield, s.ys.WygField);
  ExpectPrinted(s.es.Wep2, "1.91892E+7");
  ExpectPrinted(s.es.Weg2, "3.56497E+6");
  EXPECT_EQ(s.es.Wep1, s.es.Wep2);
  EXPECT_EQ(s.es.Weg1, s.es.Weg2);
  EXPECT_EQ(s.es.Atot, 40960);
  // zp + zt = 610, the height 600 + 20 less half the plate, so both are measured from the plate's
  // mid-plane. zpInt and ztInt are their truncations, 109 and 500.
  ExpectPrinted(s.es.zp, "109.570");
  ExpectPrinted(s.es.zt, "500.430");
  ExpectPrinted(s.es.Ie, "1.77089E+9");
  EXPECT_EQ(s.shear.zstar, 0);
  EXPECT_EQ(s.shear.zpInt, 109);
  EXPECT_EQ(s.shear.ztInt, 500);
  ExpectPrinted(s.es.zpl, "13.653");
  EXPECT_EQ(s.classes.webClass2, 1);
  EXPECT_EQ(s.classes.webClass1, 3);
  EXPECT_EQ(s.classes.webClassN, 4);
  EXPECT_EQ(s.classes.flangeClass, 1);
  ExpectPrinted(s.es.Ae, "39254.9");  // ρ = 0.75502
  EXPECT_EQ(s.es.AeShear, static_cast<float>(s.es.Ae));
  ExpectPrinted(s.shear.Vsd, "375");
  ExpectPrinted(s.shear.Vrd, "1240.45");
  // UFlv is Vsd/Vrd, 375/1240.45 = 0.30231.
  ExpectPrinted(s.shear.UFlv, "0.30231");
  EXPECT_EQ(s.shear.webReduction, 0);  // no shear reduction applies
}

// T 1200x300x10x25 on t = 15 with p1 0.2 and the shear reduction asked for.
GirderSectionInput SlenderInput() {
  GirderSectionInput in = NewFileInput();
  in.t = 15;
  in.p1 = 0.2;
  in.considerShear = 1;
  return in;
}

ProfileSource SlenderSource() {
  ProfileSource source = NewFileSource();
  source.tbDims = Dims(1200, 300, 10, 25);
  return source;
}

TEST_F(GirderSectionTest, SlenderWeb) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp, SlenderSource());
  // A = 1175 * 10 + 300 * 25 = 11750 + 7500 = 19250.
  EXPECT_EQ(s.g.A, 19250);
  ExpectPrinted(s.g.centroid, "821.266");
  ExpectPrinted(s.g.Iy, "3.00030E+9");
  s.Compute(SlenderInput());

  ExpectPrinted(s.es.zp, "382.126");
  ExpectPrinted(s.es.Ie, "1.01263E+10");
  EXPECT_EQ(s.classes.webClass1, 4);
  EXPECT_EQ(s.classes.webClassN, 4);
  EXPECT_EQ(s.classes.webClass2, 1);
  ExpectPrinted(s.es.Ae, "34221.5");
  ExpectPrinted(s.shear.Vsd, "1500");
  ExpectPrinted(s.shear.Vrd, "2094.15");
  ExpectPrinted(s.shear.UFlv, "0.71628");
  // webReduction is a percentage of the web area: AeShear = Ae - 0.18711 * 10 * 1175 = 34221.5 -
  // 2198.6 = 32022.9.
  ExpectPrinted(s.shear.webReduction, "18.711");
  ExpectPrinted(s.es.Wep1, "2.83214E+7");
  ExpectPrinted(s.es.Weg1, "1.12276E+7");
  ExpectPrinted(s.ys.WypYield, "3.36963E+7");
  ExpectPrinted(s.es.AeShear, "32022.9");
  ExpectPrinted(s.es.Wep2, "3.10761E+7");
  ExpectPrinted(s.es.Weg2, "1.24277E+7");
}

TEST_F(GirderSectionTest, SlenderWebReducedSectionOfPoint1) {
  const GirderProfile g = MakeGirder(section::TBuiltUp, SlenderSource());
  const double t = 15;
  const double zp = 382.126;
  const double eps = std::sqrt(235.0 / 355.0);
  // bc is the compressed web depth, 1175 - (382.126 - 7.5) = 800.374. psi is -374.626/800.374 =
  // -0.46806.
  const double bc = g.hw - (zp - t / 2);
  const double psi = -(zp - t / 2) / bc;
  ExpectPrinted(psi, "-0.46806");
  const ReducedWebSection r =
      ComputeReducedWebSection(g, g.B, g.tf, t, 1800, g.A + 1500 * t, eps, bc, psi, true);
  ExpectPrinted(r.ksigma, "12.8968");
  ExpectPrinted(r.lambdaP, "1.41599");
  ExpectPrinted(r.rho, "0.63677");
  ExpectPrinted(r.z, "348.359");
  ExpectPrinted(r.Ired, "1.00160E+10");
}

TEST_F(GirderSectionTest, SlenderWebWithoutClass4Reduction) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp, SlenderSource());
  GirderSectionInput in = SlenderInput();
  in.ignoreWebClass4 = 1;
  s.Compute(in);
  // With ignoreWebClass4 set, Ae is that full 41750.
  EXPECT_EQ(s.es.Ae, 41750);
  ExpectPrinted(s.es.Wep1, "3.06455E+7");
  ExpectPrinted(s.es.Weg1, "1.19971E+7");
}

// A sniped girder starts z* at the neutral axis, keeps the scan range of the
// last continuous run and never gets the shear reduction.
TEST_F(GirderSectionTest, SnipedGirder) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp, SlenderSource());
  // Non-zero values set beforehand show that the sniped case leaves zpInt and ztInt alone.
  s.shear.zpInt = 7;
  s.shear.ztInt = 8;
  GirderSectionInput in = SlenderInput();
  in.supportCondition = 1;
  s.Compute(in);
  // zstar is zp divided by 1000, 382.126 to 0.382126.
  ExpectPrinted(s.shear.zstar, "0.382126");
  EXPECT_EQ(s.shear.zpInt, 7);
  EXPECT_EQ(s.shear.ztInt, 8);
  EXPECT_EQ(s.shear.webReduction, 0);
  EXPECT_EQ(s.ys.WypYield, s.ys.WypField);
}

// UFlv exactly 0.5 reduces nothing; above 1 the whole web term goes.
TEST_F(GirderSectionTest, ShearReductionLimits) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp);
  GirderSectionInput in = NewFileInput();
  in.considerShear = 1;
  in.p1 = 0;
  s.Compute(in);
  // The first Compute, with p1 0, yields Vrd. Half of Vrd as the only shear then gives UFlv of
  // exactly 0.5, which is why float equality is asserted.
  in.extraVSd = s.shear.Vrd / 2;  // UFlv exactly 0.5
  s.Compute(in);
  ASSERT_EQ(s.shear.UFlv, 0.5f);
  EXPECT_EQ(s.shear.webReduction, 0);

  // 2000 is well above this girder's Vrd of 1240.45, so UFlv exceeds 1.
  in.extraVSd = 2000;
  s.Compute(in);
  EXPECT_GT(s.shear.UFlv, 1);
  EXPECT_EQ(s.shear.webReduction, 100);
  // At 100 percent the whole web term goes: the area loses 12 * 580, and Wep1 loses 12 * 580^2/6
  // against Wep2.
  EXPECT_FLOAT_EQ(s.es.AeShear, static_cast<float>(s.es.Ae - 12 * 580));
  EXPECT_NEAR(s.es.Wep1, s.es.Wep2 - 12.0 * 580 * 580 / 6, 1e-6);
}

// A plate strong enough to carry half the converted area holds the plastic
// axis for every type.
TEST_F(GirderSectionTest, PlasticAxisInThePlate) {
  // Walks every type code from LTable to Trapez, which assumes the codes run contiguously.
  for (int16_t type = section::LTable; type <= section::Trapez; ++type) {
    Section s;
    s.g = MakeGirder(type);
    s.Compute([&] {
      GirderSectionInput in = NewFileInput();
      in.girderType = type;
      return in;
    }());
    // 20 is the plate thickness t, so zpl < 20 puts the axis inside the plate.
    EXPECT_LT(s.es.zpl, 20) << "type " << type;
  }
}

TEST_F(GirderSectionTest, PlasticAxisInTheWebByType) {
  GirderSectionInput in = NewFileInput();
  // A 100-wide plate at fyp 235 is too weak to hold half the area, so the axis drops into the web.
  in.Le = 100;
  in.fyp = 235;
  // half = (A + bp t)/2 with bp = 100 * 235/355.
  const double bp = static_cast<float>(235.0 / 355.0) * 100.0;
  {
    Section s;
    s.g = MakeGirder(section::TBuiltUp);
    s.Compute(in);
    // The axis sits the remaining area, divided by tw, into the web. For example, bp * 20 =
    // 1323.94, so half = 6141.97, and (6141.97 - 1323.94)/12 + 20 = 421.50.
    EXPECT_NEAR(s.es.zpl, ((10960 + bp * 20) / 2 - bp * 20) / 12 + 20, 1e-9);
  }
  {
    Section s;
    s.g = MakeGirder(section::Rhs);
    in.girderType = section::Rhs;
    s.Compute(in);
    const double half = (18624 + bp * 20) / 2;
    // The RHS also passes its inner flange of 200 * 12 and then climbs both webs, 24 wide in all,
    // above t + tf.
    EXPECT_NEAR(s.es.zpl, (half - bp * 20 - 200 * 12) / 24 + 20 + 12, 1e-9);
  }
  {
    Section s;
    s.g = MakeGirder(section::Trapez);
    in.girderType = section::Trapez;
    s.Compute(in);
    const double half = (s.g.A + bp * 20) / 2;
    EXPECT_NEAR(s.es.zpl, (half - bp * 20) / 24 + 20, 1e-9);
  }
}

// The class-4 reduced section of a flat bar has no flange: B and tf of an
// earlier T must not enter it.
TEST_F(GirderSectionTest, FlatBarReducedSectionHasNoFlange) {
  ProfileSource source = SlenderSource();
  // A 1200 x 10 flat bar is deep enough to fall in web class 4.
  source.fbDims = Dims(1200, 0, 10, 0);
  Section leaked;
  // leaked.g keeps the T's B 300 and tf 25 after SetGirderProfile switches it to a flat bar.
  // clean.g has both zeroed by hand.
  leaked.g = MakeGirder(section::TBuiltUp, source);  // leaves B 300, tf 25
  SetGirderProfile(leaked.g, section::FlatbarBuiltUp, testing::ShippedTables(), source);
  Section clean;
  clean.g = MakeGirder(section::FlatbarBuiltUp, source);
  clean.g.B = 0;
  clean.g.tf = 0;
  GirderSectionInput in = SlenderInput();
  in.girderType = section::FlatbarBuiltUp;
  in.considerShear = 0;
  leaked.Compute(in);
  clean.Compute(in);
  // Without class 4 the reduced-section path would not run and the comparison would prove nothing.
  ASSERT_EQ(leaked.classes.webClass1, 4);
  EXPECT_EQ(leaked.es.Wep1, clean.es.Wep1);
  EXPECT_EQ(leaked.es.Weg1, clean.es.Weg1);
  EXPECT_EQ(leaked.es.Wep2, clean.es.Wep2);
}

// zp exactly at the web foot makes a divisor of the classification zero:
// the run-time error, never NaN.
TEST_F(GirderSectionTest, NeutralAxisAtTheWebFootIsARunError) {
  const GirderProfile g = MakeGirder(section::TBuiltUp);
  SectionClasses classes;
  const double eps = std::sqrt(235.0 / 355.0);
  // zp = 10 is t/2, so zp - t/2 is 0. At 10 + hw, bc = hw - (zp - t/2) is 0 instead.
  EXPECT_THROW(ClassifyGirderSection(section::TBuiltUp, g, 20, 10, 13, eps, classes),
               platform::RunError);
  EXPECT_THROW(ClassifyGirderSection(section::TBuiltUp, g, 20, 10 + g.hw, 13, eps, classes),
               platform::RunError);
}

// A deep section's scan bounds leave the 16-bit range: an overflow, never a
// wrapped bound.
TEST_F(GirderSectionTest, DeepSectionScanBoundOverflows) {
  ProfileSource source = NewFileSource();
  // An 80000 mm bar drives the scan bounds past the 16-bit maximum of 32767.
  source.fbDims = Dims(80000, 0, 12, 0);
  Section s;
  s.g = MakeGirder(section::FlatbarBuiltUp, source);
  GirderSectionInput in = NewFileInput();
  in.girderType = section::FlatbarBuiltUp;
  try {
    s.Compute(in);
    ADD_FAILURE() << "no overflow";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::Overflow);
  }
}

TEST_F(GirderSectionTest, ZeroWebAreaIsARunError) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp);
  // Aw is zeroed after MakeGirder, so only the section calculation sees the zero.
  s.g.Aw = 0;
  EXPECT_THROW(s.Compute(NewFileInput()), platform::RunError);
}

TEST_F(GirderSectionTest, NewFileOutline) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp);
  s.Compute(NewFileInput());
  const GirderOutline& o = s.outline;
  EXPECT_EQ(o.figRectCount, 3);
  EXPECT_EQ(o.figPointCount, 0);
  // figHeight is H + t = 620 and figWidth is Le = 1500. figCy is zp + t/2 = 109.57 + 10 = 119.57.
  EXPECT_EQ(o.figHeight, 620);
  EXPECT_EQ(o.figWidth, 1500);
  ExpectPrinted(o.figCy, "119.570");
  EXPECT_EQ(o.figCx, 750);
  // These are the corners of three rectangles centred on x = 750: the plate (0,0)-(1500,20), the
  // web 750 ± 6, and the flange 750 ± 100. figOutline is read from index 1.
  const std::vector<section::FigurePoint> expected{{0, 0},    {1500, 20}, {744, 20},
                                                   {756, 600}, {650, 600}, {850, 620}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(o.figOutline[i + 1].x, expected[i].x) << "point " << i + 1;
    EXPECT_EQ(o.figOutline[i + 1].y, expected[i].y) << "point " << i + 1;
  }
}

// After an L from the table the T carries no polygon points; the L gets its
// fillet radius 2 tw and a later bulb flat its table radius again.
TEST_F(GirderSectionTest, OutlineAfterAnAngle) {
  Section s;
  s.g = MakeGirder(section::LTable);
  GirderSectionInput in = NewFileInput();
  in.girderType = section::LTable;
  s.Compute(in);
  EXPECT_EQ(s.outline.figPointCount, 9);
  EXPECT_EQ(s.g.r, 2 * s.g.tw);
  // The L's centre is shifted off the plate's centre by 0.3 B.
  EXPECT_NEAR(s.outline.figCx, 750 + 0.3 * s.g.B, 1e-9);

  SetGirderProfile(s.g, section::TBuiltUp, testing::ShippedTables(), NewFileSource());
  in.girderType = section::TBuiltUp;
  s.Compute(in);
  EXPECT_EQ(s.outline.figPointCount, 0);
  EXPECT_EQ(s.outline.figRectCount, 3);

  SetGirderProfile(s.g, section::BulbFlat, testing::ShippedTables(), NewFileSource());
  // The radius is set again from the table row, not carried over from the L.
  EXPECT_EQ(s.g.r, 8);
}

TEST_F(GirderSectionTest, PropertyLabelsOfTheNewFileGirder) {
  Section s;
  s.g = MakeGirder(section::TBuiltUp);
  s.Compute(NewFileInput());
  // The last argument is t = 20.
  const auto labels = GirderPropertyLabels(section::TBuiltUp, GirderPropertyRows(section::TBuiltUp),
                                           s.g, s.es, s.classes, 20);
  ASSERT_EQ(labels.size(), 16u);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"sta", "10960 mm2"},          {"stg", "86.0 kg/m"},
      {"stiy", "4.239E+8 mm4"},      {"stiz", "1.333E+7 mm4"},
      {"ae", "3.925E+4 mm2"},        {"zp", "109.6 mm (el)"},
      {"ez", "3.7 mm (pl)"},         {"iy", "1.771E+9 mm4"},
      {"wep1", "1.919E+7 mm3"},      {"wep2", "1.919E+7 mm3"},
      {"weg1", "3.565E+6 mm3"},      {"weg2", "3.565E+6 mm3"},
      {"webclass1", "Webclass: 3"},  {"webclass2", "Webclass: 1"},
      {"webclassn", "Webclass: 4"},  {"flangeclass1", "Flangeclass: 1"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(labels[i].control, expected[i].first);
    EXPECT_EQ(labels[i].text, expected[i].second) << expected[i].first;
  }
}

TEST_F(GirderSectionTest, PropertyRowsByDialog) {
  // Labels from a default Section are enough here, since only the control names are joined.
  auto controls = [](int16_t type) {
    Section s;
    std::string joined;
    for (const PropertyLabel& l :
         GirderPropertyLabels(type, GirderPropertyRows(type), s.g, s.es, s.classes, 20)) {
      joined += std::string(l.control) + " ";
    }
    return joined;
  };
  EXPECT_EQ(controls(section::BulbFlat),
            "sttf sta stg stiy stiz ae zp ez iy wep2 weg2 webclass1 webclass2 webclassn ");
  EXPECT_EQ(controls(section::FlatbarTable),
            "sta stg stiy ae zp ez iy wep2 weg2 webclass1 webclass2 webclassn ");
  EXPECT_EQ(controls(section::Rhs),
            "sta stg stiy ae zp ez iy wep2 weg2 webclass1 webclass2 webclassn flangeclass1 ");
  EXPECT_EQ(controls(section::LTable).size(), controls(section::TBuiltUp).size());
}

TEST_F(GirderSectionTest, PropertyLabelFormats) {
  Section s;
  s.g.A = 0.4;
  s.es.Wep2 = 1234567;
  // The mask selects two rows, which come out as the area and Wep2. They show the formats: the
  // area rounded to an integer, 0.4 to 0, and Wep2 with four significant digits.
  const auto labels = GirderPropertyLabels(section::Rhs, PropertyRow(1) | PropertyRow(10), s.g,
                                           s.es, s.classes, 20);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "0 mm2");
  EXPECT_EQ(labels[1].text, "1.235E+6 mm3");
}

}  // namespace
}  // namespace solvane
