/*
 * Adapts the girder window and its state to the shared file commands: each command builds a
 * short-lived GirderFiles over the window and hands it to the shell's FileOpen, FileSave,
 * FileSaveAs or FileOpenRecent, which call back for reading, writing, captions, recent files and
 * batch checks. Reading dispatches on the chosen open-filter entry to the .solv reader or one of
 * the two imports; writing goes through SaveGirderFile. The adapter keeps no data of its own: the
 * current file, last folder and batch flags all live in the window's GirderState.
 */
#include "solvane/app/girder_file_commands.h"

#include <QAction>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/qt/codepage.h"
#include "platform/run_error.h"
#include "shell/held_cells.h"
#include "shell/qt/file_commands.h"
#include "solvane/app/girder_file.h"
#include "solvane/app/girder_main_window.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/engine/girder_view.h"

namespace solvane {
namespace {

// The values are the 1-based positions of the entries openFilters returns; Read maps them back,
// and any other number reads as a .solv file.
enum OpenFilter : int { SolvaneEntry = 1, WendilEntry = 2, PakroEntry = 3 };

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class GirderFiles : public shell::CaseFileProgram {
 public:
  explicit GirderFiles(GirderMainWindow& window) : window_(window), s_(window.state()) {}
  QWidget* window() override { return &window_; }
  std::string& currentFile() override { return s_.run.currentFile; }
  std::string& lastDir() override { return s_.run.lastDir; }
  shell::RecentFiles& recentFiles() override { return window_.recentFiles(); }
  void LoadRecentFiles() override { window_.LoadRecentFiles(); }
  std::string captionPrefix() const override { return kCaptionPrefix; }
  std::string extension() const override { return "solv"; }
  std::vector<platform::FileFilterEntry> openFilters() const override {
    return {{"Solvane ", "*.solv"}, {"Wendil ", "*.wndl"}, {"Pakro ", "*.pakro"}};
  }
  void Read(int entry, const std::string& path) override {
    switch (entry) {
      case WendilEntry: ImportWendilFile(s_, path); break;
      case PakroEntry: ImportPakroFile(s_, path); break;
      default: ReadGirderFile(s_, path); break;
    }
  }
  void Write(std::string& path) override { SaveGirderFile(s_, path); }
  std::string WhyNoFileHoldsTheCase() const override { return CaseFileCannotHoldText(s_.girder); }
  std::string WhatTheFileLeavesOut() const override {
    return HoldsExtraLoads(s_.girder) ? GirderExtraLoadsNotSaved(s_.girder) : std::string();
  }
  // A path is a batch file by its ".solvi" or ".solvo" ending, or when it equals the current batch
  // file or that file's result file; with no batch file set, only the ending counts.
  bool IsBatchFile(const std::string& path) const override {
    if (EndsWith(path, ".solvi") || EndsWith(path, ".solvo")) return true;
    const std::string& batch = s_.run.batchFile;
    return !batch.empty() && (path == batch || path == GirderResultFileName(batch));
  }
  bool CaseFromBatch() const override { return s_.run.caseFromBatch; }
  void CaseMatchesFile() override {
    s_.run.caseFromBatch = false;
    s_.run.batchRow.clear();
  }
  void ForgetCaseBefore() override { s_.run.lastCalculation.NewCase(); }
  void TakeProjectTexts() override {
    // The boxes' text is converted to code page 1252 before it goes into the case.
    s_.girder.ident = platform::ToCp1252(window_.iident->text());
    s_.girder.proj = platform::ToCp1252(window_.iproj->text());
  }
  QStringList projectBoxTexts() const override { return {window_.iproj->text(), window_.iident->text()}; }
  // A case whose girder or stiffener cannot be made (a web of 0) is shown all
  // the same: the calculation runs the same set-up and shows its failure.
  void ShowCaseRead() override {
    window_.CloseProfileDialogs();
    try {
      SetUpGirderCase(s_);
    } catch (const platform::RunError&) {
    }
    window_.RefreshMainForm();
  }
  void Recalculate() override { window_.Recalculate(); }
  bool saveAsksBeforeReplacing() const override { return true; }

 private:
  GirderMainWindow& window_;
  GirderState& s_;
};

}  // namespace

void GirderFileOpen(GirderMainWindow& window) {
  GirderFiles files(window);
  shell::FileOpen(files);
}

void GirderFileSave(GirderMainWindow& window) {
  GirderFiles files(window);
  shell::FileSave(files);
}

void GirderFileSaveAs(GirderMainWindow& window) {
  GirderFiles files(window);
  shell::FileSaveAs(files);
}

void GirderFileOpenRecent(GirderMainWindow& window, int k) {
  // Element 0 is never opened: with five elements, k from 1 to 4 opens and any other k does
  // nothing.
  if (k < 1 || k >= static_cast<int>(window.mnurecentfile.size())) return;
  GirderFiles files(window);
  shell::FileOpenRecent(files, k, *window.mnurecentfile[static_cast<size_t>(k)]);
}

}  // namespace solvane
