#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The buttons of the debug panel that fill the player's purse and meet the island's targets.
class UITestArea : public engine::Component {
 public:
  static void Describe(engine::Fields<UITestArea>& fields);

  void OnCreate() override;

  static void TestAddMoney();
  static void TestAddDiamond();
  static void TestFinishCurrentLevel();

 private:
  engine::Ref<engine::Button> testAddMoneyButton;
  engine::Ref<engine::Button> testAddDiamondButton;
  engine::Ref<engine::Button> testFinishCurrentLevelButton;
};

}  // namespace game
