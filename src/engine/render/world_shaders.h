#pragma once

#include <memory>

#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {

/// The patterns of the water repeat after this many units and seconds. Shaders are given places and times within one
/// repeat, so they stay exact however far the world travels and however long the game runs.
inline constexpr float kPatternLength = 32;
inline constexpr double kPatternSeconds = 64;

std::unique_ptr<gl::Program> CompileShading(Shading shading);
/// Paints the hidden parts of a model in sight with the uniform `silhouette`.
std::unique_ptr<gl::Program> CompileSilhouette();

}  // namespace engine
