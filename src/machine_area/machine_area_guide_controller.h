#pragma once

#include <string>

#include "core/framework/singleton.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

/// The bubble that explains the first steps in production. There is none if all of them were done before this run.
class MachineAreaGuideController : public SingletonComponent<MachineAreaGuideController> {
 public:
  static void Describe(engine::Fields<MachineAreaGuideController>& fields);

  /// A step is done from the moment that it is shown.
  void ShowGuide(const std::string& entryKey, bool haveText);
  void HideGuide() { dialogArea->SetActive(false); }
  static void SetGuide(const std::string& entryKey);

 private:
  engine::Ref<engine::Node> dialogArea;
  engine::Ref<engine::Text> dialogText;
  engine::Ref<engine::Canvas> canvas;
};

}  // namespace game
