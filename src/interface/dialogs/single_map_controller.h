#pragma once

#include <array>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "interface/dialogs/dialog_callback.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One island on the chart.
class SingleMapController : public engine::Component {
 public:
  static void Describe(engine::Fields<SingleMapController>& fields);
  void OnCreate() override;

  engine::Task<> SetContent(int level);
  void SetStarsAmount(int count);
  void OnNextLevelClick();
  /// Replays this island after a video.
  void OnVideoBtnClick();

  /// Leaves the current island for another, and closes the dialog in which that was chosen.
  static void GoToLevel(int level, DialogsNames dialog = DialogsNames::DialogMaps);
  /// The same for the first island that has not been reached yet.
  static void GoToNextLevel(DialogsNames dialog);

 private:
  void ShowRoute(bool isUnlocked, bool isReached);

  engine::Ref<engine::Node> referBg;
  engine::Ref<engine::Node> container;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Node> lockArea;
  engine::Ref<engine::Node> passedArea;
  engine::Ref<engine::Node> starsArea;
  engine::Ref<engine::Node> hereArea;
  engine::Ref<engine::Node> nextArea;
  engine::Ref<engine::Image> islandImage;
  engine::Color passedColor;
  std::array<engine::Ref<engine::Node>, 3> stars;
  /// The way on from a left entry and from a right one, and the way in from the page before.
  std::array<engine::Ref<engine::Node>, 3> lines;
  int thisLevel = 1;
};

}  // namespace game
