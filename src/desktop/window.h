#pragma once

#include <memory>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {
class Bitmap;
}

namespace desktop {

/// The game's window, with a current OpenGL ES 3 context. While it exists, SIGINT and SIGTERM arrive as `SDL_QUIT`.
class Window {
 public:
  static constexpr int kShortestSide = 100;
  static constexpr int kLongestSide = 8192;

  /// It is hidden at first. Throws if there is no display or no such context.
  explicit Window(glm::ivec2 size);

  void SetIcon(engine::Bitmap icon);
  void Show();
  /// False while it is minimised or hidden.
  bool IsVisible() const;
  /// Shows what was drawn.
  void Present();

  /// The size in the desktop's units, and the size of what is drawn, which is larger on a high-density screen.
  engine::Vec2 Points() const;
  engine::Vec2 Pixels() const;

 private:
  /// The connection to the display.
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
