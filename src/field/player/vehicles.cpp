#include "field/player/vehicles.h"

#include "field/player/cuts_controller.h"
#include "field/player/player_parts.h"

namespace game {

using engine::Vec3;

void CarOneController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData({.xDis = 0.1f,
              .yDis = 0.15f,
              .zDis = -0.1f,
              .xCount = 7,
              .yCount = 7,
              .flyHeight = 1,
              .seedToCarLocalScale = Vec3(0.3f)},
             true);
}

void CarOneController::AddAboutObjectScripts() {
  PlayerController::AddAboutObjectScripts();
  AddCutters();
}

void SawVehicleController::AddAboutObjectScripts() {
  PlayerController::AddAboutObjectScripts();
  AddCutters();
  for (const engine::Node* blade : cutsController->GetNode().Children()) {
    for (engine::Node* saw : blade->Children()) saw->Add<WheelRotController>();
  }
}

void CarTwoController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData({.xDis = 0.07f,
              .yDis = 0.1f,
              .zDis = -0.07f,
              .xCount = 5,
              .yCount = 5,
              .flyHeight = 1,
              .seedToCarLocalScale = Vec3(0.2f)},
             true);
}

void CarThreeController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData({.xDis = 0.08f,
              .yDis = 0.1f,
              .zDis = -0.08f,
              .xCount = 5,
              .yCount = 6,
              .flyHeight = 1,
              .seedToCarLocalScale = Vec3(0.22f)},
             true);
}

void CarFourController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData({.xDis = 0.07f,
              .yDis = 0.1f,
              .zDis = -0.07f,
              .xCount = 6,
              .yCount = 10,
              .flyHeight = 1,
              .seedToCarLocalScale = Vec3(0.2f)},
             true);
}

CarData HumanCarController::SmallStack() {
  return {.xDis = -0.004f,
          .yDis = 0.005f,
          .zDis = 0.004f,
          .xCount = 5,
          .yCount = 3,
          .flyHeight = 0.1f,
          .seedToCarLocalScale = Vec3(0.01f)};
}

void HumanCarController::OnCreate() {
  PlayerController::OnCreate();
  SetCarData(SmallStack(), false);
}

void HumanCarController::AddAboutObjectScripts() {
  SetUpChassis(GetNode().At("Player/che"));
  AddCutters();
}

}  // namespace game
