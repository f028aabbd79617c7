/*
 * Times frames of the `Gallery` scene, with an untimed step before each, then counts one frame's
 * draw calls.
 */
#include "bench/figures.h"
#include "support/test_app.h"

namespace bench {

void MeasureDrawing() {
  constexpr int kFrames = 180;
  test::TestApp app;
  engine::LoadScene("Gallery");
  Report("frame_drawn_ms", MedianMilliseconds(kFrames, [&app] { app.Draw(); }, [&app] { app.Step(); }));
  Report("draw_calls", app.Draw().drawCalls);
}

}  // namespace bench
