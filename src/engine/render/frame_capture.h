#pragma once

#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/task.h"

namespace engine {

/// Those who wait for a picture of the screen.
struct FrameCaptures {
  std::vector<Completion<Bitmap>> waiting;
};

/// The whole of the next frame that is drawn, with the interface.
inline Task<Bitmap> CaptureNextFrame() { return Slot<FrameCaptures>().waiting.emplace_back().GetTask(); }

}  // namespace engine
