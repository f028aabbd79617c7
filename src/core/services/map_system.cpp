/*
 * Counts the island pictures under one label and maps an island's number to one of them, so that
 * later islands reuse the earlier pictures.
 */
#include "core/services/map_system.h"

#include <fmt/core.h>

#include "core/services/addressable_system.h"

namespace game {
namespace {

struct MapState {
  int mapAmount = 0;
};

}  // namespace

void MapSystem::Initialize() {
  const std::vector<std::string> addresses = AddressableSystem::GetLocationsByLabel<engine::Sprite>("MapIcons");
  AddressableSystem::PreloadAssets<engine::Sprite>(addresses);
  // Two addresses make one island, so 20 of them give 10.
  engine::Slot<MapState>().mapAmount = static_cast<int>(addresses.size() / 2);
}

int MapSystem::ParseLevel(int level) {
  const int mapAmount = engine::Slot<MapState>().mapAmount;
  // With 10 pictures, level 10 stays 10 and level 11 becomes 1. A count of 0 must not reach the
  // remainder, which would divide by it.
  return mapAmount > 0 ? (level - 1) % mapAmount + 1 : level;
}

engine::Task<engine::Asset<engine::Sprite>> MapSystem::GetMapSprite(int level, bool isUnlock) {
  return AddressableSystem::LoadAsset<engine::Sprite>(
      fmt::format("IslandMap{}_{}", isUnlock ? "Unlock" : "Lock", ParseLevel(level)));
}

}  // namespace game
