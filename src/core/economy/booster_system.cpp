/*
 * Keeps two saved collections, the end times of active boosters and the kinds on offer, by taking
 * a copy from the archive, changing it and writing it back; without the write, a change is lost.
 * Adding and removing announce themselves by event once the save is up to date. A separate
 * schedule, held in an engine slot rather than the archive, decides when cutting weed brings a
 * pick-up.
 */
#include "core/economy/booster_system.h"

#include <optional>

#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/services/addressable_system.h"
#include "engine/assets/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/ui/localization.h"

namespace game {
namespace {

using engine::DateTime;

constexpr size_t kOfferSize = 2;
constexpr float kPickupHeight = 0.3f;
/// The terms of the names follow each other in the order of the kinds.
constexpr int kFirstNameTerm = 1006;

// An empty time means that nothing is scheduled yet. The flag stays true from scheduling until a
// pick-up is spawned, so a time that has passed does not bring a second one.
struct PickupSchedule {
  bool canCheckGenerateBooster = false;
  std::optional<DateTime> nextBoosterTime;
};

// The list must not be empty, because front() needs at least one drawn value.
BoosterType AnyOf(const std::vector<BoosterType>& types) { return Helper::GetRandomValues(types, 1).front(); }

// Loading may outlast the call, so the pick-up can appear some time after the cut. Both parameters
// are taken by value because the coroutine still needs them after the caller has moved on.
engine::Task<> SpawnPickup(BoosterType type, engine::Vec3 position) {
  const auto prefab = co_await BoosterSystem::GetBoosterPickup(type);
  engine::Node& pickup = engine::Instantiate(*prefab);
  pickup.SetPosition(position + kPickupHeight * engine::kUp);
  // Sent after the position is set, so that listeners find the pick-up in its final place.
  CustomEventManager::DispatchEvent(&pickup, CustomEventNames::OnBoosterPickupPlaced);
}

}  // namespace

void BoosterSystem::Initialize() {
  auto ends = ArchiveSystem::BoostersInGame();
  // IsActive looks only at presence, so an expired entry left in here would still count as active.
  // One that ends exactly now goes too.
  std::erase_if(ends, [](const auto& booster) { return booster.second <= DateTime::Now(); });
  ArchiveSystem::SetBoostersInGame(ends);
}

bool BoosterSystem::IsActive(BoosterType type) { return ArchiveSystem::BoostersInGame().contains(type); }

void BoosterSystem::Add(BoosterType type) {
  auto ends = ArchiveSystem::BoostersInGame();
  // A new kind starts from now, while one already present keeps its end and has the duration
  // added: if the duration were 60 seconds, a booster with 20 seconds left would end in 80.
  DateTime& end = ends.try_emplace(type, DateTime::Now()).first->second;
  end = end + engine::FromSeconds(GameStaticConfig::BoosterEffectDuration);
  ArchiveSystem::SetBoostersInGame(ends);

  auto offer = ArchiveSystem::BoosterRandomInGame();
  // Does nothing if the kind was not on offer, so boosters from elsewhere can be added the same
  // way.
  std::erase(offer, type);
  ArchiveSystem::SetBoosterRandomInGame(offer);
  CustomEventManager::DispatchEvent(CustomEventNames::OnInGameBoosterAdded, type);
}

// Removing a kind that is not active changes nothing in the save, but the event is still sent.
void BoosterSystem::Remove(BoosterType type) {
  auto ends = ArchiveSystem::BoostersInGame();
  ends.erase(type);
  ArchiveSystem::SetBoostersInGame(ends);
  CustomEventManager::DispatchEvent(CustomEventNames::OnInGameBoosterRemoved, type);
}

std::vector<BoosterType> BoosterSystem::ListBoosterTypes() { return engine::ValuesOf<BoosterType>(); }

std::vector<BoosterType> BoosterSystem::GenerateRandomBoostersInUI() {
  auto offer = Helper::GetRandomValues(ListBoosterTypes(), kOfferSize);
  ArchiveSystem::SetBoosterRandomInGame(offer);
  return offer;
}

void BoosterSystem::GenerateOneBoosterInUI(const std::vector<BoosterType>& excludeType) {
  auto candidates = ListBoosterTypes();
  // With fewer exclusions than kinds, at least one candidate is left for AnyOf to draw.
  if (excludeType.size() >= candidates.size()) return;
  for (const BoosterType excluded : excludeType) std::erase(candidates, excluded);
  auto offer = ArchiveSystem::BoosterRandomInGame();
  offer.push_back(AnyOf(candidates));
  ArchiveSystem::SetBoosterRandomInGame(offer);
}

BoosterType BoosterSystem::GenerateRandomBoosterInGame() { return AnyOf(ListBoosterTypes()); }

engine::Task<engine::Asset<engine::Sprite>> BoosterSystem::GetBoosterIcon(BoosterType type, BoosterIconStyle style) {
  const auto atlas = co_await AddressableSystem::LoadAsset<engine::SpriteAtlas>("BoosterIcons");
  // The sprite is found by the two enumerator names joined, such as "DoubleGainDialog", so
  // renaming an enumerator means renaming sprites as well.
  co_return atlas->Copy(fmt::format("{}{}", engine::NameOf(type), engine::NameOf(style)));
}

engine::Task<engine::Asset<engine::Prefab>> BoosterSystem::GetBoosterPickup(BoosterType type) {
  return AddressableSystem::LoadAsset<engine::Prefab>(fmt::format("{}Pickup", engine::NameOf(type)));
}

std::string BoosterSystem::GetBoosterName(BoosterType type, bool /*forShort*/) {
  if (engine::NameOf(type).empty()) return "Booster Type Error";
  // The term is a number written as text: the kind with value 2 has term 1008. Reordering the
  // kinds would shift their names.
  return ExtensionTools::Translation(std::to_string(kFirstNameTerm + static_cast<int>(type)));
}

void BoosterSystem::OnCutOneWeed(engine::Vec3 position) {
  auto& schedule = engine::Slot<PickupSchedule>();
  if (!schedule.nextBoosterTime) ReGenerateInGameBooster();
  if (!schedule.canCheckGenerateBooster || DateTime::Now() <= schedule.nextBoosterTime) return;
  // Cleared before loading begins, so that further cuts in the meantime do not spawn more. The
  // time stays set, which keeps the next cut from scheduling anew.
  schedule.canCheckGenerateBooster = false;
  SpawnPickup(GenerateRandomBoosterInGame(), position);
}

void BoosterSystem::ReGenerateInGameBooster() {
  engine::Slot<PickupSchedule>() = {
      .canCheckGenerateBooster = true,
      .nextBoosterTime = DateTime::Now() + engine::FromSeconds(GameStaticConfig::NextBoosterDuration())};
}

// Clearing the time is enough, because the next cut then renews both fields.
void BoosterSystem::RecoverNextBoosterTime() { engine::Slot<PickupSchedule>().nextBoosterTime.reset(); }

}  // namespace game
