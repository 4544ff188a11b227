#include "kiravel/app/input_fields.h"

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"

namespace kiravel {
namespace {

// How a numeric field tests its value after showing it.
enum class Rule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
  Span,          // l >= low, and the lateral-torsional buckling length limited to the span
  Shear,         // |tau1| <= TauRd, Ch 7.4
};

using Member = std::variant<float PanelCase::*, double PanelCase::*>;

constexpr double kNoLimit = HUGE_VAL;

struct NumericField {
  const char* name;
  Member value;
  const char* format;
  Rule rule;
  double low, high;
  const char* message;
  // Recalculate after a failed test with the value kept ("always"), or only
  // when the value passes ("in range only").
  bool alwaysRecalculate;
};

constexpr std::array<NumericField, 22> kNumericFields{{
    {"ie", &PanelCase::e, "0.00E+0", Rule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ", true},
    {"ifyp", &PanelCase::fyp, "#00", Rule::Range, 50, 2000, " 50 <= fyp <= 2000 ", true},
    {"ifys", &PanelCase::fys, "#00", Rule::Range, 50, 2000, " 50 <= fys <= 2000 ", true},
    {"igm", &PanelCase::gm, "#0.00", Rule::Range, 0.5, 2.5, " 0.5 < gm < 2.5 ", false},
    {"iufa", &PanelCase::ufa, "#0.00", Rule::Range, 0.5, 1.5, " 0.5 < UF < 1.5 ", false},
    {"il", &PanelCase::l, "#00", Rule::Span, 50, kNoLimit, " l >= 50 ", true},
    {"ilg", &PanelCase::lg, "#00", Rule::Range, 50, kNoLimit, " Lg >= 50 ", true},
    // t >= 0.1 compares the stored 32-bit value with the 64-bit 0.1: a typed 0.1 passes.
    {"it", &PanelCase::t, "#0.0", Rule::Range, 0.1, kNoLimit, " 0.1 <= t ", true},
    {"is1", &PanelCase::s1, "#00", Rule::Range, 10, kNoLimit, " 10 <= s1  ", true},
    {"is2", &PanelCase::s2, "#00", Rule::Range, 10, kNoLimit, " 10 <= s2 ", true},
    {"ilt", &PanelCase::lt, "#00", Rule::Range, 50, kNoLimit, " 50 <= lt ", true},
    {"isigx1", &PanelCase::sigx1, "##0.0", Rule::None, 0, 0, "", true},
    {"isigx2", &PanelCase::sigx2, "##0.0", Rule::None, 0, 0, "", true},
    {"isigy1", &PanelCase::sigy1, "##0.0", Rule::None, 0, 0, "", true},
    {"isigy3", &PanelCase::sigy3, "##0.0", Rule::None, 0, 0, "", true},
    {"itau1", &PanelCase::tau1, "##0.0", Rule::Shear, 0, 0, "", true},
    {"ip1", &PanelCase::p1, "##0.000", Rule::None, 0, 0, "", true},
    {"ilkc", &PanelCase::lkc, "#0", Rule::Range, 50, kNoLimit, " 50 <= lkc ", false},
    {"imcs", &PanelCase::mcs, "#0.0", Rule::Range, 3, 40, " 3 <= moment factor <= 40 ", false},
    {"imcf", &PanelCase::mcf, "#0.0", Rule::Range, 3, 40, " 3 < moment factor < 40 ", false},
    {"ilks", &PanelCase::lks, "#0", Rule::Range, 50, kNoLimit, " 50 <= lks ", false},
    {"imsf", &PanelCase::msf, "#0.0", Rule::Range, 3, 40, " 3 < moment factor < 40 ", false},
}};

constexpr std::array<const char*, 2> kTextFields{"iproj", "iident"};

// Enter order; the material lists pass Enter on themselves, they stand here so
// that a field that cannot take the focus is passed by along the same order.
struct Step {
  const char* from;
  const char* to;
};
constexpr std::array<Step, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"},   {"igm", "iufa"},      {"iufa", "cbofyp"},
    {"cbofyp", "cbofys"}, {"cbofys", "ie"},   {"ifyp", "ifys"},     {"ifys", "ie"},
    {"ilkc", "imcs"},     {"imcs", "imcf"},   {"imcf", "il"},       {"ilks", "imsf"},
    {"imsf", "il"},       {"il", "ilg"},      {"ilg", "it"},        {"it", "is1"},
    {"is1", "is2"},       {"is2", "ilt"},     {"ilt", "isigx1"},    {"isigx1", "isigx2"},
    {"isigx2", "isigy1"}, {"isigy1", "isigy3"}, {"isigy3", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},     {"ie", "il"},  // ie's own target depends on the stiffener, see MoveToNextField
}};

