/*
 * Ties three buttons to static functions that call the game's currency and machine-area code with
 * fixed amounts. They use no state of the panel, so other code can call them without one.
 */
#include "devtools/ui_test_area.h"

#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/ui/button.h"

namespace game {
namespace {

// Dollars and diamonds share this number, so a change here affects both buttons.
constexpr int kGrant = 10000;
// This many are added of each kind, not in total, and again at every press: two presses add 6000
// of each.
constexpr int kItemsToFinish = 3000;

}  // namespace

void UITestArea::Describe(engine::Fields<UITestArea>& fields) {
  fields("testAddMoneyButton", &UITestArea::testAddMoneyButton);
  fields("testAddDiamondButton", &UITestArea::testAddDiamondButton);
  fields("testFinishCurrentLevelButton", &UITestArea::testFinishCurrentLevelButton);
}

void UITestArea::OnCreate() {
  ExtensionTools::SetOnClick(testAddMoneyButton, TestAddMoney);
  ExtensionTools::SetOnClick(testAddDiamondButton, TestAddDiamond);
  ExtensionTools::SetOnClick(testFinishCurrentLevelButton, TestFinishCurrentLevel);
}

void UITestArea::TestAddMoney() { CurrencySystem::ObtainDollar(kGrant, /*fly=*/false, /*doMulti=*/true); }

void UITestArea::TestAddDiamond() { CurrencySystem::ObtainDiamond(kGrant); }

// No level is marked as finished here; items of every WeedType are added, whichever the current
// level asks for.
void UITestArea::TestFinishCurrentLevel() {
  for (const WeedType kind : engine::ValuesOf<WeedType>())
    PlayerData::MachineAreaData().AddWeedItem(kind, kItemsToFinish);
}

}  // namespace game
