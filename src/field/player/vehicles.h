#pragma once

#include "field/player/player_controller.h"

namespace game {

/// Base of the four vehicles, whose stack begins at "che/Seeds/Pos". Their layouts are set in the scene, so that one
/// vehicle class serves any number of models.
class VehicleController : public PlayerController {
 protected:
  void GetMessage() override;
};

/// The tractor, and any vehicle whose blades are all of a piece.
class CarOneController : public VehicleController {
 protected:
  void AddAboutObjectScripts() override;
};

/// Base of the vehicles whose blades have spinning parts.
class SawVehicleController : public VehicleController {
 protected:
  void AddAboutObjectScripts() override;
};

/// The combine.
class CarTwoController : public SawVehicleController {};

/// The beetle.
class CarThreeController : public SawVehicleController {};

/// The shark.
class CarFourController : public SawVehicleController {};

/// The small cart.
class HumanCarController : public PlayerController {
 public:
  void OnCreate() override;

 protected:
  void AddAboutObjectScripts() override;
};

}  // namespace game