// The ring of the geometry column and the stress grid; nullptr: the key is not handled.
struct ArrowTargets {
  const char* field;
  const char* down;
  const char* up;
  const char* left;
  const char* right;
};
constexpr std::array<ArrowTargets, 12> kArrowGrid{{
    {"il", "ilg", "ip1", nullptr, nullptr},
    {"ilg", "it", "il", nullptr, nullptr},
    {"it", "is1", "ilg", nullptr, nullptr},
    {"is1", "is2", "it", nullptr, nullptr},
    {"is2", "ilt", "is1", nullptr, nullptr},
    {"ilt", "isigx1", "is2", nullptr, nullptr},
    {"isigx1", "isigy1", "ilt", "ilt", "isigx2"},
    {"isigx2", "isigy3", "itau1", "isigx1", "isigy1"},
    {"isigy1", "itau1", "isigx1", "isigx2", "isigy3"},
    {"isigy3", "ip1", "isigx2", "isigy1", "itau1"},
    {"itau1", "isigx2", "isigy1", "isigy3", "ip1"},
    {"ip1", "il", "isigy3", "itau1", "il"},
}};

void Store(PanelCase& c, const Member& member, float value) {
  std::visit([&](auto m) { c.*m = value; }, member);
}

double Value(const PanelCase& c, const Member& member) {
  return std::visit([&](auto m) { return static_cast<double>(c.*m); }, member);
}

// The stored value in the field's format; a 32-bit value is shown from its own digits.
std::string Shown(const PanelCase& c, const Member& member, const char* format) {
  return std::visit([&](auto m) { return platform::FormatNumber(c.*m, format); }, member);
}

// Design shear resistance TauRd = fyp / sqrt(3) / gm, Ch 7.4.
double ShearResistance(float fyp, float gm) {
  return platform::CheckedDiv(platform::CheckedDiv(fyp, std::sqrt(3.0)), gm);
}

}  // namespace

shell::InputFields* InstallPanelInputFields(QWidget* window, PanelState& state,
                                            std::function<void(const std::exception&)> calculationFailed) {
  shell::InputFieldTable table;
  for (const NumericField& f : kNumericFields) {
    shell::NumericField field;
    field.name = QLatin1String(f.name);
    const Member member = f.value;
    const char* format = f.format;
    const std::string_view name = f.name;
    field.store = [&state, member, name](float value) {
      PanelCase& c = state.panel;
      Store(c, member, value);
      if (name == "is1" || name == "is2") c.s1s2 = c.s1 + c.s2;
    };
    field.shown = [&state, member, format] { return Shown(state.panel, member, format); };
    field.keepWarned = f.alwaysRecalculate;
    field.whiteBeforeTest = f.rule == Rule::Shear;
    const Rule rule = f.rule;
    const double low = f.low, high = f.high;
    const std::string message = f.message;
    if (rule != Rule::None) {
      field.test = [&state, window, member, rule, low, high, message](const std::string& shownText)
          -> std::optional<std::string> {
        PanelCase& c = state.panel;
        const double v = Value(c, member);
        bool accepted = true;
        std::string warning = message;
        switch (rule) {
          case Rule::None:
            break;
          case Rule::Range:
            accepted = v >= low && v <= high;
            break;
          case Rule::ShownAtLeast: {
            std::string shown = shownText;
            accepted = shell::ParseNumber(shown, state.run.decimalProbe) >= low;
            break;
          }
          case Rule::Span:
            accepted = v >= low;
            if (accepted) {
              // The lateral-torsional buckling length is only ever lowered to the span here.
              if (c.lt > c.l) c.lt = static_cast<float>(c.l);
              if (auto* ilt = window->findChild<QLineEdit*>("ilt")) {
                ilt->setText(platform::FromCp1252(platform::FormatNumber(c.lt, "#00")));
              }
            }
            break;
          case Rule::Shear: {
            const double tauRd = ShearResistance(c.fyp, c.gm);
            accepted = !(platform::ToSingle(tauRd) < std::fabs(c.tau1));
            warning = " Tau < TauRd =" + platform::FormatNumber(tauRd, "0") + " MPa, ref ch 7.4 in DNV-RP-C201 ";
            break;
          }
        }
        if (accepted) return std::nullopt;
        return warning;
      };
    }
    table.numeric.push_back(std::move(field));
  }
  for (const char* name : kTextFields) table.textFields.push_back(QLatin1String(name));
  table.storeText = [&state](const QString& name, const std::string& text) {
    (name == QLatin1String("iproj") ? state.panel.proj : state.panel.ident) = text;
  };
  for (const Step& s : kEnterOrder) table.enterChain.emplace_back(QLatin1String(s.from), QLatin1String(s.to));
  table.enterTarget = [&state](const QString& from) {
    if (from != QLatin1String("ie")) return QString();
    const PanelCase& c = state.panel;
    if (c.supportCondition == Continuous && c.contUserValues == 1) return QString("ilkc");
    if (c.supportCondition == Sniped && c.snipedUserValues == 1) return QString("ilks");
    return QString("il");
  };
  for (const ArrowTargets& a : kArrowGrid) {
    const auto name = [](const char* n) { return n == nullptr ? QString() : QString::fromLatin1(n); };
    table.arrows.push_back({name(a.field), name(a.down), name(a.up), name(a.left), name(a.right)});
  }
  table.decimalProbe = [&state] { return state.run.decimalProbe; };
  table.calculate = [&state](const QString&) { RecalculatePanel(state); };
  table.calculationFailed = std::move(calculationFailed);
  return new shell::InputFields(window, std::move(table));
}

}  // namespace kiravel
