#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/action.h"
#include "core/save/tree_data.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"

namespace engine {
struct Material;
}  // namespace engine

namespace game {

class PlayerController;
class SeedController;
class Timer;

/// What a piece is given when it appears.
struct MoveToPlayer {
  /// For the piece of a plant, bound for the stack of whichever player object is in use when it takes off.
  static MoveToPlayer Of(TreeRecord plant);

  engine::Asset<engine::Material> material;
  TreeRecord treeData;
  std::function<void(PlayerController& player, SeedController& piece, Action onArrival)> action;
};

/// The piece that a cut plant drops. It hops, flies onto the carrier or lies until there is room, and at last flies
/// off. It takes part in a step only while it waits for its turn to take off.
class SeedController : public engine::Component, public IPoolUse {
 public:
  enum class SelfState { NONE, STAND, MOVE, SELL };

  void GetSpawn() override;
  void LoseSpawn() override;
  void OnDisable() override { saleSeq.Kill(); }
  void OnStep() override;

  /// Begins as the piece of a plant that has just been cut.
  void MoveToPlayer(game::MoveToPlayer start);
  /// Begins as a piece that lies on the ground.
  void InitOnStage(game::MoveToPlayer start);
  void ComeOnStage(Action callBack);
  /// Commits the lying pieces near a point to the carrier, as far as it has room.
  static void PickUpAround(engine::Vec3 position);
  /// If it is on its way onto the stack, it arrives now.
  void FinishFlight();

  /// Both fly to `target` and count as delivered. `action` runs just after take-off.
  void StoreSeed(engine::Vec3 target, Action action);
  void SellSeed(engine::Vec3 target, bool isSHowText, const std::string& coinNum, Action action);

  const TreeRecord& GetTreeData() const { return treeData; }
  void SetTreeData(TreeRecord record) { treeData = std::move(record); }
  void SetMaterial(engine::Asset<engine::Material> material);
  void SetState(SelfState state);
  bool CheckSelfState(SelfState state) const { return selfState == state; }

 private:
  void Commit();
  void TakeOff();
  void LieDown();
  void GetUp();

  SelfState selfState = SelfState::NONE;
  TreeRecord treeData;
  /// Counted as carried.
  bool isFLyToman = false;
  bool isFlying = false;
  /// Its place in the list of lying pieces.
  std::optional<size_t> lyingIndex;
  decltype(game::MoveToPlayer::action) flight;
  std::shared_ptr<Timer> hopPause;
  engine::Tween saleSeq;
};

}  // namespace game
