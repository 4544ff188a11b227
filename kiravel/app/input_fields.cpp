#include "kiravel/app/input_fields.h"

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/run_error.h"
#include "shell/number_parsing.h"
#include "shell/qt/case_fields.h"
#include "shell/qt/held_cell_controls.h"

namespace kiravel {
namespace {

using shell::FieldRule;
using shell::kNoLimit;

// il: an accepted span also limits the lateral-torsional buckling length
// (SpanTest); itau1: |tau1| <= TauRd, Ch 7.4 (ShearTest).
constexpr std::array<shell::CaseFieldRow<PanelCase>, 22> kNumericFields{{
    {"ie", shell::kEField, &PanelCase::e},
    {"ifyp", shell::kFypField, &PanelCase::fyp},
    {"ifys", shell::kFysField, &PanelCase::fys},
    {"igm", shell::kGmField, &PanelCase::gm},
    {"iufa", shell::kUfField, &PanelCase::ufa},
    {"il", {"#00", FieldRule::Range, 50, kNoLimit, " l >= 50 ", true}, &PanelCase::l},
    {"ilg", shell::kLgField, &PanelCase::lg},
    {"it", shell::kTField, &PanelCase::t},
    {"is1", shell::kS1Field, &PanelCase::s1},
    {"is2", {"#00", FieldRule::Range, 10, kNoLimit, " 10 <= s2 ", true}, &PanelCase::s2},
    {"ilt", shell::kLtField, &PanelCase::lt},
    {"isigx1", shell::Untested("##0.0"), &PanelCase::sigx1},
    {"isigx2", shell::Untested("##0.0"), &PanelCase::sigx2},
    {"isigy1", shell::Untested("##0.0"), &PanelCase::sigy1},
    {"isigy3", shell::Untested("##0.0"), &PanelCase::sigy3},
    {"itau1", shell::Untested("##0.0"), &PanelCase::tau1},
    {"ip1", shell::Untested("##0.000"), &PanelCase::p1},
    {"ilkc", shell::kLkcField, &PanelCase::lkc},
    {"imcs", shell::kMcsField, &PanelCase::mcs},
    {"imcf", shell::kMcfField, &PanelCase::mcf},
    {"ilks", shell::kLksField, &PanelCase::lks},
    {"imsf", shell::kMsfField, &PanelCase::msf},
}};

// The column of the batch row (as the result file names it) whose cell the
// case may hold in each field's place, beside the fields the girder's window
// has too (shell::kStiffenedCaseFieldColumns).
constexpr shell::RowCellField kFieldColumns[] = {
    {"il", "L"},
    {"ilg", "Lg"},
    {"it", "t"},
    {"is1", "s1"},
    {"is2", "s2"},
    {"ilt", "Lt"},
    {"isigx1", "SigxA"},
    {"isigx2", "SigxB"},
    {"isigy1", "SigyA"},
    {"isigy3", "SigyC"},
    {"itau1", "Tau"},
    {"ip1", "pd"},
};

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

// Design shear resistance TauRd = fyp / sqrt(3) / gm, Ch 7.4.
double ShearResistance(float fyp, float gm) {
  return platform::CheckedDiv(platform::CheckedDiv(fyp, std::sqrt(3.0)), gm);
}

using FieldTest = std::function<std::optional<std::string>(const std::string& shownText)>;

// The span's range test; an accepted span lowers the lateral-torsional
// buckling length to it where it is longer (never raises it) and shows it.
FieldTest SpanTest(QWidget* window, PanelCase& c, FieldTest range) {
  return [window, &c, range = std::move(range)](const std::string& shownText) {
    std::optional<std::string> warning = range(shownText);
    if (!warning) {
      if (c.lt > c.l) c.lt = static_cast<float>(c.l);
      if (auto* ilt = window->findChild<QLineEdit*>("ilt")) {
        ilt->setText(platform::FromCp1252(platform::FormatNumber(c.lt, "#00")));
      }
    }
    return warning;
  };
}

// |tau1| <= TauRd, Ch 7.4; the warning names TauRd.
FieldTest ShearTest(PanelCase& c) {
  return [&c](const std::string&) -> std::optional<std::string> {
    const double tauRd = ShearResistance(c.fyp, c.gm);
    if (!(platform::ToSingle(tauRd) < std::fabs(c.tau1))) return std::nullopt;
    return " Tau < TauRd =" + platform::FormatNumber(tauRd, "0") + " MPa, ref ch 7.4 in DNV-RP-C201 ";
  };
}

}  // namespace

shell::InputFields* InstallPanelInputFields(QWidget* window, PanelState& state,
                                            std::function<void(const std::exception&)> calculationFailed) {
  shell::InputFieldTable table;
  for (const auto& row : kNumericFields) {
    shell::NumericField field = shell::CaseField(row, state.panel, [&state] { return state.run.decimalProbe; });
    const std::string_view name = row.name;
    if (name == "is1" || name == "is2") {
      field.store = [&state, store = std::move(field.store)](float value) {
        store(value);
        state.panel.s1s2 = state.panel.s1 + state.panel.s2;
      };
    } else if (name == "il") {
      field.test = SpanTest(window, state.panel, std::move(field.test));
    } else if (name == "itau1") {
      field.whiteBeforeTest = true;
      field.test = ShearTest(state.panel);
    }
    table.numeric.push_back(std::move(field));
  }
  const auto continuous = [&state] { return state.panel.supportCondition == Continuous; };
  shell::HoldRowCells(table, shell::kStiffenedCaseFieldColumns, state.panel.heldCells, continuous);
  shell::HoldRowCells(table, kFieldColumns, state.panel.heldCells, continuous);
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
  table.tellsFailure = [&state] { return state.run.lastCalculation.TellsFailure(); };
  return new shell::InputFields(window, std::move(table));
}

}  // namespace kiravel
