#include "kiravel/app/file_commands.h"

#include <QAction>
#include <QLineEdit>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "kiravel/app/batch_database.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_file.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/run_error.h"
#include "shell/qt/file_commands.h"

namespace kiravel {
namespace {

// The kinds of file that the open dialog's filter entries stand for.
enum OpenFilter : int { KiravelEntry = 1, HuxtaneEntry = 2, ZemliEntry = 3 };

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[text.size() - suffix.size() + i]);
    const auto b = static_cast<unsigned char>(suffix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

// Runs a step of a command whose failure is not the file's: a run-time error
// is shown as the window shows it and the window goes on.
template <typename Work>
void Trapped(kiravel& window, Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(&window, e);
  }
}

// Recalculates after a command and lists the results (or the failure).
void Recalculate(kiravel& window) { window.Recalculate(); }

// Shows the case in the window and lists its results.
void RefreshAndRecalculate(kiravel& window) {
  Trapped(window, [&] { window.RefreshMainForm(); });
  Recalculate(window);
}

// The panel program's side of the shared file commands.
class PanelFiles : public shell::CaseFileProgram {
 public:
  explicit PanelFiles(kiravel& window) : window_(window), s_(window.state()) {}
  QWidget* window() override { return &window_; }
  std::string& currentFile() override { return s_.run.currentFile; }
  std::string& lastDir() override { return s_.run.lastDir; }
  shell::RecentFiles& recentFiles() override { return window_.recentFiles(); }
  void LoadRecentFiles() override { window_.LoadRecentFiles(); }
  std::string captionPrefix() const override { return kCaptionPrefix; }
  std::string extension() const override { return "kirv"; }
  std::vector<platform::FileFilterEntry> openFilters() const override {
    return {{"Kiravel", "*.kirv"}, {"Huxtane ", "*.huxt"}, {"Zemli ", "*.zemli"}};
  }
  void Read(int entry, const std::string& path) override {
    switch (entry) {
      case HuxtaneEntry: ImportHuxtaneFile(s_, path); break;
      case ZemliEntry: ImportZemliFile(s_, path); break;
      default: ReadPanelFile(s_, path); break;
    }
  }
  void Write(std::string& path) override { SavePanelFile(s_, path); }
  std::string WhyNoFileHoldsTheCase() const override { return CaseFileCannotHoldText(s_.panel); }
  // A batch input or result file: the database window's current file, its
  // result file, or any file with a batch extension.
  bool IsBatchFile(const std::string& path) const override {
    const BatchDatabase& db = window_.batch();
    if (EndsWithNoCase(path, ".kirvi") || EndsWithNoCase(path, ".kirvo")) return true;
    return !db.dbFile.empty() && (path == db.dbFile || path == BatchResultFileName(db.dbFile));
  }
  bool CaseFromBatch() const override { return s_.run.caseFromBatch; }
  void CaseMatchesFile() override {
    s_.run.caseFromBatch = false;
    s_.run.batchRow.clear();
  }
  void ForgetCaseBefore() override { s_.run.lastCalculation.NewCase(); }
  void TakeProjectTexts() override {
    s_.panel.ident = platform::ToCp1252(window_.iident->text());
    s_.panel.proj = platform::ToCp1252(window_.iproj->text());
  }
  QStringList projectBoxTexts() const override { return {window_.iproj->text(), window_.iident->text()}; }
  // After a read or an import: yield strengths and the current stiffener for
  // the case read, then the window shows it. The refresh recalculates only
  // for the controls that it changes, so the command recalculates as well.
  // A case whose stiffener cannot be made (a built-up web of 0) is shown all
  // the same: the calculation runs the same set-up and shows its failure.
  void ShowCaseRead() override {
    // The dialogs go without their closing checks: their boxes still show the
    // former case.
    window_.UnloadStiffenerDialogs();
    try {
      SetUpPanelCase(s_);
    } catch (const platform::RunError&) {
    }
    window_.RefreshMainForm();
  }
  void Recalculate() override { window_.Recalculate(); }

 private:
  kiravel& window_;
  PanelState& s_;
};

}  // namespace

void FileNew(kiravel& window) {
  NewFileDefaults(window.state());
  PanelFiles files(window);
  shell::SetCaption(files, "New File");
  RefreshAndRecalculate(window);
}

void FileOpen(kiravel& window) {
  PanelFiles files(window);
  shell::FileOpen(files);
}

void FileOpenRecent(kiravel& window, int k) {
  if (k < 1 || k >= static_cast<int>(window.mnurecentfile.size())) return;
  PanelFiles files(window);
  shell::FileOpenRecent(files, k, *window.mnurecentfile[static_cast<size_t>(k)]);
}

void FileSave(kiravel& window) {
  PanelFiles files(window);
  shell::FileSave(files);
}

void FileSaveAs(kiravel& window) {
  PanelFiles files(window);
  shell::FileSaveAs(files);
}

}  // namespace kiravel
