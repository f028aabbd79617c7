/*
 * Cuts the plants that a trigger volume touches and passes the harvest on. TriggerAction sorts
 * contacts by tag; CutTree recycles the standing plant, records a cut copy of it, sends a piece to
 * the player and shows the effect. MeetResistance then sets the walker's speed by the plant's
 * colour.
 */
#include "field/zones/base_trigger.h"

#include "core/config/in_game_static_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/value_system.h"
#include "core/save/archive_system.h"
#include "engine/physics/box_collider.h"
#include "field/plants/data_controller.h"
#include "field/plants/marijuana_model.h"
#include "field/plants/tree_controller.h"
#include "field/player/in_game_feedback.h"
#include "field/player/player_controller.h"
#include "field/player/seed_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"
#include "field/world/pooled_effects.h"

namespace game {
namespace {

/// Hard weed slows the walker down, and makes itself seen, felt and heard.
void MeetResistance(const std::string& color) {
  const bool isTruck = !GameManager::Instance().CheckIsPeople();
  const float rate = ValueSystem::SetSpeedScaleAgainstWeed(isTruck, ArchiveSystem::CurrentLevel(), color);
  InGameVibration::CutVibration(rate);
  // Only a rate strictly below the first table entry counts as hard: against an entry of 0.5, a
  // rate of 0.4 makes smoke and 0.5 does not.
  const bool isHard = rate < InGameStaticConfig::instance().hardnessAndSpeed.at(0).speedRate;
  GameManager::Player().SmokeCtrl(isHard ? 1 : 0);
  // The undoing is left to the callback given to PlayCut, which ends the smoke and sets the scale
  // back to 1.
  InGameAudios::PlayCut([] {
    GameManager::Player().SmokeCtrl(0);
    ValueSystem::SetSpeedScaleAgainstWeed(1, true);
  });
}

}  // namespace

void BaseTrigger::OnCreate() {
  auto* collider = GetNode().Get<engine::Collider>();
  (collider != nullptr ? *collider : GetNode().Add<engine::BoxCollider>()).SetTrigger(true);
}

// A standing plant is cut on entry alone, while a CutTree object is swapped for a pooled one on
// entry or exit.
void BaseTrigger::TriggerAction(engine::Node& obj, bool isEnter) {
  if (obj.tag == "Tree" && isEnter) {
    CutTree(obj);
  } else if (obj.tag == "CutTree") {
    obj.SetActive(false);
    GameManager::Pools().CreateObject(AssetPath::CutTree, obj.Position());
  }
}

void BaseTrigger::CutTree(engine::Node& obj) {
  constexpr engine::Vec3 kAboveRoot{0, 0.1f, 0};
  auto& data = DataController::Instance();
  PoolController& pools = GameManager::Pools();
  GameManager::Instance().FinishTutorialStep(BeginnerGuidance::kCutTree);
  BoosterSystem::OnCutOneWeed(obj.Position());

  auto& tree = obj.Parent()->Require<TreeController>();
  // Capacity is asked before AddBeCutTree below, so the answer does not count this plant.
  tree.ChangeTreeData(data.CheckOverBagCapacity());
  // The record and the position are taken before Recycle hands the node back to the pool.
  const TreeRecord plant = tree.GetTreeData();
  const engine::Vec3 seekPos = tree.GetNode().Position() + kAboveRoot;
  pools.Recycle(AssetPath::Tree, tree.GetNode());

  data.AddBeCutTree(plant->DeepCopyCut(plant->colorStr));
  pools.CreateObject<SeedController>(plant->prop, seekPos).MoveToPlayer(MoveToPlayer::Of(plant));
  pools.CreateObject<EffectController>(AssetPath::Weed, seekPos)
      .SetMaterial(MarijuanaModel::StrToMaterial(plant->colorStr));
  GameManager::Player().GetMoney();
  MeetResistance(plant->colorStr);
}

// Unlike the base, this adds no box: the blade's node must already carry a collider.
void HumanCutTreeController::OnCreate() { GetNode().Require<engine::Collider>().SetTrigger(true); }

}  // namespace game
