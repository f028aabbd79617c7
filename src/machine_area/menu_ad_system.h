#pragma once

#include "core/framework/singleton.h"

namespace game {

class MenuAdSpeedUp;
struct BaseAdSpotData;

/// Keeps the speed-up button in whichever of its windows is current, and brings it back after a pause.
class MenuAdSystem : public SingletonComponent<MenuAdSystem> {
 public:
  static BaseAdSpotData& SpeedUpData();

  /// Takes charge of the button. On the first island it stays away.
  void Show(engine::Ref<MenuAdSpeedUp> button);
  void FirstShow();
  void SetMenuAdSpeedUpState();
  void SetMenuAdHide() { SetMenuAdSpeedUpState(); }
  void SpeedUp();
  void StopDoCountDown() { menuAdSpeedUpCoroutine.Stop(); }

 private:
  engine::Routine DoCountDown();

  engine::Ref<MenuAdSpeedUp> menuAdSpeedUp;
  engine::Routine menuAdSpeedUpCoroutine;
};

}  // namespace game
