#include "engine/render/world_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/world_shaders.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The longer side of a drawing that is shown in the world, in pixels.
constexpr float kDrawingSize = 256;
/// After this many triangles, a software renderer's other threads are set to fill them while this one goes on.
constexpr int kHeavyBatch = 5000;
/// Where the shape of a model in sight is in front, and where its tint has been laid already.
constexpr GLint kShapeStencil = 4;
/// How far the outline of a model in sight reaches beyond its shape, as a share of the picture's height.
constexpr float kOutlineReach = 0.0026f;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Colour is weighted by alpha, so that the smaller copies get no dark fringes.
gl::Texture MakeTexture(const Sprite& sprite) {
  Bitmap bitmap = sprite.Rasterize(kDrawingSize / std::max(sprite.size.x, sprite.size.y));
  for (Pixel& pixel : bitmap.Pixels()) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / UINT8_MAX;
  }
  gl::Texture texture(bitmap.Width(), bitmap.Height(), bitmap.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return texture;
}

float StripeShift(const Surface& surface) {
  return static_cast<float>(
      std::fmod(surface.scrollSpeed * GameTime() + surface.textureOffset.x + surface.textureOffset.y, 1));
}

}  // namespace

WorldPass::WorldPass() : silhouette_(CompileSilhouette()) {
  for (const Shading shading : ValuesOf<Shading>()) programs_[shading] = CompileShading(shading);
}

void WorldPass::Gather(const Camera& camera) {
  const Vec3 eye = camera.GetNode().Position();
  const Mat4 viewProjection = camera.RelativeViewProjection();
  for (const auto& [shading, program] : programs_) {
    program->Use();
    program->Set("viewProjection", viewProjection);
    program->Set("patternOrigin", glm::mod(Vec2(eye.x, eye.z), kPatternLength));
    program->Set("time", static_cast<float>(std::fmod(GameTime(), kPatternSeconds)));
  }
  silhouette_->Use();
  silhouette_->Set("viewProjection", viewProjection);
  eye_ = eye;
  const Vec2 halfExtent = camera.HalfExtent();
  outlineShift_ = 2 * kOutlineReach * Vec2(halfExtent.y / halfExtent.x, 1);
  order_ = list_.Gather(Frustum(eye, viewProjection));
}

void WorldPass::Draw(DrawCounts& counts, const std::function<void(DrawCounts&)>& keepClear) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Silhouettes go after everything that can hide, and before what is see-through.
  const auto firstBlended = std::ranges::find_if(order_, &Batch::blended);
  for (auto batch = order_.begin(); batch != order_.end(); ++batch) {
    if (batch == firstBlended) DrawSilhouettes(counts, keepClear);
    Prepare(**batch);
    Draw(**batch, counts);
  }
  if (firstBlended == order_.end()) DrawSilhouettes(counts, keepClear);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_STENCIL_TEST}) glDisable(feature);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);

  const auto isUnused = [](const auto& entry) { return entry.first.use_count() == 1; };
  std::erase_if(meshes_, isUnused);
  std::erase_if(textures_, isUnused);
}

void WorldPass::Prepare(const Batch& batch) {
  const Surface& surface = batch.surface;
  Switch(GL_BLEND, batch.blended);
  Switch(GL_CULL_FACE, !surface.twoSided);
  glDepthMask(batch.blended ? GL_FALSE : GL_TRUE);
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  const SightRole::Part part = batch.sight.part;
  Switch(GL_STENCIL_TEST, part != SightRole::Part::None);
  glStencilFunc(GL_ALWAYS, part == SightRole::Part::Shape ? kInSightStencil | kShapeStencil : kInSightStencil, ~0U);

  const gl::Program& program = *programs_.at(surface.shading);
  program.Use();
  program.Set("twoSided", surface.twoSided ? 1.0f : 0.0f);
  program.Set("accent", Vec3(surface.accent.ToVec4()));
  program.Set("stripes", Vec2(1 / surface.stripeLength, StripeShift(surface)));
  if (surface.picture) TextureOf(*surface.picture).Bind();
}

void WorldPass::DrawSilhouettes(DrawCounts& counts, const std::function<void(DrawCounts&)>& keepClear) {
  const auto anyOf = [this](SightRole::Part part) {
    return std::ranges::any_of(order_, [part](const Batch* batch) { return batch->sight.part == part; });
  };
  if (!anyOf(SightRole::Part::Shape)) return;
  if (keepClear) keepClear(counts);
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  silhouette_->Use();
  // Where the shape is behind something else, then where it is behind its own load; never where it is in front or
  // tinted already.
  silhouette_->Set("shift", Vec2(0));
  TintShapes(0, counts);
  if (anyOf(SightRole::Part::Extra)) {
    TintShapes(kInSightStencil, counts);
    // The load may hide all of the shape, and is of any colour, so there the shape also gets an outline: it is drawn
    // again a little aside each way, on the load around it.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      silhouette_->Set("shift", corner * outlineShift_);
      TintShapes(kInSightStencil, counts);
    }
  }
  glDepthFunc(GL_LEQUAL);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void WorldPass::TintShapes(GLint hiddenBy, DrawCounts& counts) {
  glStencilFunc(GL_EQUAL, hiddenBy, kInSightStencil | kShapeStencil | kTintedStencil);
  silhouette_->Set("underLoad", hiddenBy == 0 ? 0.0f : 1.0f);
  for (const Batch* batch : order_) {
    if (batch->sight.part != SightRole::Part::Shape) continue;
    Switch(GL_CULL_FACE, !batch->surface.twoSided);
    glFrontFace(batch->mirrored ? GL_CCW : GL_CW);
    const Silhouette& silhouette = *batch->sight.silhouette;
    silhouette_->Set("silhouette", silhouette.color.ToVec4());
    // A model that carries nothing has no floor to keep clear.
    const Node* load = silhouette.load.Get();
    silhouette_->Set("loadFloor", load != nullptr ? load->Position().y - eye_.y : std::numeric_limits<float>::lowest());
    Draw(*batch, counts);
  }
}

void WorldPass::Draw(const Batch& batch, DrawCounts& counts) {
  meshes_.try_emplace(batch.mesh, *batch.mesh).first->second.Draw(batch.instances);
  const int triangles = batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
  counts.AddCall(triangles);
  if (triangles > kHeavyBatch) glFlush();
}

const gl::Texture& WorldPass::TextureOf(const Sprite& sprite) {
  const auto found = textures_.find(sprite.artwork);
  return found != textures_.end() ? found->second
                                  : textures_.emplace(sprite.artwork, MakeTexture(sprite)).first->second;
}

}  // namespace engine
