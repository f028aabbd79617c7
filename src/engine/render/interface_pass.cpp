#include "engine/render/interface_pass.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/host.h"
#include "engine/render/camera.h"
#include "engine/render/world_pass.h"
#include "engine/scene/node.h"
#include "engine/ui/anchors.h"
#include "engine/ui/design_space.h"
#include "engine/ui/type/typeface.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 spot;
layout(location = 3) in vec3 mixture;
flat out vec4 tint;
flat out vec3 weights;
out vec2 place;
void main() {
  gl_Position = position;
  tint = color;
  weights = mixture;
  place = spot;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
uniform float cutout;
uniform float spread;
flat in vec4 tint;
flat in vec3 weights;
in vec2 place;
out vec4 pixel;
void main() {
  vec4 texel = textureLod(atlas, place, 0.0);
  float widen = weights.y > 0.0 ? spread : 0.0;
  pixel = tint * (texel * weights.x + clamp(texel.a * weights.y + weights.z + widen, 0.0, 1.0));
  if (pixel.a < cutout) discard;
})";

/// Where a silhouette is kept off what is drawn in the world: from the faintest cover on, and a pixel beyond a
/// letter's edge, where the picture's smoothing would otherwise blend the tint into the letter.
constexpr float kFaintest = 1.0f / 64;
constexpr float kLetterSpread = 1;

constexpr Vec3 kPictureMix{1, 0, 0};
constexpr Vec3 kPlainMix{0, 0, 1};
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};

/// Turns a glyph's distances into a cover that goes from none to full within one pixel of its edge.
Vec3 GlyphMix(float swell, float pixelsPerEm) {
  constexpr float kLowestEdge = 0.08f;
  const float edge = std::max(0.5f - 0.5f * swell / GlyphShape::kReach, kLowestEdge);
  const float gain = std::max(2 * GlyphShape::kReach * pixelsPerEm, 0.5f / edge);
  return {0, gain, 0.5f - edge * gain};
}

/// Leaves out what lies further than `reach` ems from a glyph, which is most of its pixels.
InterfaceAtlas::Entry Cropped(const InterfaceAtlas::Entry& glyph, float reach) {
  if (glyph.area.Size().x <= 0) return glyph;
  const Vec2 cut = std::max(GlyphShape::kReach - reach, 0.0f) / glyph.area.Size();
  const Rect kept{cut, 1.0f - cut};
  return {glyph.page, PartOf(glyph.corners, kept), PartOf(glyph.area, kept)};
}

/// How many pixels a unit along a node's x and y covers at its origin.
Vec2 PixelsAlongAxes(const Mat4& toClip) {
  const Vec4& origin = toClip[3];
  const auto along = [&](const Vec4& axis) {
    const Vec2 change = (Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w;
    return glm::length(change * CurrentHost().screen.size * 0.5f);
  };
  return {along(toClip[0]), along(toClip[1])};
}

glm::ivec4 ScissorOf(const Shown& shown) {
  const Rect clip = shown.clip.value_or(DesignScreen());
  return glm::round(Vec4(DesignToScreen(clip.min), DesignToScreen(clip.max)));
}

std::array<Vec4, 4> Project(const Rect& area, const Mat4& toClip) {
  std::array<Vec4, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = toClip * Vec4(PointIn(area, kCorners[i]), 0, 1);
  return corners;
}

/// Whether a point lies on the far side of a node's x and y from the eye. A sign that leans back to face the camera
/// still stands where its foot is: a model just before it, below its middle, is on the far side of its plane but in
/// front of it. So the side is told by the upright plane through the sign's middle, unless the sign lies flat.
bool IsBehind(const Node& node, Vec3 eye, Vec3 point) {
  constexpr float kFlat = 0.1f;
  const Mat4& world = node.WorldMatrix();
  const Vec3 origin(world[3]);
  const Vec3 facing = Normalized(Vec3(world[2]));
  const Vec3 level(facing.x, 0, facing.z);
  const Vec3 across = LengthSquared(level) > kFlat * kFlat ? level : facing;
  return glm::dot(point - origin, across) * glm::dot(eye - origin, across) < 0;
}

/// The rectangle that a box in the world covers in clip space, or all of it where the box reaches behind the eye.
Rect ClipRectOf(const Bounds& box, Vec3 eye, const Mat4& view) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect covered{Vec2(kFar), Vec2(-kFar)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec4 clip = view * Vec4(point - eye, 1);
    if (clip.w <= 0) return {Vec2(-kFar), Vec2(kFar)};
    covered = {glm::min(covered.min, Vec2(clip) / clip.w), glm::max(covered.max, Vec2(clip) / clip.w)};
  }
  return covered;
}

