/*
 * Runs a piece from its hop after the cut to its flight off the carrier. InitOnStage gives it a
 * record and a way to fly, and after the hop and a pause it begins to step. A step then either
 * lists it among the lying pieces or, if it is already committed, waits for its turn to take off.
 * PickUpAround commits lying pieces later and sends them off without that wait. LoseSpawn undoes
 * all this, so that the pooled piece can start again with another record.
 */
#include "field/player/seed_controller.h"

#include "core/framework/game_static_config.h"
#include "core/framework/timer.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "field/plants/data_controller.h"
#include "field/plants/marijuana_model.h"
#include "field/player/player_controller.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"
#include "field/world/pooled_effects.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

namespace tween = engine::tween;

constexpr float kLooseScale = 0.07f;
constexpr float kPooledScale = 0.15f;
constexpr float kPickUpDistance = 0.5f;
/// Each piece has one step in so many to take off in, so that a burst of cuts leaves as a stream.
constexpr int updateOffset = 2 * GameStaticConfig::UpdatePerFrame;

/// The pieces on the ground, with their places side by side, so that thousands can be searched in no time.
struct LyingPieces {
  // Entry i of both vectors belongs to the same piece, whose `lyingIndex` is i. LieDown and GetUp
  // must change the two together.
  std::vector<Vec3> places;
  std::vector<engine::Ref<SeedController>> pieces;
};

}  // namespace

MoveToPlayer MoveToPlayer::Of(TreeRecord plant) {
  // Looked up first, because the record is moved away in the return.
  auto material = MarijuanaModel::SeedStrToMaterial(plant->colorStr);
  return {std::move(material), std::move(plant), &PlayerController::SeekMoveRoadLine};
}

void SeedController::GetSpawn() {
  SetState(SelfState::STAND);
  GetNode().SetLocalScale(kLooseScale);
}

void SeedController::LoseSpawn() {
  // The hop and the pause end here, or their callbacks could set a piece moving after it went back
  // to the pool.
  tween::KillAll(GetNode());
  Timer::Cancel(hopPause);
  // Takes the piece off the shared list, which would otherwise still offer it to PickUpAround.
  GetUp();
  SetState(SelfState::NONE);
  isFLyToman = isFlying = false;
  GetNode().SetLocalScale(kPooledScale);
  GetNode().SetLocalRotation({});
  treeData = nullptr;
}

void SeedController::OnStep() {
  if (!isFLyToman) {
    LieDown();
  } else if ((engine::FrameCount() - treeData->treeIndex) % updateOffset == 0) {
    TakeOff();
  }
}

void SeedController::MoveToPlayer(game::MoveToPlayer start) {
  InitOnStage(std::move(start));
  // A committed piece still hops first, because it steps only once the pause has set MOVE. Any
  // other piece lies down in its first step.
  if (treeData->CheckTreeState(TreeState::NoSell)) {
    Commit();
  } else {
    EventController::OnWeedProgressUpdate();
  }
}

void SeedController::InitOnStage(game::MoveToPlayer start) {
  constexpr double kPauseSeconds = 0.2;
  SetTreeData(std::move(start.treeData));
  SetMaterial(std::move(start.material));
  flight = std::move(start.action);
  // The timer is kept so that LoseSpawn can cancel it.
  ComeOnStage([this] { hopPause = Timer::DelayAction(this, kPauseSeconds, [this] { SetState(SelfState::MOVE); }); });
}

void SeedController::ComeOnStage(Action callBack) {
  constexpr float kRise = 0.3f;
  constexpr float kFall = 0.32f;
  constexpr double kSeconds = 0.2;
  engine::Node& node = GetNode();
  // The fall is longer than the rise, so the piece settles 0.02 lower than it began: from 1 it
  // goes up to 1.3 and down to 0.98.
  const float top = node.Position().y + kRise;
  engine::Sequence()
      .Append(tween::MoveLocal(node, tween::Axis::Y, top, kSeconds).Eased(Ease::Linear))
      .Append(tween::MoveLocal(node, tween::Axis::Y, top - kFall, kSeconds).Eased(Ease::Linear))
      .BoundTo(node)
      .Then(std::move(callBack));
}

void SeedController::PickUpAround(Vec3 position) {
  auto& lying = engine::Slot<LyingPieces>();
  const auto& data = DataController::Instance();
  // From the back, because a piece that gets up gives its place to the last.
  for (size_t i = lying.places.size(); i-- > 0 && data.CheckOverBagCapacity();) {
    // Compares squares, 0.25 for a reach of 0.5, which spares a square root for each piece.
    if (engine::LengthSquared(lying.places[i] - position) >= kPickUpDistance * kPickUpDistance) continue;
    SeedController& piece = *lying.pieces[i];
    piece.GetUp();
    // The loop asks about room again after each commitment, so it can stop partway through the
    // list.
    piece.Commit();
    piece.TakeOff();
  }
}

