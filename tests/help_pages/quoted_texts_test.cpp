// Every text a help page quotes (the pages are also the manuals) is one its
// program shows or writes: it stands in a string of the program's code, or
// is made of such strings as the program makes its messages (a run-time
// error's text after a lead, a "line N, ID: " in front, a note in
// parentheses behind). Numbers and row names are examples and match any.
// The theory manuals said "Calc Error:" for a failed check long after the
// programs had come to say "Calculation failed, no results - ".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run_error.h"

namespace {

namespace fs = std::filesystem;
using platform::ErrorCode;

std::string Read(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every run of digits as "#": an example's numbers match any.
std::string Digitless(const std::string &text) {
  return std::regex_replace(text, std::regex("[0-9]+"), "#");
}

// The string literals of the code in the folders (the escapes \" and \\ read).
std::vector<std::string> Literals(const std::vector<std::string> &folders) {
  const fs::path root = fs::path(SUITE_DATA_DIR).parent_path();
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::set<std::string> found;
  for (const std::string &folder : folders) {
    for (const auto &entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
        continue;
      const std::string code = Read(entry.path());
      for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
           it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1].str();
        text = std::regex_replace(text, std::regex(R"(\\")"), "\"");
        text = std::regex_replace(text, std::regex(R"(\\\\)"), "\\");
        found.insert(Digitless(text));
      }
    }
  }
  return {found.begin(), found.end()};
}

// The quoted texts of a page as a reader sees it: tags left out, entities
// written out, white space as one blank.
std::vector<std::string> Quotes(const fs::path &page) {
  std::string text = std::regex_replace(Read(page), std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("\\s+"), " ");
  for (const auto &[entity, character] : {std::pair{"&gt;", ">"},
                                          {"&lt;", "<"},
                                          {"&quot;", "\""},
                                          {"&amp;", "&"}}) {
    text = std::regex_replace(text, std::regex(entity), character);
  }
  std::vector<std::string> quotes;
  const std::regex quoted("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    quotes.push_back((*it)[1].str());
  }
  return quotes;
}

class ProgramTexts {
public:
  explicit ProgramTexts(const std::vector<std::string> &folders)
      : literals_(Literals(folders)) {}

  bool Shows(const std::string &quote) const {
    return Made(Digitless(Trimmed(quote)));
  }

private:
  static std::string Trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  bool InCode(const std::string &text) const {
    for (const std::string &literal : literals_) {
      if (literal.find(text) != std::string::npos)
        return true;
    }
    return false;
  }

  bool Made(const std::string &text) const {
    if (text.empty() || InCode(text))
      return true;
    std::smatch m;
    // A batch note or read failure: "line N, ID: " in front of the text.
    if (std::regex_match(text, m, std::regex("line #(, [A-Za-z]+-#)?: (.*)")))
      return Made(m[2].str());
    // A lead followed by a run-time error's text: "Calc Error, Overflow".
    for (const ErrorCode code :
         {ErrorCode::InvalidCall, ErrorCode::Overflow,
          ErrorCode::IndexOutOfRange, ErrorCode::DivisionByZero,
          ErrorCode::TypeMismatch, ErrorCode::FileNotFound,
          ErrorCode::InputPastEndOfFile}) {
      const std::string error = platform::RunError::DefaultMessage(code);
      if (text.size() > error.size() &&
          text.compare(text.size() - error.size(), error.size(), error) == 0 &&
          InCode(text.substr(0, text.size() - error.size()))) {
        return true;
      }
    }
    // A lead of a comment followed by a cause of the code, each a text of
    // its own: "Calc Error, Error in calculation".
    for (size_t comma = text.find(", "); comma != std::string::npos;
         comma = text.find(", ", comma + 1)) {
      if (InCode(text.substr(0, comma + 2)) && InCode(text.substr(comma + 2)))
        return true;
    }
    // A cause built around the numbers it names, behind a lead:
    // "Calc Error, the axial force NSd = #.# kN reaches the Euler load Ne = #.#
    // kN"; a value too small for its pattern is named as held ("#.#E-#").
    const std::regex number(" -?#(\\.#)?(E[-+]?#)?( |$)");
    if (std::regex_search(text, number)) {
      bool pieces = true;
      for (auto it =
               std::sregex_token_iterator(text.begin(), text.end(), number, -1);
           it != std::sregex_token_iterator(); ++it) {
        pieces = pieces && Joined(*it, 3);
      }
      if (pieces)
        return true;
    }
    // A note in parentheses behind the text, its start in the code:
    // "Subscript out of range (more than # lines before the End row)".
    if (std::regex_match(text, m, std::regex("(.*?)( \\([^#]*)(.*\\))"))) {
      return Made(m[1].str()) && InCode(m[2].str());
    }
    return false;
  }