/// Whether corners in clip space lie wholly to one side of a rectangle in normalised coordinates.
bool IsOutside(const std::array<Vec4, 4>& corners, const Rect& area) {
  const Vec4 sides(area.min, area.max);
  return std::ranges::any_of(std::array{0, 1}, [&](int axis) {
    return std::ranges::all_of(corners, [&](const Vec4& at) { return at[axis] <= sides[axis] * at.w; }) ||
           std::ranges::all_of(corners, [&](const Vec4& at) { return at[axis] >= sides[axis + 2] * at.w; });
  });
}

bool IsOutside(const std::array<Vec4, 4>& corners, glm::ivec4 scissor) {
  const Vec2 screen = CurrentHost().screen.size;
  const Vec4 sides = Vec4(scissor) / Vec4(screen, screen) * 2.0f - 1.0f;
  return IsOutside(corners, Rect{{sides.x, sides.y}, {sides.z, sides.w}});
}

}  // namespace

InterfacePass::InterfacePass() : program_(kVertexShader, kFragmentShader) {
  layout_.Attach(buffer_, sizeof(Vertex),
                 {{0, 4, offsetof(Vertex, position)},
                  {1, 4, offsetof(Vertex, color)},
                  {2, 2, offsetof(Vertex, spot)},
                  {3, 3, offsetof(Vertex, mix)}});
  glBindVertexArray(0);
}

void InterfacePass::Prepare(const Camera* camera, const std::vector<Sighting>& sightings) {
  atlas_.Trim();
  vertices_.clear();
  batches_.clear();
  const Mat4 screen = Compose({}, {}, Vec3(1.0f / DesignScreen().max, 0));
  const Mat4 view = camera != nullptr ? camera->RelativeViewProjection() : Mat4(1);
  for (const Shown& shown : Slot<Interface>().Collect()) {
    const bool onScreen = shown.space == CanvasSpace::Screen;
    if (shown.drawable == nullptr || (!onScreen && camera == nullptr)) continue;
    const Vec3 shift = onScreen ? Vec3(shown.sinkShift, 0) : -camera->GetNode().Position();
    const Mat4 placed = Compose(shift, {}, Vec3(shown.sinkScale)) * shown.node->WorldMatrix();
    before_.clear();
    for (const Sighting& sighting : sightings) {
      if (shown.space != CanvasSpace::World || !IsBehind(*shown.node, -shift, sighting.Middle())) continue;
      before_.push_back(ClipRectOf(sighting.shape, -shift, view));
    }
    Guarded([&] { Add(shown, (onScreen ? screen : view) * placed, before_); });
  }
  if (!vertices_.empty()) buffer_.Upload(vertices_);
}

void InterfacePass::KeepSilhouettesOff(DrawCounts& counts) const {
  const auto isBefore = [](const Batch& batch) { return batch.inWorld && batch.overSighting; };
  if (std::ranges::none_of(batches_, isBefore)) return;
  program_.Use();
  program_.Set("cutout", kFaintest);
  program_.Set("spread", kLetterSpread);
  layout_.Bind();
  // Only in the stencil, and only where what is drawn is itself in view.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glStencilFunc(GL_ALWAYS, kTintedStencil, kTintedStencil);
  glStencilMask(kTintedStencil);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (const Batch& batch : batches_) {
    if (!isBefore(batch)) continue;
    atlas_.Bind(batch.page);
    const glm::ivec4 box = batch.scissor;
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
    Draw(batch, counts);
  }
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(~0U);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  program_.Set("cutout", 0.0f);
  program_.Set("spread", 0.0f);
  glBindVertexArray(0);
}

