/*
 * Picks a random conversation from a list of addresses and loads just that one. The list is filled
 * when first needed and then kept.
 */
#include "core/services/smoker_talking_system.h"

#include "core/services/addressable_system.h"
#include "engine/base/random.h"

namespace game {
namespace {

struct Conversations {
  std::vector<std::string> configList;
};

}  // namespace

void SmokerTalkingSystem::Initialize() {
  auto& addresses = engine::Slot<Conversations>().configList;
  // An empty list counts as not filled yet, so after a call that came before the catalogue was up,
  // the next one tries again.
  if (addresses.empty()) addresses = AddressableSystem::GetLocationsByLabel<SmokerTalkingConfig>("SmokerTalkingConfig");
}

engine::Task<engine::Asset<SmokerTalkingConfig>> SmokerTalkingSystem::GetOneQuestion() {
  Initialize();
  const auto& addresses = engine::Slot<Conversations>().configList;
  const int choice = engine::Slot<engine::Random>().Below(static_cast<int>(addresses.size()));
  co_return co_await AddressableSystem::LoadAsset<SmokerTalkingConfig>(addresses.at(choice));
}

}  // namespace game