void SeedController::FinishFlight() {
  // The end of each stretch of the arc starts the next.
  while (isFlying) tween::CompleteAll(GetNode());
}

void SeedController::StoreSeed(Vec3 target, Action action) {
  constexpr float kFinalScale = 0.05f;
  constexpr double kShrinkSeconds = 1;
  constexpr float kArcHeight = 0.2f;
  constexpr double kFlightSeconds = 0.7;
  constexpr double kWalkerInterval = 0.03;
  constexpr double nextSeedFlyTime = 0.05;

  engine::Node& node = GetNode();
  // Drops whatever tween still moves or scales the piece, so that it cannot pull against the new
  // flight.
  tween::KillAll(node);
  node.SetLocalScale(kLooseScale);
  tween::Scale(node, kFinalScale, kShrinkSeconds);

  const Vec3 start = node.Position();
  const Vec3 middle = ExtensionTools::With((start + target) * 0.5f, {.y = start.y + kArcHeight});
  const engine::Sequence sequence =
      engine::Sequence().Append(tween::MoveAlong(node, {middle, target}, kFlightSeconds).Eased(Ease::InSine));
  if (action)
    sequence.CallAt(GameManager::Instance().CheckIsPeople() ? kWalkerInterval : nextSeedFlyTime, std::move(action));
  // Kept so that OnDisable can stop the flight, and with it the return to the pool.
  saleSeq = sequence.Then([&node] { GameManager::Pools().Recycle(AssetPath::Seed, node); });
  // The item counts from take-off, while the record is still there; LoseSpawn clears it.
  PlayerData::MachineAreaData().AddWeedItem(treeData->colorStr);
}

void SeedController::SellSeed(Vec3 target, bool isSHowText, const std::string& coinNum, Action action) {
  constexpr float kScatter = 0.05f;
  constexpr float kScatterDepth = 0.25f;
  if (isSHowText) {
    auto& random = engine::Slot<engine::Random>();
    const Vec3 scatter{random.Uniform(-kScatter, kScatter), random.Uniform(-kScatter, kScatter),
                       random.Uniform(0, kScatterDepth)};
    // Halfway between piece and target, with some scatter so that labels of pieces sold together
    // do not all cover one another.
    const Vec3 place = (target + GetNode().Position()) * 0.5f + scatter;
    GameManager::Pools().CreateObject<TextController>(AssetPath::Text, place).Rise(coinNum);
  }
  StoreSeed(target, std::move(action));
}

void SeedController::SetMaterial(engine::Asset<engine::Material> material) {
  GetNode().Require<engine::MeshRenderer>().SetMaterial(std::move(material));
}

void SeedController::SetState(SelfState state) {
  selfState = state;
  // MOVE is the one state that takes part in steps; any other switches them off.
  SetStepping(state == SelfState::MOVE);
}

void SeedController::Commit() {
  isFLyToman = true;
  DataController::Instance().CommitTree(treeData);
}

void SeedController::TakeOff() {
  // Stops the steps first, so that the piece cannot take off twice.
  SetState(SelfState::NONE);
  if (!flight) return;
  // Set before the call, because a flight without points arrives inside it and clears the flag
  // again.
  isFlying = true;
  flight(GameManager::Player(), *this, [this] {
    isFlying = false;
    GetNode().SetLocalRotation({});
    DataController::Instance().ChangeTreeDataLists(treeData);
    EventController::OnWeedProgressUpdate();
  });
}

void SeedController::LieDown() {
  auto& lying = engine::Slot<LyingPieces>();
  // Taken before the push, so it is the index that the new entry gets.
  lyingIndex = lying.pieces.size();
  lying.places.push_back(GetNode().Position());
  lying.pieces.emplace_back(this);
  SetStepping(false);
}

void SeedController::GetUp() {
  if (!lyingIndex) return;
  auto& lying = engine::Slot<LyingPieces>();
  const size_t index = *lyingIndex;
  // Fills the gap with the last entry: when B leaves A, B, C, D, the list becomes A, D, C and D
  // now holds index 1. The last piece itself is written over itself and then popped, which is why
  // its own index is reset at the end.
  lying.pieces.back()->lyingIndex = index;
  lying.places[index] = lying.places.back();
  lying.pieces[index] = lying.pieces.back();
  lying.places.pop_back();
  lying.pieces.pop_back();
  lyingIndex.reset();
}

}  // namespace game
