#pragma once

#include "field/player/player_controller.h"

namespace game {

class HarvesterRotController;
class HumanEffectCtroller;

/// The walker with the spinning rotor: the only player object that hard weed slows down.
class HumanController : public PlayerController {
 public:
  void OnEnable() override;
  void SetPropertyValue(bool isShowEffect) override;

  /// Gives the rotor and its effects their present size.
  void UpdateHarvesterRotController();
  /// Shows or hides the aura of the power booster.
  void SetEffectActive(bool active) { effect->SetActive(active); }

 protected:
  void GetMessage() override;
  void AddAboutObjectScripts() override;

 private:
  engine::Ref<HarvesterRotController> harvesterRotController;
  engine::Ref<HumanEffectCtroller> humanEffectCtroller;
  engine::Ref<engine::Node> effect;
};

}  // namespace game
