#pragma once
// Runs batch rows without showing each one: while an instance lives the state's
// view is the silent one, so that loading a row neither repaints the main window
// nor lets its control handlers recalculate. At the end the view that was there
// before is given back and shown the case once, as the last row left it.
//
// State is a program's state with a member `view`, a pointer to its View; show
// shows the state's case in the view given back.

namespace shell {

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

  // Gives the view back without showing anything: for a caller that reports a
  // failure first and shows the case after its box.
  void FinishUnshown() {
    finished_ = true;
    s_.view = shown_;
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

}  // namespace shell
