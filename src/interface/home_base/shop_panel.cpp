/*
 * Builds the shop's units from the config and shows one sheet of them at a time. InitUnits fills
 * shopItemDic by kind and ID and ties each item to the child of the same index; the later lookups
 * rely on that. A tab press stores the tab in BaseBuildUIManager, which a change of diamonds reads
 * back to refresh the right sheet.
 */
#include "interface/home_base/shop_panel.h"

#include "core/config/base_build_config.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/save/player_data.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/home_base/shop_unit.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

// A stored 0, or no value, means that the skin tab has not been opened yet; opening it stores 1.
constexpr const char* kSkinsSeenKey = "IsFirstSkin";
constexpr int kSkinTab = 1;
constexpr int kLastVehicleWithSkins = 2;

}  // namespace

void ShopPanel::Describe(engine::Fields<ShopPanel>& fields) {
  fields("contentRoot1", &ShopPanel::contentRoot1)("contentRoot2", &ShopPanel::contentRoot2);
  fields("sheetRoot", &ShopPanel::sheetRoot)("comingSoonRoot", &ShopPanel::comingSoonRoot);
}

void ShopPanel::OnCreate() {
  BaseBuildPanel::OnCreate();
  const engine::Node& bar = GetNode().At("BottonArr");
  BaseBuildUIManager::Instance().SetBtnState(bar, 0);
  bar.Child(kSkinTab).At("Mark").SetActive(engine::Preferences::Get<int>(kSkinsSeenKey) == 0);
  for (const int tab : {0, kSkinTab}) {
    CustomButtonSystem::AddListener(bar.Child(tab).Require<engine::Button>(), [this, tab] { OnTabClick(tab); });
  }
  CustomEventManager::OnListener(this, CustomEventNames::OnDiamondAmountChange, &ShopPanel::OnDiamondAmountChange);
}

void ShopPanel::InitUnits() {
  const BaseBuildConfig& config = BaseBuildConfig::Instance();
  // Each item is taken as a copy, so the sprite and the bought flag set below do not change the
  // config.
  for (ShopItem item : config.ShopItems) {
    item.Sprite = config.targetSpritesDic.at(item.TextureName);
    if (item.ResType == ResType::Skin && item.ResID == 0) item.SetIsBought(true);
    shopItemDic[item.ResType][item.ResID] = item;
  }
  for (const auto& [kind, items] : shopItemDic) {
    // The first child is the pattern for the missing units. IDs must run from 0 without gaps: with
    // three items, 0, 1 and 2 are looked up, and a missing one throws.
    engine::Node& content = Content(kind);
    while (content.ChildCount() < std::ssize(items)) engine::Instantiate(content.Child(0), &content);
    for (int id = 0; id < std::ssize(items); ++id) GetShopUnitByIndex(kind, id).Init(*this, items.at(id), kind);
  }
  CheackHadTrySkin();
}

void ShopPanel::ShowUnit(ResType kind) {
  const bool isOffered = kind != ResType::Skin || PlayerData::TruckIndex() <= kLastVehicleWithSkins;
  sheetRoot->SetActive(isOffered);
  comingSoonRoot->SetActive(!isOffered);
  if (!isOffered) return;
  // The value of the kind picks the child, so the sheets have to stand in the order of ResType.
  ExtensionTools::ShowOnly(*sheetRoot, &sheetRoot->Child(static_cast<int>(kind)));
  UpdateButtonStatus(kind);
  initialized = true;
}

void ShopPanel::UpdateButtonStatus(ResType kind) {
  if (!shopItemDic.contains(kind)) return;
  for (const auto& [id, item] : shopItemDic.at(kind)) GetShopUnitByIndex(kind, id).Refresh();
  // The trial is shown again after the refresh of the units, so that it has the last word on their
  // look.
  CheackHadTrySkin();
}

void ShopPanel::CheackHadTrySkin() const {
  if (!ShopUnit::IsTrialRunning()) return;
  const int id = PlayerData::SkinTryIndex();
  if (!GetShopItemByIndex(ResType::Skin, id).IsBought()) GetShopUnitByIndex(ResType::Skin, id).ShowTrial();
}

ShopUnit& ShopPanel::GetShopUnitByIndex(ResType kind, int id) const {
  // Trucks and skins have a unit per ID; for other kinds each ID leads to the first unit.
  const bool isKnown = kind == ResType::Truck || kind == ResType::Skin;
  return Content(kind).Child(isKnown ? id : 0).Require<ShopUnit>();
}

void ShopPanel::OnTabClick(int tab) {
  const engine::Node& bar = GetNode().At("BottonArr");
  if (tab == kSkinTab && engine::Preferences::Get<int>(kSkinsSeenKey) == 0) {
    bar.Child(tab).At("Mark").SetActive(false);
    engine::Preferences::Set(kSkinsSeenKey, 1);
  }
  auto& host = BaseBuildUIManager::Instance();
  host.shopItemIndex = tab;
  host.SetBtnState(bar, tab);
  ShowUnit(static_cast<ResType>(tab));
}

void ShopPanel::OnDiamondAmountChange() {
  // Diamonds can change before a sheet has been shown, and until then there is nothing to refresh.
  if (initialized) UpdateButtonStatus(static_cast<ResType>(BaseBuildUIManager::Instance().shopItemIndex));
}

}  // namespace game
