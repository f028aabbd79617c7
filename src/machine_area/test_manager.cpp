/*
 * Registers two methods by name and carries them out: one adds stock to the saved production data,
 * the other pays out dollars.
 */
#include "machine_area/test_manager.h"

#include "core/economy/currency_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"

namespace game {

void TestManager::Describe(engine::Fields<TestManager>& fields) {
  fields.Method("AddWeedItem", &TestManager::AddWeedItem).Method("AddDollar", &TestManager::AddDollar);
}

void TestManager::AddWeedItem() {
  constexpr int kItems = 1000;
  // The amount is per kind, so three kinds would add 3000 items in total.
  for (const WeedType kind : engine::ValuesOf<WeedType>()) PlayerData::MachineAreaData().AddWeedItem(kind, kItems);
}

void TestManager::AddDollar() {
  constexpr double kDollars = 10000;
  CurrencySystem::ObtainDollar(kDollars, false, true);
}

}  // namespace game
