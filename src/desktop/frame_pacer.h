#pragma once

namespace desktop {

/// Says when the next frame is due and how many steps it takes to keep up with real time. Times are in seconds.
class FramePacer {
 public:
  struct Frame {
    int steps;
    /// Real time that is given up on, because stepping through it would only make the next frame later still.
    double skipped;
  };

  double Due() const { return due_; }
  Frame BeginFrame(double now);
  /// Goes on from `now` after a pause, and answers how long that was.
  double Resume(double now);

 private:
  double due_ = 0;
};

}  // namespace desktop
