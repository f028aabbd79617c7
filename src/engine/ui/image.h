#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/drawable.h"

namespace engine {

/// The side from which an image fills its rectangle.
enum class FillFrom { Left, Right, Bottom, Top };

/// Shows a sprite in its node's rectangle, or plain colour if it has none. It blocks touches unless told otherwise.
class Image final : public Drawable {
 public:
  static void Describe(Fields<Image>& fields);

  Image() { blocksTouches = true; }

  void Paint(std::vector<Patch>& patches) override;

  /// Gives the rectangle the size of the sprite.
  void UseNativeSize();
  float FillAmount() const { return fillAmount_; }
  /// Held between 0 and 1; what is not a number counts as 0.
  void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

  Asset<Sprite> sprite;
  /// Shows the whole sprite, unsliced, as large as fits without stretching.
  bool keepAspect = false;
  /// The size of a sliced sprite's borders, relative to the size at which they were drawn.
  float borderScale = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  /// The part of the rectangle that is filled, as fractions of it.
  Rect FilledPart() const;
  void PaintSliced(const Rect& rect, std::vector<Patch>& patches) const;

  float fillAmount_ = 1;
};

}  // namespace engine
