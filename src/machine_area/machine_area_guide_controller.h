#pragma once

#include <optional>
#include <string>

#include "core/framework/singleton.h"
#include "engine/assets/sprite.h"

namespace engine {
class Canvas;
class FadeGroup;
class Text;
class UiRect;
}  // namespace engine

namespace game {

/// The bubble that explains the first steps in production. There is none if all of them were done before this run.
class MachineAreaGuideController : public SingletonComponent<MachineAreaGuideController> {
 public:
  static void Describe(engine::Fields<MachineAreaGuideController>& fields);

  void OnCreate() override;
  void OnLateStep() override;

  /// A step is done from the moment that it is shown. With something in the world to point at, the bubble follows it
  /// about the screen and points at it; without one it stands where it was put.
  void ShowGuide(const std::string& entryKey, bool haveText, engine::Ref<engine::Node> pointAt = {});
  void HideGuide();
  static void SetGuide(const std::string& entryKey);

 private:
  /// Puts the bubble over the target, on the screen, with its tail reaching down to the target.
  void PointAtTarget();
  /// The upright tail, or the one that leans out to the left.
  void UseTail(bool slanted);

  engine::Ref<engine::Node> dialogArea;
  engine::Ref<engine::Text> dialogText;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::UiRect> tail;
  /// Taken by the tail while the bubble stands right of its target, clear of the buttons down the left side.
  engine::Asset<engine::Sprite> slantedTail;
  /// Hides the bubble while its target is off the screen.
  engine::Ref<engine::FadeGroup> fade;
  engine::Ref<engine::Node> target;
  struct Placing {
    engine::Vec2 bubble;
    engine::Vec2 tail;
    engine::Asset<engine::Sprite> tailSprite;
  };
  std::optional<Placing> authored;
};

}  // namespace game
