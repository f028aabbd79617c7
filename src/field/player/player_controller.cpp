/*
 * Drives a player object, by the pointer during play and by tweens in scripted walks. OnStep
 * passes the pointer to Steer, which shows the stick and calls Drag; Drag turns the object with
 * Rotate and moves it with Moveing, and EndDrag brings it to rest. The scripted walks all go
 * through WalkTo. initClickPos is both the origin of a drag and the sign that one is running, with
 * zero for none. TakeOverFrom passes load, place and a running drag from one player object to
 * another.
 */
#include "field/player/player_controller.h"

#include <algorithm>

#include "core/config/in_game_static_config.h"
#include "core/economy/currency_system.h"
#include "core/economy/value_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "engine/base/host.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "field/player/cuts_controller.h"
#include "field/player/player_parts.h"
#include "field/player/rocker_base.h"
#include "field/player/seed_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"
#include "field/zones/base_trigger.h"

namespace game {
namespace {

using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace tween = engine::tween;

/// The sharpest turn that is taken at full speed.
constexpr float angleValue = 60;
constexpr double kTurnSeconds = 0.1;
constexpr float kFacingCamera = 180;

// Rises by 0.025 with each island: 1 on the first, 1.1 on the fifth, and from the 41st on it stays
// at 2.
float PayPerCut() {
  constexpr float kBase = 0.975f;
  constexpr float kPerIsland = 0.025f;
  constexpr float kMost = 2;
  return std::min(kMost, static_cast<float>(ArchiveSystem::CurrentLevel()) * kPerIsland + kBase);
}

void ShowPay(engine::Text& label, BigNumber amount) {
  constexpr float kTopHeight = 0.5f;
  constexpr float kRestHeight = -1.28f;
  constexpr double kRiseSeconds = 0.5;
  Node& node = label.GetNode();
  // Ends a rise that is still under way, so that two of them do not move the label at once.
  tween::KillAll(node);
  node.SetActive(true);
  label.SetText("+<sprite=0>" + amount.ValueString());
  tween::Move(node, tween::Axis::Y, kTopHeight, kRiseSeconds).Then([&node] {
    node.SetActive(false);
    // Back to the resting height while hidden, so that the next rise starts from below. The depth
    // is kept.
    node.SetLocalPosition({0, kRestHeight, node.LocalPosition().z});
  });
}

}  // namespace

void CarData::Describe(engine::Fields<CarData>& fields) {
  fields("xDis", &CarData::xDis)("yDis", &CarData::yDis)("zDis", &CarData::zDis);
  fields("xCount", &CarData::xCount)("yCount", &CarData::yCount);
  fields("flyHeight", &CarData::flyHeight)("seedToCarLocalScale", &CarData::seedToCarLocalScale);
}

// SetCarData depends on the layout given here and throws if its yDis is zero.
void PlayerController::Describe(engine::Fields<PlayerController>& fields) {
  fields("priceLabel", &PlayerController::priceLabel)("carData", &PlayerController::carData);
}

void PlayerController::OnCreate() {
  // Both calls are virtual, so a subclass sets up its own parts without replacing OnCreate.
  GetMessage();
  AddAboutObjectScripts();
}

void PlayerController::OnEnable() {
  CustomEventManager::DispatchEvent(CustomEventNames::OnChangePlayerRole, &GetNode());
}

void PlayerController::OnStep() {
  auto& game = GameManager::Instance();
  if (game.gameState == GameState::PLAY) {
    Steer();
  } else {
    // Play was interrupted in the middle of a drag, whose release Steer would not get to see.
    if (initClickPos != Vec2(0)) EndDrag();
    const bool letGo = !engine::Slot<engine::Pointer>().IsHeld();
    // A press that began on the interface blocks steering until it is let go, so it cannot slide
    // off a button and turn into a drag.
    if (game.gameState == GameState::TOUCHUI && letGo) game.gameState = GameState::PLAY;
  }
  // Outside the branches, so pieces are picked up in every game state.
  SeedController::PickUpAround(GetNode().Position());
}

void PlayerController::SetPropertyValue(bool isShowEffect) {
  SetSpeedValue(ValueSystem::TruckSpeedScale());
  AddFork(isShowEffect);
}

// Worked out from the base speed each time, so repeated calls do not pile up.
void PlayerController::SetSpeedValue(float scale) { speed = PlayerData::CurrentMoveBaseSpeed() * scale; }

void PlayerController::AddFork(bool isShowEffect) {
  if (!cutsController) return;
  const bool onFoot = GameManager::Instance().CheckIsPeople();
  cutsController->SetChildWhichShow(onFoot ? ValueSystem::FanSizeLevel() : ValueSystem::TruckFansizeLevel(),
                                    isShowEffect);
}

void PlayerController::SmokeCtrl(int index) {
  if (smokeTrans) ExtensionTools::ShowOnly(*smokeTrans, &smokeTrans->Child(index));
}

void PlayerController::ChangeDriver(const std::string& peopleIndex) {
  // `driver` is the parent of the driver models and `peopleIndex` names the child to show. Without
  // that parent there is no change effect either.
  if (!driver) {
    engine::LogInfo("该车没有司机");
    return;
  }
  engine::LogInfo("有司机");
  ShowChangeEffect();
  ExtensionTools::ShowOnly(*driver, driver->Find(peopleIndex));
}

void PlayerController::ShowChangeEffect() {
  constexpr Vec3 kSunk{0, -0.1f, 0};
  GameManager::Pools().CreateObject(AssetPath::ChangeEffect, GetNode().Position() + kSunk);
}

void PlayerController::PlayAnimator(std::string_view name, bool state) {
  if (playerAnimatorController) playerAnimatorController->SetAnimatorState(name, state);
}

void PlayerController::SetTrackStatus(bool shown) { ExtensionTools::TrySetActive(GetNode().Find("Tracks"), shown); }

void PlayerController::GetMoney() {
  const BigNumber amount = PayPerCut();
  CurrencySystem::ObtainDollar(amount, false, true);
  // The label shows the pay times the multiplier, while ObtainDollar is handed the plain amount:
  // on the fifth island with a multiplier of 2, it gets 1.1 and the label starts from 2.2.
  if (priceLabel) ShowPay(*priceLabel, amount * CurrencySystem::DollarMulti());
}

void PlayerController::TakeOverFrom(PlayerController& other) {
  // The loop ends only because GetSeedStrack takes a piece off the other stack with each call. The
  // pieces are held here until this object is in place and active.
  Pieces load;
  while (other.StackSize() > 0) load.emplace_back(&other.GetSeedStrack());

  GetNode().SetPosition(other.GetNode().Position());
  GetNode().SetRotation(engine::AngleAxis(kFacingCamera, engine::kUp));
  GetNode().SetActive(true);
  other.GetNode().SetActive(false);
  RecoverSeed(load);

  // A swap may come in mid-drag or mid-crossing; neither object must keep what was switched off for that.
  initClickPos = std::exchange(other.initClickPos, {});
  other.StopMove();
  other.SmokeCtrl(0);
  other.SetTrackStatus(true);
  // Carries over whether the controller was on. An object that has none counts as on.
  SetCharacterControllerEnable(!other.characterController || other.characterController->IsEnabled());
}

void PlayerController::SetCharacterControllerEnable(bool enabled) {
  if (characterController) characterController->SetEnabled(enabled);
}

void PlayerController::MoveTriggerTarget(Vec3 target) {
  // A vehicle is longer than a building's point allows for, and stops short of the building. Its front, which the
  // zone answers, comes to the point, so that the zone still has it once it has turned to the camera.
  if (characterController) {
    const Vec3 facing = engine::AngleAxis(kFacingCamera, engine::kUp) * engine::kForward;
    // The facing is kForward reversed, so subtracting it puts the centre behind the point. With
    // forward along z, a point at z 10 and a trigger 2 ahead, the centre aims for z 12 and the
    // front for 10.
    target = characterController->NearestFit(target - facing * characterController->TriggerAhead(), facing);
  }
  WalkToAndFace(target, kFacingCamera, {});
}

void PlayerController::MoveNextPos(Vec3 target, Action callBack) { WalkToAndFace(target, 0, std::move(callBack)); }

void PlayerController::ToNextAnimation(Action calBack) {
  constexpr double kWalkSeconds = 1.5;
  // Unlike WalkToAndFace, this takes on the height of initPos and adds no last turn, so the object
  // keeps the heading it walked in.
  WalkTo(GameManager::Instance().initPos->Position(), kWalkSeconds).Then(std::move(calBack));
}

// These parts are looked up as optional, since player objects differ in what they have. Code that
// uses them has to check for null first, as PlayAnimator, SmokeCtrl and ChangeDriver do.
void PlayerController::GetMessage() {
  const Node& node = GetNode();
  characterController = node.Get<engine::CharacterController>();
  if (const Node* model = node.Find("Player")) playerAnimatorController = model->Get<PlayerAnimatorController>();
  driver = node.Find("che/Peoples");
  smokeTrans = node.Find("Player/youtong");
  // Has to follow the lookup of smokeTrans, without which it does nothing.
  SmokeCtrl(0);
}

void PlayerController::AddAboutObjectScripts() { SetUpChassis(GetNode().At("che")); }

void PlayerController::SetCarData(bool isCar) {
  // Every load grows into layers, so a layout without room between them is one that the scene never gave.
  if (carData.yDis == 0) {
    throw std::runtime_error(
        fmt::format("'{}' has no carData, the layout of its stack, beside its controller.", GetNode().Path()));
  }
  carData.childTarget = isCar ? &GetNode().At("che/Seeds/Pos") : &FindTagged(GetNode().At("Player"), "Seeds");
}

Node& PlayerController::FindTagged(Node& root, std::string_view tag) {
  Node* found = nullptr;
  root.Visit([&](Node& node) {
    if (node.tag == tag) found = &node;
    return node.tag != tag;
  });
  // Callers get a reference, so a missing tag is reported here, with the path, and not later as a
  // null.
  if (found == nullptr) throw std::runtime_error(fmt::format("'{}' has nothing tagged '{}'.", root.Path(), tag));
  return *found;
}

void PlayerController::SetUpChassis(const Node& chassis) {
  for (Node* wheel : chassis.At("Wheels").Children()) wheel->Add<CarWheelController>();
  cutsController = &chassis.At("Cuts").Add<CutsController>();
}

// Needs SetUpChassis to have run, because cutsController is used here without a check.
void PlayerController::AddCutters() {
  for (Node* blade : cutsController->GetNode().Children()) blade->Add<HumanCutTreeController>();
}

void PlayerController::Steer() {
  const auto& pointer = engine::Slot<engine::Pointer>();
  if (pointer.WasPressed()) {
    if (Helper::IsTouchUi()) {
      // OnStep stops calling Steer from the next step on, and sets the state back after the
      // release.
      GameManager::Instance().gameState = GameState::TOUCHUI;
      return;
    }
    RockerBase::instance()->Show(pointer.Position());
  }
  if (pointer.IsHeld()) Drag(pointer.Position());
  // Not an else, so a release is still handled in a step that also saw the press.
  if (pointer.WasReleased()) EndDrag();
}

void PlayerController::Drag(Vec2 inputPosition) {
  GameManager::Instance().SetControlWheelValue(true);
  // Each axis is a share of the screen. On a screen of 1000 by 2000, a drag of 100 across and 200
  // up gives 0.1 and 0.1, which is an even diagonal.
  const Vec2 touchClickPos = inputPosition / engine::CurrentHost().screen.size;
  if (initClickPos == Vec2(0)) initClickPos = touchClickPos;
  const Vec2 screenDir = engine::Normalized(touchClickPos - initClickPos);
  // In the first step of a drag the origin is the touch itself, so a mere tap neither turns nor
  // moves the object. It also keeps a zero direction from reaching Rotate.
  if (screenDir == Vec2(0)) return;

  // Taken before the turn, so this step still moves along the old heading.
  const Vec3 moveDir = GetNode().Forward();
  Rotate(GetNode().Position() + Vec3(screenDir.x, 0, screenDir.y));
  PlayAnimator(kWalk, true);
  Moveing(moveDir, RockerBase::instance()->OnTouchMove(inputPosition));
}

// Also runs when play is interrupted, so it must not count on the pointer having been released.
void PlayerController::EndDrag() {
  ResetDir();
  StopMove();
  GameManager::Instance().SetControlWheelValue(false);
  RockerBase::instance()->Hide();
}

void PlayerController::Rotate(Vec3 target) {
  Node& node = GetNode();
  const Vec3 direction = target - node.Position();
  // Judged before the turn below. Moveing halves the distance while the angle is above the limit.
  isMove = engine::AngleBetween(node.Forward(), direction) <= angleValue;
  // A share of the turn in each step. Steps are all of one length, however fast frames are drawn.
  const float againRate = ValueSystem::RotateSpeedScaleAgainstWeed();
  // The rate ends up squared, and doubled from 1 upwards: 0.5 turns at 0.25 of rotateSpeed, 1 at
  // twice rotateSpeed.
  const float realRate = againRate < 1 ? againRate : 2 * againRate;
  const float share = InGameStaticConfig::instance().rotateSpeed * againRate * realRate;
  node.SetRotation(engine::Lerp(node.Rotation(), engine::LookRotation(direction), share));
}

void PlayerController::Moveing(Vec3 moveDir, float speedRate) {
  if (!characterController) return;
  // Off the ground, the direction gets a downward part, so the object sinks while it is steered.
  if (!characterController->IsGrounded()) moveDir.y = -1;
  // A speed of 5, a step of 0.02 seconds, a weed scale of 0.5 and a full stick of 1 give 0.05, or
  // 0.025 in a sharp turn.
  const float distance = speed * engine::DeltaTime() * ValueSystem::SpeedScaleAgainstWeed() * speedRate;
  characterController->Move(moveDir * (isMove ? distance : distance / 2));
}

// Moves the node itself and not through characterController. The time is fixed, so a longer way is
// walked faster. The sequence is returned so that callers can add to its end.
engine::Sequence PlayerController::WalkTo(Vec3 target, double seconds) {
  return engine::Sequence()
      .Append(tween::LookAt(GetNode(), target, kTurnSeconds).Eased(Ease::Linear))
      .Call([this] { PlayAnimator(kWalk, true); })
      .Append(tween::Move(GetNode(), target, seconds).Eased(Ease::Linear))
      .Call([this] { StopMove(); });
}

void PlayerController::WalkToAndFace(Vec3 target, float heading, Action callBack) {
  constexpr double kWalkSeconds = 0.5;
  // Keeps the object at its own height, so that it walks level and does not tilt towards the
  // target.
  target.y = GetNode().Position().y;
  // The last turn comes after the walking animation has stopped, and `callBack` after that turn,
  // about 0.7 seconds from the start.
  WalkTo(target, kWalkSeconds)
      .Append(tween::Rotate(GetNode(), {0, heading, 0}, kTurnSeconds).Eased(Ease::Linear))
      .Then(std::move(callBack));
}

}  // namespace game
