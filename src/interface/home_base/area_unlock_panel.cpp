#include "interface/home_base/area_unlock_panel.h"

#include "core/config/config_assets.h"
#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

/// The cigar machines put their goods on the belt that comes with the area before them.
bool NeedsAreaBefore(int areaID) { return areaID == 3 || areaID == 5; }

}  // namespace

void AreaUnlockPanel::Describe(engine::Fields<AreaUnlockPanel>& fields) {
  using Self = AreaUnlockPanel;
  fields("machineIcon", &Self::machineIcon)("machineNameText", &Self::machineNameText);
  fields("unlockButton", &Self::unlockButton)("priceText", &Self::priceText)("baseTimeText", &Self::baseTimeText);
  fields("basePriceText", &Self::basePriceText)("unlockButtonPriceText", &Self::unlockButtonPriceText);
}

void AreaUnlockPanel::OnCreate() {
  ProductionPanel::OnCreate();
  ExtensionTools::SetOnClick(unlockButton, [this] { Unlock(); }, this);
}

void AreaUnlockPanel::ClosePanel() {
  ProductionPanel::ClosePanel();
  if (currentAreaID == 1) Manager().SetUnlockClipMachineTip();
}

void AreaUnlockPanel::SetShowState() {
  currentAreaID = Manager().CurrentUnlockAreaID;
  ShowIcon(machineIcon, "MachineIconAtlas", fmt::format("Machine_{0}", currentAreaID));
  unlockButtonPriceText->SetText(Price() == 0 ? ExtensionTools::Translation("Machine_Free")
                                              : ExtensionTools::ToShortString(Price()));
  machineNameText->SetText(MachineName(currentAreaID));
  priceText->SetText("Income(" + Manager().GetCurrentHandleItemColor() + "):");
  // The new machine starts at its first speed level, which its time shows too. The speed of the machine last picked
  // for an upgrade, another one, promised an income that the new machine did not earn.
  const float firstSpeed = MachineRow(currentAreaID, 1).SpeedRate;
  basePriceText->SetText(IncomeText(currentAreaID, firstSpeed));
  baseTimeText->SetText(TimeText(currentAreaID, firstSpeed));
  SetButtonState();
}

void AreaUnlockPanel::SetButtonState() { SetAvailable(*unlockButton, CanUnlock()); }

engine::Task<> AreaUnlockPanel::Unlock() {
  if (!CanUnlock()) co_return;
  const engine::Ref<AreaUnlockPanel> self = this;
  CurrencySystem::ConsumeDollar(Price());
  // The area counts as open from this call on, so no payout brings the button back while its models load.
  const engine::Task<> building = Manager().UnlockArea();
  SetButtonState();
  co_await building;
  if (self) ClosePanel();
}

bool AreaUnlockPanel::CanUnlock() const {
  if (MachineAreaManager::IsUnlocked(currentAreaID)) return false;
  if (NeedsAreaBefore(currentAreaID) && !MachineAreaManager::IsUnlocked(currentAreaID - 1)) return false;
  return CurrencySystem::CanConsumeDollar(Price());
}

int AreaUnlockPanel::Price() const { return Config().AreaUnlockData.at(currentAreaID).second; }

}  // namespace game
