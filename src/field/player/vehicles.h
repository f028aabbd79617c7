#pragma once

#include "field/player/player_controller.h"

namespace game {

/// The tractor.
class CarOneController : public PlayerController {
 protected:
  void GetMessage() override;
  void AddAboutObjectScripts() override;
};

/// Base of the vehicles whose blades have spinning parts.
class SawVehicleController : public PlayerController {
 protected:
  void AddAboutObjectScripts() override;
};

/// The combine.
class CarTwoController : public SawVehicleController {
 protected:
  void GetMessage() override;
};

/// The beetle.
class CarThreeController : public SawVehicleController {
 protected:
  void GetMessage() override;
};

/// The shark.
class CarFourController : public SawVehicleController {
 protected:
  void GetMessage() override;
};

/// The small cart.
class HumanCarController : public PlayerController {
 public:
  /// The cart's bed and the walker's backpack are stacked alike.
  static CarData SmallStack();

  void OnCreate() override;

 protected:
  void AddAboutObjectScripts() override;
};

}  // namespace game
