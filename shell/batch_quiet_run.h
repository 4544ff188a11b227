#pragma once
// Runs batch rows without showing each one: while an instance lives the state's
// view is the silent one, so that loading a row neither repaints the main window
// nor lets its control handlers recalculate. At the end the view that was there
// before is given back and shown the case once, as the last row left it.
//
// State is a program's state with a member `view`, a pointer to its View; show
// shows the state's case in the view given back.

#include <string>
#include <string_view>

#include "shell/batch_run.h"

namespace shell {

// The silent view of a run that keeps what a calculation would show in a box
// (a corrected input, a failure it recognises) as notes of the row being run.
// View is a program's view with ShowMessage(text, Icon).
template <typename View, typename Icon>
class BatchNoteView : public View {
 public:
  explicit BatchNoteView(BatchRunNotes& notes) : notes_(notes) {}
  void ShowMessage(const std::string& text, Icon /*icon*/) override { notes_.Add(text); }

 private:
  BatchRunNotes& notes_;
};

template <typename State, typename View>
class QuietBatchRun {
 public:
  using Show = void (*)(State&);

  QuietBatchRun(State& s, View& silent, Show show) : s_(s), shown_(s.view), show_(show) { s_.view = &silent; }
  QuietBatchRun(const QuietBatchRun&) = delete;
  QuietBatchRun& operator=(const QuietBatchRun&) = delete;

  // Gives the view back and shows the case; failures of the refresh pass on.
  void Finish() {
    if (finished_) return;
    finished_ = true;
    s_.view = shown_;
    show_(s_);
  }

  // After a failure the window still shows the row that failed, as far as the
  // refresh can; a second failure there must not hide the first one.
  ~QuietBatchRun() {
    if (finished_) return;
    s_.view = shown_;
    try {
      show_(s_);
    } catch (...) {
    }
  }

 private:
  State& s_;
  View* shown_;
  Show show_;
  bool finished_ = false;
};

// Writes the result file of a program's rows (WriteBatchResults) with the
// state's view silent, what the rows would show kept as notes; once the file
// is written the view is given back and shown the case, as the last row left
// it. A failure of that display is not the run's: the row's line says so
// already. Returns the notes for the one box after the run.
template <typename View, typename Icon, typename State>
BatchRunNotes RunBatchQuietly(State& s, typename QuietBatchRun<State, View>::Show show, const std::string& path,
                              std::string_view header, size_t rowCount, BatchRowRun& rows) {
  BatchRunNotes notes;
  BatchNoteView<View, Icon> silent(notes);
  QuietBatchRun<State, View> quiet(s, silent, show);
  WriteBatchResults(path, header, rowCount, rows, notes);
  return notes;  // the display comes as quiet goes
}

}  // namespace shell
