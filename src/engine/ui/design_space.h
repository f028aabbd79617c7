#pragma once

// The screen as the interface sees it. One design unit is one world unit, and the origin is the middle of the screen.

#include "engine/assets/sprite.h"
#include "engine/base/math.h"

namespace engine {

/// This much is visible in a window of any shape; a wider or taller window shows more.
inline constexpr Vec2 kDesignSize{1125, 2000};

float PixelsPerUnit();
/// The whole screen in design units.
Rect DesignScreen();
Vec2 ScreenToDesign(Vec2 pixels);
Vec2 DesignToScreen(Vec2 point);
/// How far notches and rounded corners reach into the screen, in design units.
Edges UnsafeEdges();

}  // namespace engine
