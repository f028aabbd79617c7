/*
 * Keeps the stack of pieces on a player object. A piece joins at the back of `seedStrack`, either
 * flown along a curve or set straight down, and leaves from the back, so its index in the vector
 * is also its place in the layout. Unloading takes one top layer at a time, and the last piece of
 * that layer starts the next round. UnloadLayer and Clear also adjust the carried count, while a
 * plain pop leaves it alone.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "field/plants/data_controller.h"
#include "field/plants/marijuana_model.h"
#include "field/player/bezier_line_tools.h"
#include "field/player/player_controller.h"
#include "field/player/seed_controller.h"
#include "field/player/seed_intake.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int kArcPoints = 10;
constexpr double kSecondsPerPoint = 0.01;

}  // namespace

// With xCount 3 and yCount 2 a layer holds 6, so index 10 lands at 1 across (10 % 3), layer 1 (10
// / 6) and 1 along (10 % 6 / 3). Both counts must be above zero, because they are divisors.
Vec3 CarData::SlotPosition(int index) const {
  const glm::ivec3 slot(index % xCount, index / LayerSize(), index % LayerSize() / xCount);
  return childTarget->LocalPosition() + Vec3(slot) * Vec3(xDis, yDis, zDis);
}

void PlayerController::SeekMoveRoadLine(SeedController& piece, Action callBack) {
  engine::Node& node = piece.GetNode();
  node.SetParent(carData.childTarget->Parent());
  // Read after the change of parent, so that both ends of the curve are in the same space.
  const Vec3 startPos = node.LocalPosition();
  // The place is claimed before the flight, so a piece that takes off while this one is in the air
  // gets the next place.
  const Vec3 endPos = AddStrack(piece);
  const Vec3 middlePos = (startPos + endPos) * 0.5f + engine::kUp * carData.flyHeight;
  engine::tween::Scale(node, carData.seedToCarLocalScale, kArcPoints * kSecondsPerPoint).Eased(engine::Ease::Linear);
  Move(node, BezierLineTools::GetLinePosQueue(kArcPoints, startPos, endPos, middlePos), std::move(callBack));
}

// Each stretch, once done, calls Move again with the remaining points. `action` runs when none are
// left, which for an empty queue is at once.
void PlayerController::Move(engine::Node& node, std::deque<Vec3> points, Action action) {
  if (points.empty()) {
    RunIfSet(action);
    return;
  }
  const engine::Tween stretch = engine::tween::MoveLocal(node, points.front(), kSecondsPerPoint).OwnedBy(this);
  points.pop_front();
  stretch.Then([this, &node, rest = std::move(points), action = std::move(action)]() mutable {
    Move(node, std::move(rest), std::move(action));
  });
}

void PlayerController::CreateSeedToCar(const TreeRecord& record) {
  auto& piece = GameManager::Pools().CreateObject<SeedController>(AssetPath::Seed, {});
  piece.SetTreeData(record);
  piece.SetMaterial(MarijuanaModel::SeedStrToMaterial(record->colorStr));
  PutOnStack(piece);
}

Vec3 PlayerController::AddStrack(SeedController& piece) {
  AddSeedStrack(piece);
  return carData.SlotPosition(StackSize() - 1);
}

void PlayerController::AddSeedStrack(SeedController& piece) { seedStrack.emplace_back(&piece); }

SeedController& PlayerController::GetSeedStrack() {
  // On an empty stack the index wraps round to a huge number and `at` throws.
  SeedController& piece = *seedStrack.at(seedStrack.size() - 1);
  // Must come before the pop, so that the arrival runs while the piece still has its place.
  piece.FinishFlight();
  seedStrack.pop_back();
  return piece;
}

// Reverses the order: a stack of A, B, C with C on top becomes C, B, A with A on top.
void PlayerController::RecoverSeed(const Pieces& stack) {
  std::for_each(stack.rbegin(), stack.rend(), [this](engine::Ref<SeedController> piece) { PutOnStack(*piece); });
}

PlayerController::Pieces PlayerController::UnloadLayer(int most) {
  // Counts from 1 to a full layer: with 6 to a layer, 14 pieces give 2, and 12 give 6 rather than
  // 0.
  const int topLayer = StackSize() > 0 ? (StackSize() - 1) % carData.LayerSize() + 1 : 0;
  Pieces layer;
  for (int i = 0; i < std::min(topLayer, most); ++i) {
    SeedController& piece = GetSeedStrack();
    // GetSeedStrack has already run the arrival of a flying piece, so its callback cannot come
    // after this change of state.
    piece.GetTreeData()->SetTreeState(TreeState::Sell);
    GameManager::Pools().SetParent(piece.GetNode(), AssetPath::Seed);
    layer.emplace_back(&piece);
  }
  DataController::Instance().ReduceCutTreeNum(static_cast<int>(layer.size()));
  EventController::OnWeedProgressUpdate();
  return layer;
}

void PlayerController::PutSeedToStore(engine::Ref<SeedIntake> pad, const Action& action) {
  if (StackSize() == 0 || !pad->IsPlayerOn()) {
    RunIfSet(action);
    return;
  }
  // With no room the layer is empty, no piece carries the next call, and the chain ends without
  // `action`.
  const Pieces layer = UnloadLayer(pad->Room());
  // The items are in the store from take-off, so that no save finds them in the air and no layer outgrows the room.
  for (const auto piece : layer) pad->PushSeed(piece->GetTreeData()->colorStr, piece == layer.back());

  const Action unloadNextLayer = [self = engine::Ref(this), pad, action] { self->PutSeedToStore(pad, action); };
  for (const auto piece : layer) {
    piece->StoreSeed(pad->DropPoint(), piece == layer.back() ? unloadNextLayer : nullptr);
  }
}

void PlayerController::FinishFlights() {
  for (const auto piece : seedStrack) piece->FinishFlight();
}

void PlayerController::ResycleCarSeed() {
  while (StackSize() > 0) GameManager::Pools().Recycle(AssetPath::Seed, GetSeedStrack().GetNode());
}

void PlayerController::Clear() {
  // Has to come first, since ResycleCarSeed empties the stack through which the records are
  // reached.
  for (const auto piece : seedStrack) piece->GetTreeData()->SetTreeState(TreeState::Sell);
  ResycleCarSeed();
  DataController::Instance().ClearCutTreeNum();
  EventController::OnWeedProgressUpdate();
}

void PlayerController::PutOnStack(SeedController& piece) {
  engine::Node& node = piece.GetNode();
  node.SetParent(carData.childTarget->Parent(), engine::Keep::LocalPose);
  node.SetLocalPosition(AddStrack(piece));
  node.SetLocalScale(carData.seedToCarLocalScale);
}

}  // namespace game
