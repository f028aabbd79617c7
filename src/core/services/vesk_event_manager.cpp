/*
 * Turns indexes, levels and panel types into event names and passes them to the analytics call.
 * The tables are matched by position or by panel type. A panel or shop index without an entry logs
 * nothing, while an unknown attribute is logged as "none".
 */
#include "core/services/vesk_event_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/pellora_app_interaction.h"

namespace game {
namespace {

/// The attribute levels that earn an event of their own.
constexpr std::array levelArr{1, 5, 10, 20, 30, 50, 100};

// The position is the attribute's index, so a new name belongs at the end; inserted earlier, it
// would shift the events of those after it.
constexpr std::array kAttributeEvents{
    "custom_power_finish",         "custom_speed_finish",        "custom_fansize_finish",
    "custom_fanspeed_finish",      "custom_bagcapacity_finish",  "custom_truckspeed_finish",
    "custom_truckcapacity_finish", "custom_truckfansize_finish",
};
constexpr std::array kShopEvents{"custom_shop_buy_trunk", "custom_shop_buy_skin", "custom_gas_get_extra"};
constexpr std::array kPanelEvents{
    std::pair{BaseBuildType::Store, "custom_shop_entry"},
    std::pair{BaseBuildType::Upgrade, "custom_upgrade_entry"},
    std::pair{BaseBuildType::GasStation, "custom_gas_entry"},
    std::pair{BaseBuildType::Album, "custom_museum_entry"},
};

// `content` may be text or a number: the shop passes a type, the licence a level.
void LogWithContent(const std::string& name, const auto& content) {
  PelloraAppInteraction::GameLogEvent(name, JsonObject("content-type", content));
}

}  // namespace

std::string VeskEventManager::GetEventLogKeyByIndex(int index) const {
  return index >= 0 && index < std::ssize(kAttributeEvents) ? kAttributeEvents[index] : "none";
}

void VeskEventManager::LogEventUpgrade(int index, int count) const {
  const std::string name = GetEventLogKeyByIndex(index);
  PelloraAppInteraction::GameLogEvent(name);
  // The binary search relies on levelArr being in ascending order. Index 0 at level 10 logs
  // "custom_power_finish" and "custom_power_finish_10"; at level 11 it logs only the first.
  if (std::ranges::binary_search(levelArr, count))
    PelloraAppInteraction::GameLogEvent(fmt::format("{}_{}", name, count));
}

void VeskEventManager::LogEventAlbum(int level) const {
  PelloraAppInteraction::GameLogEvent("custom_museum_level");
  // The first event counts all levels together, this one each level by itself.
  PelloraAppInteraction::GameLogEvent(fmt::format("custom_museum_level_{}", level));
}

void VeskEventManager::LogEventShowPanel(BaseBuildType type) const {
  for (const auto& [panel, name] : kPanelEvents) {
    if (panel == type) PelloraAppInteraction::GameLogEvent(name);
  }
}

void VeskEventManager::LogEventShop(int index, const std::string& type) const {
  if (index >= 0 && index < std::ssize(kShopEvents)) LogWithContent(kShopEvents[index], type);
}

void VeskEventManager::LogEvenetLicenese(bool isNomal, int level) const {
  LogWithContent(isNomal ? "custom_weedlicense_normal_reward" : "custom_weedlicense_paid_reward", level);
}

}  // namespace game