  // "Calc Error, Mp#Rd =": at most `parts` texts of the code, joined at blanks
  // (a lead, the symbol a cause names, its " = ").
  bool Joined(const std::string &text, int parts) const {
    if (InCode(text))
      return true;
    if (parts <= 1)
      return false;
    for (size_t blank = text.find(' '); blank != std::string::npos;
         blank = text.find(' ', blank + 1)) {
      if (InCode(Trimmed(text.substr(0, blank))) &&
          Joined(text.substr(blank + 1), parts - 1))
        return true;
    }
    return false;
  }

  std::vector<std::string> literals_;
};

struct HelpFolder {
  const char *folder;            // under data/
  std::vector<std::string> code; // the program's code and what it shares
};

void PrintTo(const HelpFolder &h, std::ostream *out) { *out << h.folder; }

const HelpFolder kFolders[] = {
    {"kiravel-help", {"kiravel", "shell", "platform", "section"}},
    {"solvane-help", {"solvane", "shell", "platform", "section"}},
    {"ulmeno-help", {"ulmeno", "shell", "platform", "section"}},
    // The outstand program reads the plate program's material table.
    {"feskari-help",
     {"feskari", "ulmeno/engine", "shell", "platform", "section"}},
};

class QuotedTexts : public testing::TestWithParam<HelpFolder> {};

TEST_P(QuotedTexts, AreTextsTheProgramShowsOrWrites) {
  const ProgramTexts program(GetParam().code);
  size_t quotes = 0;
  for (const auto &page :
       fs::directory_iterator(fs::path(SUITE_DATA_DIR) / GetParam().folder)) {
    if (page.path().extension() != ".html")
      continue;
    for (const std::string &quote : Quotes(page.path())) {
      ++quotes;
      EXPECT_TRUE(program.Shows(quote)) << page.path().filename() << ": \""
                                        << quote << "\" is not the program's";
    }
  }
  EXPECT_GT(quotes, 0u);
}

// The check itself: a text the programs no longer show is found out.
TEST(QuotedTextsCheck, FindsATextNoProgramShows) {
  const ProgramTexts plate({"ulmeno", "shell", "platform", "section"});
  EXPECT_FALSE(plate.Shows("Calc Error:"));
  EXPECT_FALSE(plate.Shows("line 4, P-3: Calc Error: Division by zero"));
  EXPECT_TRUE(plate.Shows("Calculation failed, no results - "));
  EXPECT_TRUE(plate.Shows("line 7, P-12: Calc Error, Division by zero"));
  EXPECT_TRUE(plate.Shows("Calc Error, the axial force NSd = 792.0 kN reaches "
                          "the Euler load Ne = 779.6 kN"));
  EXPECT_FALSE(plate.Shows("Calc Error, the axial force NSd = 792.0 kN exceeds "
                           "the Euler load Ne = 779.6 kN"));
  EXPECT_FALSE(plate.Shows("Calc Fault, the axial force NSd = 792.0 kN reaches "
                           "the Euler load Ne = 779.6 kN"));
  EXPECT_TRUE(plate.Shows("SigxRd = 1.5E-34 MPa is too small: no usage factor"));
  EXPECT_FALSE(plate.Shows("Calc Fault, SigxRd = 1.5E-34 MPa is too small: no usage factor"));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, QuotedTexts, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<HelpFolder> &p) {
                           std::string name = p.param.folder;
                           return name.substr(0, name.find('-'));
                         });

} // namespace
