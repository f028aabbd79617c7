#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
class UiRect;
}  // namespace engine

namespace game {

/// The album's level: its income bonus, how many entries the next one takes, and the button that raises it.
class EarningsProg : public engine::Component {
 public:
  static void Describe(engine::Fields<EarningsProg>& fields);
  void OnCreate() override;

  void RefreshBar();

 private:
  void LevelUp();
  void ShowProgress(int count, int goal);

  engine::Ref<engine::Image> progBar;
  engine::Ref<engine::Localize> title;
  engine::Ref<engine::Text> content;
  engine::Ref<engine::Text> progText;
  engine::Ref<engine::Button> levelUpBtn;
  engine::Ref<engine::UiRect> barEffect;
  /// On, and off.
  std::vector<engine::Asset<engine::Sprite>> levelUpBtnSp;
};

}  // namespace game
