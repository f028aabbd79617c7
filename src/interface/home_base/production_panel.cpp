/*
 * Supplies what the selling panels share: lookups in the tables, texts for income and time, the
 * look of buttons and a progress bar. A subclass fills itself in SetShowState, while the currency
 * signal connected here drives its SetButtonState.
 */
#include "interface/home_base/production_panel.h"

#include "core/config/game_config_manager.h"
#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/home_base/gray_image_ctrl.h"
#include "machine_area/machine_area_manager.h"

namespace game {

void ProductionPanel::OnCreate() {
  BaseBuildPanel::OnCreate();
  Manager().CurrencyChangeAction.Connect(this, [this] {
    // A hidden panel can skip this, since its next showing runs SetShowState.
    if (GetNode().IsActive()) SetButtonState();
  });
}

MachineAreaManager& ProductionPanel::Manager() { return *MachineAreaManager::Instance(); }

const MachineAreaConfigSo& ProductionPanel::Config() { return MachineAreaManager::Config(); }

const MachineData& ProductionPanel::MachineRow(int machineID, int level) {
  return RowOf(GameConfigManager::Instance()->MachineDataSos.at(machineID - 1)->MachineDatas, level);
}

std::string ProductionPanel::MachineName(int machineID) {
  return ExtensionTools::Translation(fmt::format("Machine_Name_{0}", machineID));
}

std::string ProductionPanel::LevelText(int level) { return fmt::format("Lv {0}", level); }

std::string ProductionPanel::DollarText(double amount) { return "<sprite=0> " + ExtensionTools::ToShortString(amount); }

std::string ProductionPanel::IncomeText(int machineID, float speedFactor) {
  constexpr float kMinute = 60;
  // Items per minute times the multipliers: with 6 seconds per item, a speed factor of 2 and the
  // other multipliers at 1, this is 60 / 6 * 2 = 20. At a price of 5 the income is 100.
  const float price2PerMinFactor = kMinute / Config().MachineTime.at(machineID) * speedFactor *
                                   Manager().MenuAdSpeedFactor * CurrencySystem::GetDollarMulti();
  return DollarText(Manager().GetCurrentHandleItemPrice(machineID) * price2PerMinFactor) + "/min";
}

std::string ProductionPanel::TimeText(int machineID, float speedFactor) {
  return fmt::format("{:.1f}s", Config().MachineTime.at(machineID) / speedFactor);
}

void ProductionPanel::SetAvailable(const engine::Button& button, bool isAvailable) {
  button.GetNode().Require<GrayImageCtrl>().SetPressState(isAvailable);
}

engine::Task<> ProductionPanel::ShowIcon(engine::Ref<engine::Image> image, std::string atlas, std::string name) {
  const auto sprites = co_await MachineAreaManager::LoadAtlas(std::move(atlas));
  // The image may be gone by the time the atlas has loaded, so it is tested after the wait.
  if (image) image->sprite = sprites->Copy(name);
}

void ProductionPanel::PlayProgress(engine::Ref<engine::Image> bar, bool isLast) {
  constexpr double kFillSeconds = 0.2;
  ResetProgress(*bar, false);
  filling = engine::tween::Value(0.0f, 1, kFillSeconds, [bar](float fill) { bar->SetFillAmount(fill); })
                .OwnedBy(this)
                .Then([this, bar, isLast] { ResetProgress(*bar, isLast); });
}

void ProductionPanel::ResetProgress(engine::Image& bar, bool isLast) {
  // Ends a running fill first, as its next step would overwrite the amount set here.
  filling.Kill();
  bar.SetFillAmount(isLast ? 1 : 0);
}

}  // namespace game
