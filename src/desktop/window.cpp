#include "desktop/window.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/core.h>

#include "core/framework/product.h"
#include "engine/assets/bitmap.h"

namespace desktop {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

/// Left to itself, SDL goes on to drivers that show nothing, and the game would run unseen.
std::string DesktopDrivers() {
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (IsSet("DISPLAY")) return wayland ? "x11,wayland" : "x11";
  if (wayland) return "wayland";
  throw std::runtime_error("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

SDL_Window* OpenWindow(glm::ivec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(std::string(game::kProductName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

engine::Vec2 SizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
  glm::ivec2 size;
  query(window, &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace

Window::Video::Video() {
  if (!IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers().c_str());
  // This is a small window among others: the desktop goes on as usual, and the click that raises it counts.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL only takes over signals that are at their default, and a script starts programs with SIGINT ignored.
  std::signal(SIGINT, SIG_DFL);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(fmt::format("The display cannot be opened ({}). Check DISPLAY.", reason));
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(glm::ivec2 size)
    : window_(OpenWindow(size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) {
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver, such as Mesa.", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window_.get(), kShortestSide, kShortestSide);
  // A late frame is better shown at once than a whole refresh later, but not every driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(engine::Bitmap icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 8 * sizeof(engine::Pixel),
                                         static_cast<int>(icon.Row(0).size_bytes()), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Show() { SDL_ShowWindow(window_.get()); }

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

engine::Vec2 Window::Points() const { return SizeFrom(SDL_GetWindowSize, window_.get()); }

engine::Vec2 Window::Pixels() const { return SizeFrom(SDL_GL_GetDrawableSize, window_.get()); }

}  // namespace desktop
