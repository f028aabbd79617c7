#pragma once

#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/render/draw_counts.h"

namespace engine {

enum class Smoothing {
  /// Multisampling on a graphics card. That doubles a software renderer's time, so it filters the picture instead.
  Affordable,
  Multisampled,
};

/// Draws the running `App`. The host makes one once an OpenGL ES 3 context is current, and may keep it through any
/// number of runs. The window needs neither a depth buffer nor multisampling.
class Renderer {
 public:
  /// Throws if the driver cannot do what is needed.
  explicit Renderer(Smoothing smoothing = Smoothing::Affordable);
  ~Renderer();

  /// Draws a frame of the size of the host's screen into the framebuffer that is bound.
  void Draw();
  /// What `Draw` has just drawn.
  static Bitmap ReadPixels();
  /// Those of the last frame.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Passes;

  std::unique_ptr<Passes> passes_;
  DrawCounts counts_;
};

/// Keeps the C library from handing freed memory back to the system, which makes a software renderer fault it in
/// again on every frame and triples the time that takes. Call it once, before the context is made.
void KeepFreedMemory();

}  // namespace engine
