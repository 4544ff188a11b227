// The batch help page of each program names, in double quotes as the file
// holds them, every text that its result file can hold besides numbers: the
// texts the writers write, every cause of a failed calculation, and every
// column that the range check of its rows can name (found by running the
// check on rows where every column it tests is out of range).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kiravel/app/batch_database.h"
#include "platform/run_error.h"
#include "shell/batch_lines.h"
#include "shell/batch_run.h"
#include "solvane/app/girder_batch.h"
#include "ulmeno/engine/plate_database.h"

namespace {

using platform::ErrorCode;

// What a reader of the page sees: the text without its tags, the entities
// written out, every run of white space one blank.
std::string PageText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream html;
  html << file.rdbuf();
  std::string text = std::regex_replace(html.str(), std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("\\s+"), " ");
  for (const auto& [entity, character] : {std::pair{"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    text = std::regex_replace(text, std::regex(entity), character);
  }
  return text;
}

// A batch file of the given lines and an End row.
std::string BatchFile(const QTemporaryDir& dir, const char* name, const std::vector<std::string>& rows) {
  const std::string path = dir.filePath(name).toStdString();
  std::ofstream file(path, std::ios::binary);
  for (const std::string& row : rows) file << row << "\r\n";
  file << "End\r\n";
  return path;
}

// The fields joined by tabs.
std::string Row(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& field : fields) row += (row.empty() ? "" : "\t") + field;
  return row;
}

std::vector<std::string> Repeat(const std::string& field, size_t count) {
  return std::vector<std::string>(count, field);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// The columns that range-check comments name (after the causes they name
// first, "Calc Error, profile not found; input out of range: t").
std::vector<std::string> NamedColumns(const std::vector<std::string>& comments) {
  std::set<std::string> columns;
  const std::string lead(shell::kInputOutOfRangeLead.substr(shell::kCalcErrorLead.size()));
  for (const std::string& comment : comments) {
    const size_t at = comment.find(lead);
    if (comment.rfind(shell::kCalcErrorLead, 0) != 0 || at == std::string::npos) {
      ADD_FAILURE() << "not a range refusal: " << comment;
      continue;
    }
    const std::string_view named = std::string_view(comment).substr(at + lead.size());
    for (std::string_view column : shell::SplitAt(named, ',')) {
      columns.insert(std::string(shell::TrimBlanks(column)));
    }
  }
  return {columns.begin(), columns.end()};
}

// The comments of a failed calculation: the lead and each cause.
std::vector<std::string> CalcErrors(std::string_view lead) {
  std::vector<std::string> texts{std::string(lead)};
  for (const ErrorCode code : {ErrorCode::DivisionByZero, ErrorCode::Overflow, ErrorCode::InvalidCall,
                               ErrorCode::IndexOutOfRange}) {
    texts.push_back(std::string(lead) + platform::RunError::DefaultMessage(code));
  }
  return texts;
}

// Row A: every value the check tests out of range, with the member's own
// buckling length and moment factors (a profile of a table row with its tf
// out of range: a built-up one that cannot exist is named by its cause);
// row B: the choice of them out of range; row C: the other choices out of
// range; row D: no number in any cell.
std::vector<std::string> PanelColumns(const QTemporaryDir& dir) {
  const auto row = [](const char* choice) {
    return Row(Join({{"P", "A"}, Repeat("-1", 7), {"0", choice}, Repeat("-1", 3), {"0", "0", "LR", "250x90x10.5x-1"},
                     Repeat("-1", 6), Repeat("0", 6)}));
  };
  const std::string choices = Row(Join({{"P", "C"}, Repeat("1", 7), {"-1", "0"}, Repeat("", 3),
                                        {"-1", "-1", "TG", "400x150x12x20"}, Repeat("1000", 6), Repeat("0", 6)}));
  const std::string text = Row(Join({{"P", "D"}, Repeat("x", 14), {"TG", "axbxcxd"}, Repeat("x", 12)}));
  kiravel::PanelState s;
  kiravel::BatchDatabase db;
  kiravel::ReadPanelDatabase(s, db, BatchFile(dir, "range.kirvi", {row("1"), row("-1"), choices, text}));
  return NamedColumns({kiravel::BatchRowInputError(db, 0), kiravel::BatchRowInputError(db, 1),
                       kiravel::BatchRowInputError(db, 2), kiravel::BatchRowInputError(db, 3)});
}

std::vector<std::string> GirderColumns(const QTemporaryDir& dir) {
  const auto row = [](const char* choice) {
    return Row(Join({{"P", "A"}, Repeat("-1", 8), {"0", choice}, Repeat("-1", 3),
                     {"0", "0", "0", "LR", "200x90x9x-1", "0", "LR", "200x90x9x-1"}, Repeat("-1", 7),
                     Repeat("0", 5)}));
  };
  const std::string choices =
      Row(Join({{"P", "C"}, Repeat("1", 8), {"-1", "0"}, Repeat("", 3),
                {"-1", "-1", "-1", "TG", "1500x300x14x20", "-1", "TG", "400x150x12x20"}, Repeat("1000", 7), Repeat("0", 5)}));
  const std::string text =
      Row(Join({{"P", "D"}, Repeat("x", 10), Repeat("", 3), Repeat("x", 3), {"TG", "axbxcxd", "x", "FB", "axb"},
                Repeat("x", 12)}));
  solvane::GirderState s;
  solvane::GirderBatchDatabase db;
  solvane::ReadGirderDatabase(s, db, BatchFile(dir, "range.solvi", {row("1"), row("-1"), choices, text}));
  return NamedColumns({solvane::GirderRowInputError(db, 0), solvane::GirderRowInputError(db, 1),
                       solvane::GirderRowInputError(db, 2), solvane::GirderRowInputError(db, 3)});
}

std::vector<std::string> PlateColumns(const QTemporaryDir& dir) {
  ulmeno::PlateState s;
  ulmeno::BatchDatabase db;
  // The stresses are not tested, but for a number; p is.
  ulmeno::ReadPlateDatabase(s, db, BatchFile(dir, "range.ulmodi", {Row(Join({{"P", "A"}, Repeat("-1", 7),
                                                                              Repeat("0", 5), {"-1"}})),
                                                                    Row(Join({{"P", "D"}, Repeat("x", 13)}))}));
  return NamedColumns({ulmeno::PlateRowInputError(db, 0), ulmeno::PlateRowInputError(db, 1)});
}

struct BatchHelp {
  const char* program;
  const char* page;
  // The texts the page must name.
  std::function<std::vector<std::string>(const QTemporaryDir&)> texts;
};

void PrintTo(const BatchHelp& help, std::ostream* out) { *out << help.program; }

const BatchHelp kPages[] = {
    {"panel", "kiravel-help/batch.html",
     [](const QTemporaryDir& dir) {
       return Join({{std::string(shell::kNoValue), std::string(shell::kCalcOk), std::string(shell::kSigyStressTooHigh),
                     std::string(shell::kProfileNotFoundComment), std::string(shell::kProfileNotFoundNote),
                     std::string(shell::kInputOutOfRangeLead), std::string(kiravel::kBatchYieldMark)},
                    CalcErrors(shell::kCalcErrorLead), PanelColumns(dir)});
     }},
    {"girder", "solvane-help/batch.html",
     [](const QTemporaryDir& dir) {
       return Join({{std::string(shell::kNoValue), std::string(shell::kCalcOk), std::string(shell::kSigyStressTooHigh),
                     std::string(shell::kCalcErrorLead) + std::string(solvane::kErrorInCalculation), std::string(shell::kProfileNotFoundComment),
                     std::string(shell::kProfileNotFoundNote), std::string(shell::kInputOutOfRangeLead),
                     std::string(solvane::kGirderYieldMark)},
                    CalcErrors(shell::kCalcErrorLead), GirderColumns(dir)});
     }},
    {"plate", "ulmeno-help/batch.html",
     [](const QTemporaryDir& dir) {
       // The plate's comment stands after the blank of its last column.
       return Join({{std::string(shell::kNoValue), std::string(ulmeno::kPlateOk), std::string(ulmeno::kPlateNotOk),
                     " " + std::string(shell::kInputOutOfRangeLead),
                     " " + std::string(shell::kCalcErrorLead) + std::string(ulmeno::kLateralNoCapacity)},
                    CalcErrors(" " + std::string(shell::kCalcErrorLead)), PlateColumns(dir)});
     }},
};

class BatchHelpPage : public testing::TestWithParam<BatchHelp> {};

TEST_P(BatchHelpPage, NamesEveryTextItsResultFileCanHold) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string page = PageText(std::string(SUITE_DATA_DIR) + "/" + GetParam().page);
  ASSERT_FALSE(page.empty());
  for (const std::string& text : GetParam().texts(dir)) {
    EXPECT_NE(page.find('"' + text + '"'), std::string::npos) << '"' << text << "\" is not named";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, BatchHelpPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<BatchHelp>& param) { return std::string(param.param.program); });

}  // namespace
