#include "solvane/app/girder_input_fields.h"

#include <QFrame>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "shell/qt/case_fields.h"
#include "shell/qt/held_cell_controls.h"

namespace solvane {
namespace {

using shell::FieldRule;
using shell::kNoLimit;

// ufa is a double: the field's value reaches it as typed, never rounded to
// what the field shows.
constexpr std::array<shell::CaseFieldRow<GirderCase>, 22> kNumericFields{{
    {"igm", shell::kGmField, &GirderCase::gm},
    {"iufa", shell::kUfField, &GirderCase::ufa},
    {"ifyp", shell::kFypField, &GirderCase::fyp},
    {"ifys", shell::kFysField, &GirderCase::fys},
    {"ie", shell::kEField, &GirderCase::e},
    {"ilkc", shell::kLkcField, &GirderCase::lkc},
    {"imcs", shell::kMcsField, &GirderCase::mcs},
    {"imcf", shell::kMcfField, &GirderCase::mcf},
    {"ilks", shell::kLksField, &GirderCase::lks},
    {"imsf", shell::kMsfField, &GirderCase::msf},
    {"il1", {"#00", FieldRule::Range, 50, kNoLimit, " l1 >= 50 ", true}, &GirderCase::l1},
    {"il2", {"#00", FieldRule::Range, 50, kNoLimit, " l2 >= 50 ", true}, &GirderCase::l2},
    {"ilg", shell::kLgField, &GirderCase::lg},
    {"ilpp", shell::Untested("#00"), &GirderCase::lpp},
    {"ilt", shell::kLtField, &GirderCase::lt},
    {"is1", shell::kS1Field, &GirderCase::s1},
    {"it", shell::kTField, &GirderCase::t},
    {"isigx1", shell::Untested("##0.0"), &GirderCase::sigx1},
    {"isigx3", shell::Untested("##0.0"), &GirderCase::sigx3},
    {"isigy1", shell::Untested("##0.0"), &GirderCase::sigy1},
    {"itau1", shell::Untested("##0.0"), &GirderCase::tau1},
    {"ip1", shell::Untested("##0.000"), &GirderCase::p1},
}};

// The column of the batch row (as the result file names it) whose cell the
// case may hold in each field's place, beside the fields the panel's window
// has too (shell::kStiffenedCaseFieldColumns).
constexpr shell::RowCellField kFieldColumns[] = {
    {"il1", "L1"},
    {"il2", "L2"},
    {"ilg", "Lg"},
    {"ilpp", "Lp"},
    {"ilt", "Lt"},
    {"is1", "s"},
    {"it", "t"},
    {"isigx1", "Sigx1"},
    {"isigx3", "Sigx3"},
    {"isigy1", "Sigy"},
    {"itau1", "Tau"},
    {"ip1", "pd"},
};

// The Enter chain; the material lists pass Enter on themselves. A control
// that cannot take the focus is passed by along the same chain.
constexpr std::array<std::pair<const char*, const char*>, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"}, {"igm", "iufa"},     {"iufa", "cbofyp"},   {"cbofyp", "cbofys"},
    {"cbofys", "ie"},    {"ifyp", "ifys"},  {"ifys", "ie"},      {"ie", "il1"},        {"ilkc", "imcs"},
    {"imcs", "imcf"},    {"imcf", "il1"},   {"ilks", "imsf"},    {"imsf", "il1"},      {"il1", "il2"},
    {"il2", "ilg"},      {"ilg", "ilpp"},   {"ilpp", "ilt"},     {"ilt", "is1"},       {"is1", "it"},
    {"it", "isigx1"},    {"isigx1", "isigx3"}, {"isigx3", "isigy1"}, {"isigy1", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},
}};

// The arrow ring of the geometry and stress fields: Down forward, Up back.
constexpr std::array<const char*, 12> kArrowRing{"il1", "il2",    "ilg",    "ilpp",   "ilt",   "is1",
                                                 "it",  "isigx1", "isigx3", "isigy1", "itau1", "ip1"};

}  // namespace

shell::InputFields* InstallGirderInputFields(QWidget* window, GirderState& state, std::function<void()> calculate,
                                             std::function<void()> projectLeft,
                                             std::function<void(const std::exception&)> calculationFailed) {
  shell::InputFieldTable table;
  for (const auto& row : kNumericFields) {
    table.numeric.push_back(shell::CaseField(row, state.girder, [&state] { return state.run.decimalProbe; }));
  }
  const auto continuous = [&state] { return state.girder.supportCondition == Continuous; };
  shell::HoldRowCells(table, shell::kStiffenedCaseFieldColumns, state.girder.heldCells, continuous);
  shell::HoldRowCells(table, kFieldColumns, state.girder.heldCells, continuous);
  table.textFields = {"iproj", "iident"};
  table.storeText = [&state, projectLeft = std::move(projectLeft)](const QString& name, const std::string& text) {
    if (name == QLatin1String("iproj")) {
      state.girder.proj = text;
      if (projectLeft) projectLeft();
    } else {
      state.girder.ident = text;
    }
  };
  for (const auto& [from, to] : kEnterOrder) table.enterChain.emplace_back(QLatin1String(from), QLatin1String(to));
  table.enterTarget = [&state](const QString& from) {
    if (from != QLatin1String("ie")) return QString();
    const GirderCase& c = state.girder;
    if (c.supportCondition == Continuous && c.contUserValues == 1) return QString("ilkc");
    if (c.supportCondition == Sniped && c.snipedUserValues == 1) return QString("ilks");
    return QString("il1");
  };
  // Down goes forward, Up backward, both around the ring; Left and Right edit.
  const size_t n = kArrowRing.size();
  for (size_t i = 0; i < n; ++i) {
    table.arrows.push_back({QLatin1String(kArrowRing[i]), QLatin1String(kArrowRing[(i + 1) % n]),
                            QLatin1String(kArrowRing[(i + n - 1) % n]), QString(), QString()});
  }
  table.decimalProbe = [&state] { return state.run.decimalProbe; };
  table.calculate = [calculate = std::move(calculate)](const QString&) { calculate(); };
  table.calculationFailed = std::move(calculationFailed);
  table.tellsFailure = [&state] { return state.run.lastCalculation.TellsFailure(); };
  return new shell::InputFields(window, std::move(table));
}

}  // namespace solvane