void InterfacePass::Add(const Shown& shown, const Mat4& toClip, const std::vector<Rect>& before) {
  const Vec2 axes = PixelsAlongAxes(toClip);
  if (!(toClip[3].w > 0 && axes.x > 0 && axes.y > 0)) return;
  // On the screen, a sprite that pops up is drawn from its full size throughout.
  const float floor = shown.space == CanvasSpace::Screen ? PixelsPerUnit() : 0;
  const Density density{.glyphs = (axes.x + axes.y) / 2, .sprites = std::max({axes.x, axes.y, floor})};

  const Batch state{.inWorld = shown.space == CanvasSpace::World, .scissor = ScissorOf(shown)};
  if (state.scissor.z <= state.scissor.x || state.scissor.w <= state.scissor.y) return;
  patches_.clear();
  shown.drawable->Paint(patches_);
  for (Patch& patch : patches_) {
    patch.color.a *= shown.alpha;
    if (patch.color.a > 0) Add(patch, toClip, density, state, before);
  }
}

void InterfacePass::Add(const Patch& patch, const Mat4& toClip, Density density, Batch state,
                        const std::vector<Rect>& before) {
  InterfaceAtlas::Entry entry{.page = batches_.empty() ? 0 : batches_.back().page};
  Rect area = patch.area;
  Vec3 mix = kPlainMix;
  if (patch.glyph != nullptr) {
    entry = Cropped(atlas_.Find(*patch.glyph), patch.swell + 1 / (density.glyphs * patch.magnification));
    if (entry.area.Size().x <= 0) return;
    area = {area.min + entry.area.min * patch.magnification, area.min + entry.area.max * patch.magnification};
    mix = GlyphMix(patch.swell, density.glyphs * patch.magnification);
  }
  const std::array<Vec4, 4> corners = Project(area, toClip);
  if (IsOutside(corners, state.scissor)) return;
  if (patch.sprite != nullptr) {
    entry = atlas_.Find(*patch.sprite, density.sprites * patch.magnification);
    mix = kPictureMix;
  }

  state.page = entry.page;
  state.overSighting = std::ranges::any_of(before, [&corners](const Rect& area) { return !IsOutside(corners, area); });
  state.first = static_cast<GLint>(vertices_.size());
  const auto keyOf = [](const Batch& batch) {
    return std::tie(batch.inWorld, batch.overSighting, batch.scissor, batch.page);
  };
  if (batches_.empty() || keyOf(batches_.back()) != keyOf(state)) batches_.push_back(state);
  batches_.back().count += kTriangles.size();

  const Vec4 color = patch.color.WithAlpha(1).ToVec4() * Clamp01(patch.color.a);
  for (const int i : kTriangles) {
    vertices_.push_back({corners[i], color, PointIn(entry.corners, PointIn(patch.part, kCorners[i])), mix});
  }
}

void InterfacePass::Draw(bool inWorld, DrawCounts& counts) const {
  if (std::ranges::count(batches_, inWorld, &Batch::inWorld) == 0) return;
  program_.Use();
  layout_.Bind();
  if (inWorld) glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  for (const Batch& batch : batches_) {
    if (batch.inWorld != inWorld) continue;
    atlas_.Bind(batch.page);
    const glm::ivec4 box = batch.scissor;
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
    if (!batch.overSighting) {
      Draw(batch, counts);
      continue;
    }
    // Elsewhere by depth, as usual; over the model's own pixels regardless.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, kInSightStencil);
    Draw(batch, counts);
    glStencilFunc(GL_EQUAL, kInSightStencil, kInSightStencil);
    glDisable(GL_DEPTH_TEST);
    Draw(batch, counts);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
  }
  for (const GLenum feature : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_BLEND}) glDisable(feature);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void InterfacePass::Draw(const Batch& batch, DrawCounts& counts) const {
  glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  counts.AddCall(batch.count / 3);
}

}  // namespace engine
