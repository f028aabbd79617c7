/*
 * Counts the pictures drawn over an interval of real time and shows the rate. OnEnable makes the
 * display that BeginInterval writes to, so it has to come first; OnStep closes one interval and
 * opens the next.
 */
#include "devtools/show_fps.h"

#include "engine/base/clock.h"
#include "engine/scene/prefab.h"
#include "engine/ui/text.h"

namespace game {

using engine::Clock;
using engine::Slot;

void show_fps::OnEnable() {
  display = &engine::Instantiate(*Slot<engine::Assets>().Get<engine::Prefab>("FrameRate"));
  BeginInterval(0);
}

void show_fps::OnDisable() {
  if (display) engine::Destroy(*display);
}

void show_fps::OnStep() {
  const double elapsed = engine::RealTime() - prev_time;
  // The tolerance ends an interval that is short only by a rounding error. The rate uses the time
  // that really passed: 33 pictures in 0.55 seconds give 60.
  if (elapsed + engine::kTimeTolerance < time_delta) return;
  BeginInterval(static_cast<float>(static_cast<double>(Slot<Clock>().PicturesDrawn() - prev_frames) / elapsed));
}

void show_fps::BeginInterval(float fps) {
  prev_time = engine::RealTime();
  prev_frames = Slot<Clock>().PicturesDrawn();
  display->At("Text").Require<engine::Text>().SetText(fmt::format("FPS:{:.2f}", fps));
}

}  // namespace game
