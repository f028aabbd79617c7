/*
 * Extends the set-up hooks of the player base, so that each kind of vehicle finds its stack and
 * puts its own moving parts to work.
 */
#include "field/player/vehicles.h"

#include "field/player/cuts_controller.h"
#include "field/player/player_parts.h"

namespace game {

void VehicleController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData(true);
}

void CarOneController::AddAboutObjectScripts() {
  PlayerController::AddAboutObjectScripts();
  AddCutters();
}

void SawVehicleController::AddAboutObjectScripts() {
  PlayerController::AddAboutObjectScripts();
  AddCutters();
  // Needs the cutters in place, since it goes through the blades below `cutsController`.
  for (const engine::Node* blade : cutsController->GetNode().Children()) {
    for (engine::Node* saw : blade->Children()) saw->Add<WheelRotController>();
  }
}

void HumanCarController::OnCreate() {
  PlayerController::OnCreate();
  SetCarData(false);
}

// Replaces the base's set-up instead of adding to it.
void HumanCarController::AddAboutObjectScripts() {
  SetUpChassis(GetNode().At("Player/che"));
  AddCutters();
}

}  // namespace game
