/*
 * Shows the licence levels reached by total sales, as a list of rewards and a progress bar.
 * OnCreate finds the bar's control, which InitUnits and Show need; InitUnits copies the goals from
 * the table and fills the rows. The level, the next goal and the progress all derive from those
 * goals and the sales total, and CenterCtrl reads them back from the panel. Show and Close hide
 * and restore the glints on the home screen, and tell others through an event.
 */
#include "interface/home_base/weed_license_panel.h"

#include <algorithm>
#include <array>

#include "core/config/base_build_config.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "field/world/game_manager.h"
#include "interface/home_base/license_item.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

/// By row: the free reward's icon and the licence reward's, as indexes into `Sprites`.
constexpr auto kIconPairs =
    std::to_array<std::pair<int, int>>({{0, 1}, {4, 2}, {1, 6}, {0, 2}, {5, 7}, {0, 3}, {2, 8}});

}  // namespace

void CenterCtrl::Describe(engine::Fields<CenterCtrl>& fields) {
  using Self = CenterCtrl;
  fields("progBar", &Self::progBar)("weedCount", &Self::weedCount)("licenseLevel", &Self::licenseLevel);
  fields("WeedLicensePanel", &Self::WeedLicensePanel)("effect", &Self::effect);
}

void CenterCtrl::RefeshBar() {
  constexpr float kBarLength = 531;
  // Written in full because the member of the same name hides the type here.
  const game::WeedLicensePanel& panel = *WeedLicensePanel;
  licenseLevel->SetText(engine::ToText(panel.licenseLevel()));
  weedCount->SetText(panel.isMaxLevel() ? ""
                                        : engine::Fill("{0}/{1}", game::WeedLicensePanel::currentWeedCount(),
                                                       panel.currentLicenseCount()));
  progBar->SetFillAmount(panel.Progress());
  // The effect sits at the end of the filled part: a progress of 0.5 puts it at 265.5.
  effect->SetAnchoredPosition({panel.Progress() * kBarLength, 0});
}

void WeedLicensePanel::Describe(engine::Fields<WeedLicensePanel>& fields) {
  fields("content", &WeedLicensePanel::content)("Sprites", &WeedLicensePanel::Sprites);
}

void WeedLicensePanel::OnCreate() {
  CenterCtrl = &GetNode().At("FixedRoot/Main/Center").Require<game::CenterCtrl>();
  GetNode().SetActive(false);
  CustomButtonSystem::AddListener(GetNode().At("FixedRoot/CloseBtn").Require<engine::Button>(), [this] { Close(); });
  for (const auto event : {CustomEventNames::OnSaleAmountUpdate, CustomEventNames::GetLicense}) {
    CustomEventManager::OnListener(this, event, &WeedLicensePanel::RefeshLicenseItem);
  }
}

// Clears the flag that Show sets; Close does not clear it itself.
void WeedLicensePanel::OnDisable() { GameManager::Instance().ShowingWeedLicensePanel = false; }

void WeedLicensePanel::InitUnits() {
  const std::vector<WeedLicenseItem>& rows = BaseBuildConfig::Instance().WeedLicenseItems;
  while (content->ChildCount() < std::ssize(rows)) engine::Instantiate(content->Child(0), content.Get());
  // All goals are in place before a row is given the panel. They are appended, so a second call
  // would double them.
  for (const WeedLicenseItem& row : rows) weedCounts.push_back(row.WeedCount);
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Throws if the table has more than the seven rows that have icons.
    const auto [nomal, special] = kIconPairs.at(i);
    auto& item = content->Child(i).Require<LicenseItem>();
    item.SetConfig(rows[i], {Sprites.at(nomal), Sprites.at(special)}, *this);
    licenseItems.emplace_back(&item);
  }
  CenterCtrl->RefeshBar();
}

void WeedLicensePanel::Show() {
  const engine::Node& scene = engine::Slot<engine::Scene>().Root();
  // Close lights the two glints found here, so it relies on an earlier Show.
  effect1 = scene.Find("UICanvas/UIHome/Left/License/Glint1");
  effect2 = scene.Find("UICanvas/UIHome/Left/License/Glint2");
  ShowEffects(false);
  GetNode().SetActive(true);
  CenterCtrl->RefeshBar();
  RefeshLicenseItem();
  PelloraAppInteraction::GameLogEvent("custom_weedlicense_click");
  CustomEventManager::DispatchEvent(CustomEventNames::OnShopStatusChanged, true);
  GameManager::Instance().ShowingWeedLicensePanel = true;
}

void WeedLicensePanel::Close() {
  ShowEffects(true);
  CustomEventManager::DispatchEvent(CustomEventNames::OnShopStatusChanged, false);
  GetNode().SetActive(false);
}

void WeedLicensePanel::ShowEffects(bool on) {
  for (const auto effect : {effect1, effect2}) ExtensionTools::TrySetActive(effect, on);
}

void WeedLicensePanel::RefeshLicenseItem() {
  for (const auto item : licenseItems) item->RefeshChane();
}

int WeedLicensePanel::licenseLevel() const {
  // Counts the goals reached, equal ones included, and needs them in ascending order. With goals
  // 10, 30 and 60, sales of 5 give 0 and sales of 30 give 2.
  const auto reached = std::ranges::upper_bound(weedCounts, currentWeedCount()) - weedCounts.begin();
  // At 60 all three are reached, and one less keeps the level an index into the goals.
  return static_cast<int>(isMaxLevel() ? reached - 1 : reached);
}

bool WeedLicensePanel::isMaxLevel() const { return !weedCounts.empty() && currentWeedCount() >= weedCounts.back(); }

int WeedLicensePanel::currentWeedCount() { return ArchiveSystem::WeedTotalSaleAmount(); }

// The goal being worked towards: with those goals, level 2 points at 60. At the maximum it stays
// at the last one.
int WeedLicensePanel::currentLicenseCount() const { return weedCounts.empty() ? 0 : weedCounts.at(licenseLevel()); }

float WeedLicensePanel::Progress() const {
  if (isMaxLevel()) return 1;
  const int goal = currentLicenseCount();
  // Counted from zero, not from the last goal reached: 30 of 60 gives 0.5. Without goals the bar
  // is empty.
  return goal > 0 ? static_cast<float>(currentWeedCount()) / static_cast<float>(goal) : 0;
}

}  // namespace game
