#pragma once

namespace engine {

/// What a frame asked of the graphics driver.
struct DrawCounts {
  void AddCall(int trianglesDrawn) {
    ++drawCalls;
    triangles += trianglesDrawn;
  }

  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
