/*
 * Turns the node's rectangle into patches: at most one for plain colour or an unsliced sprite, and
 * up to nine for a sliced one. FilledPart gives both ways of painting the filled fraction. The
 * unsliced way cuts the sprite by it, while the sliced way shortens the area and lays the whole
 * sprite into that.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// By how much `needed` has to shrink, axis by axis, to fit into `room`.
Vec2 Squeeze(Vec2 needed, Vec2 room) {
  // A need of 80 in a room of 50 gives 0.625. A need of 0 gives 1 and is never divided by.
  return {needed.x > room.x ? room.x / needed.x : 1, needed.y > room.y ? room.y / needed.y : 1};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Drawable>();
  fields("sprite", &Image::sprite)("keepAspect", &Image::keepAspect)("borderScale", &Image::borderScale);
  fields("fillAmount", &Image::fillAmount_)("fillFrom", &Image::fillFrom);
}

void Image::Paint(std::vector<Patch>& patches) {
  Rect rect = RectOf(GetNode());
  if (fillAmount_ <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (sprite && !keepAspect && sprite->slice.Total() != Vec2(0)) return PaintSliced(rect, patches);

  const Vec2 stretch = sprite ? rect.Size() / sprite->size : Vec2(1);
  // A sprite of 100 by 50 in a square of 200 has stretches of 2 and 4; keeping the aspect takes 2,
  // and the picture becomes 200 by 100 in the middle.
  const float magnification = keepAspect ? glm::min(stretch.x, stretch.y) : glm::max(stretch.x, stretch.y);
  if (sprite && keepAspect) rect = AlignIn(rect, sprite->size * magnification, Vec2(0.5f));
  const Rect part = FilledPart();
  patches.push_back({.area = PartOf(rect, part),
                     .color = color * tint,
                     .sprite = sprite.get(),
                     .part = part,
                     .magnification = magnification});
}

void Image::UseNativeSize() {
  if (sprite) GetNode().Require<UiRect>().SetSize(sprite->size);
}

Rect Image::FilledPart() const {
  Rect part{{0, 0}, {1, 1}};
  const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
  if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
    part.max[axis] = Clamp01(fillAmount_);
  } else {
    // From the right or the top it is the low end that moves: an amount of 0.25 fills from 0.75 to
    // 1.
    part.min[axis] = 1 - Clamp01(fillAmount_);
  }
  return part;
}

void Image::PaintSliced(const Rect& rect, std::vector<Patch>& patches) const {
  // Borders that do not fit shrink alike both ways, so that corners stay round. A bar that is partly filled is drawn
  // shorter rather than cut off, so that it keeps both of its ends.
  const Edges& slice = sprite->slice;
  const Vec2 squeeze = Squeeze(slice.Total() * borderScale, rect.Size());
  // Borders that need 80 by 40 in a rectangle of 40 by 100 squeeze to 0.5 and 1, and both axes
  // take the 0.5.
  const float magnification = borderScale * glm::min(squeeze.x, squeeze.y);
  const Rect filled = PartOf(rect, FilledPart());
  // This second squeeze works on each axis alone and against the filled part: borders 40 wide in a
  // filled width of 10 are scaled by 0.25, so that the two ends just meet.
  const Vec2 scale = magnification * Squeeze(slice.Total() * magnification, filled.Size());

  // Four cuts on each axis bound three strips. The same index means the same cut in both arrays,
  // here in the node's space and below in fractions of the sprite.
  const Vec2 at[] = {filled.min, filled.min + slice.Low() * scale, filled.max - slice.High() * scale, filled.max};
  const Vec2 from[] = {Vec2(0), slice.Low() / sprite->size, 1.0f - slice.High() / sprite->size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Leaves out strips with no extent, such as a side without a border, or the middle when the
      // borders take all the room.
      if (at[x].x >= at[x + 1].x || at[y].y >= at[y + 1].y) continue;
      patches.push_back({.area = {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                         .color = color * tint,
                         .sprite = sprite.get(),
                         .part = {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                         .magnification = magnification});
    }
  }
}

}  // namespace engine
