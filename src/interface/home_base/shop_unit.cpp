/*
 * Drives one cell of the shop through for sale, owned and in use, and runs the timed trial of a
 * skin. Init ties the cell to its item and panel and has to come first, since the rest reads both;
 * Refresh then picks the state from the profile and the balance. Buying and selecting both end in
 * SelectUnit, which resets the cell used before, stores the choice and announces it. A trial is
 * kept in the profile as a skin index and an end time, apart from the stored choice, and the tried
 * cell counts it down.
 */
#include "interface/home_base/shop_unit.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/ads_system.h"
#include "core/services/vesk_event_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "interface/home_base/gray_image_ctrl.h"
#include "interface/home_base/shop_panel.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

constexpr const char* kBuyTerm = "1057";
constexpr const char* kInUseTerm = "1083";
constexpr const char* kUseTerm = "1084";
constexpr std::chrono::minutes kTrialLength{5};

// The skin is passed in because one on trial is not the chosen skin of the profile.
void Dress(int skin) {
  CustomEventManager::DispatchEvent(CustomEventNames::BoughtProps, {PlayerData::TruckIndex(), skin});
}

}  // namespace

void ShopUnit::Describe(engine::Fields<ShopUnit>& fields) {
  using Self = ShopUnit;
  fields("Icon", &Self::Icon)("PriceText", &Self::PriceText)("PriceRoot", &Self::PriceRoot);
  fields("BuyBtn", &Self::BuyBtn)("TryBtn", &Self::TryBtn)("TryTimeText", &Self::TryTimeText);
  fields("BuyText", &Self::BuyText)("ShowBG", &Self::ShowBG)("BgSprites", &Self::BgSprites);
  fields("BoughtImage", &Self::BoughtImage);
  // RepeatCall and CancelRepeatedCall are given this name as a string, so the three have to match.
  fields.Method("UpdateShopTime", &Self::UpdateShopTime);
}

// The index outlives the end time until something clears it, so both are checked.
bool ShopUnit::IsTrialRunning() {
  return PlayerData::SkinTryIndex() >= 0 && PlayerData::SkinTryTime() > engine::DateTime::Now();
}

void ShopUnit::Init(ShopPanel& panel, const game::ShopItem& item, game::ResType kind) {
  ShopItem = item;
  ResType = kind;
  _shopPanel = &panel;
  ToggleSelect(false);
  ToggleUnitBought(false);
  Icon->sprite = item.Sprite;
  PriceText->SetText(std::to_string(item.Price));
  PriceRoot->Require<engine::Layout>().Rebuild();
}

void ShopUnit::Refresh() {
  const bool isOwned = ShopItem.IsBought();
  isOwned ? ResetUnitBuyBtn() : ShowForSale();
  if (PlayerData::GetStoreItem(Category()) == ShopItem.ResID) ShowInUse();
  if (!isOwned && ResType == game::ResType::Skin) {
    SetBtnTimeState(false);
  } else {
    TryBtn->GetNode().SetActive(false);
  }
}

void ShopUnit::BuyItem() {
  if (ArchiveSystem::DiamondAmount() < ShopItem.Price) return;
  // The trial goes while the skin still counts as unowned. SelectUnit below ends a running trial
  // as well, which covers the purchase of a vehicle.
  if (ResType == game::ResType::Skin) ResetTryItem();
  ShopItem.SetIsBought(true);
  VeskEventManager::Instance().LogEventShop(Category(), std::to_string(ShopItem.ResID));
  ArchiveSystem::SetDiamondAmount(ArchiveSystem::DiamondAmount() - ShopItem.Price);
  SelectUnit(ShopItem.ResID);
}

void ShopUnit::SelectUnit(int index) {
  CancelTryUnit();
  // The old cell is reset before this one is marked, because both can be the same cell, which then
  // has to end up in use.
  if (const int previous = PlayerData::GetStoreItem(Category()); previous >= 0) {
    _shopPanel->GetShopUnitByIndex(ResType, previous).ResetUnitBuyBtn();
  }
  if (index >= 0) {
    PlayerData::SetTempStoreItem(Category(), index);
    ShowInUse();
  }
  PlayerData::SetStoreItem(Category(), index);
  engine::LogInfo("当前要派发的事件为{}++++{}", PlayerData::TruckIndex(), PlayerData::SkinIndex());
  Dress(PlayerData::SkinIndex());
}

void ShopUnit::ResetUnitBuyBtn() {
  ToggleSelect(false);
  ToggleUnitBought(true);
  SetBuyButton(kUseTerm, [this] { SelectUnit(ShopItem.ResID); });
}

void ShopUnit::ShowForSale() {
  ToggleSelect(false);
  const bool canPay = ArchiveSystem::DiamondAmount() >= ShopItem.Price;
  // An empty action greys the button. With a price of 50, a balance of 50 is enough.
  SetBuyButton(kBuyTerm, canPay ? Action([this] { BuyItem(); }) : Action());
}

void ShopUnit::ShowInUse() {
  ToggleSelect(true);
  SetBuyButton(kInUseTerm, [this] {
    engine::LogInfo("当前按钮");
    SelectUnit(PlayerData::kNone);
  });
}

void ShopUnit::SetBuyButton(std::string_view term, Action press) {
  BuyText->SetText(ExtensionTools::Translation(term));
  BuyBtn->GetNode().Require<GrayImageCtrl>().SetPressState(press != nullptr);
  CustomButtonSystem::SetListener(*BuyBtn, std::move(press));
}

void ShopUnit::ToggleSelect(bool isSelected) {
  // The two orders are opposite: sprite 1 but child 0 stands for in use.
  ShowBG->sprite = BgSprites.at(isSelected ? 1 : 0);
  ExtensionTools::ShowOnly(*BoughtImage, &BoughtImage->Child(isSelected ? 0 : 1));
}

void ShopUnit::ToggleUnitBought(bool isBought) {
  BoughtImage->SetActive(isBought);
  PriceRoot->SetActive(!isBought);
}

void ShopUnit::SetBtnTimeState(bool isRecoverSkin) {
  if (isRecoverSkin) {
    // Cleared first, so that SelectUnit finds no trial left to cancel.
    PlayerData::SetSkinTryIndex(PlayerData::kNone);
    if (const int before = PlayerData::TrySkinCancelIndex(); before >= 0) {
      Skin(before).SelectUnit(before);
    } else {
      engine::LogInfo("{}派发道具{}", PlayerData::TruckIndex(), PlayerData::SkinIndex());
      Dress(PlayerData::SkinIndex());
    }
  }
  SetTryButton([this] { AdsSystem::OfferVideo(this, "video_try_skin", [this] { StartTrial(); }); });
}

void ShopUnit::SetTryButton(Action press) {
  const bool isOffered = press != nullptr;
  engine::Node& button = TryBtn->GetNode();
  button.SetActive(!ShopItem.IsBought());
  button.At("Tip").SetActive(isOffered);
  button.At("TimeText").SetActive(!isOffered);
  TryBtn->SetInteractable(isOffered);
  CustomButtonSystem::SetListener(*TryBtn, std::move(press));
}

void ShopUnit::StartTrial() {
  // It may have been bought while the video's answer was on its way.
  if (ShopItem.IsBought()) return;
  // Clears any earlier trial, even one whose time is up, before its index is overwritten;
  // otherwise its cell would go on counting.
  WithdrawTrial();
  PlayerData::SetSkinTryTime(engine::DateTime::Now() + kTrialLength);
  PlayerData::SetSkinTryIndex(ShopItem.ResID);
  engine::LogInfo("当前试用索引{}", ShopItem.ResID);
  Dress(ShopItem.ResID);
  ShowTrial();
}

void ShopUnit::ShowTrial() {
  // The player's own skin offers a press to go back to it, which ends the trial through
  // SelectUnit.
  if (const int own = PlayerData::SkinIndex(); own >= 0) Skin(own).ResetUnitBuyBtn();
  SetTryButton({});
  SetUpdateShopTime(true, [this] { SetBtnTimeState(true); });
}

void ShopUnit::SetUpdateShopTime(bool start, Action action) {
  // Cancelled on a start as well, so that two countdowns do not run on one cell.
  CancelRepeatedCall("UpdateShopTime");
  if (!start) return;
  ZeroCallBack = std::move(action);
  RepeatCall("UpdateShopTime", 0, 1);
}

void ShopUnit::UpdateShopTime() {
  engine::LogInfo("开始更新{}", GetNode().name);
  const engine::DateTime now = engine::DateTime::Now();
  if (const engine::DateTime end = PlayerData::SkinTryTime(); end >= now) {
    TryTimeText->SetText(Helper::GetTimerString(now, end, false));
    return;
  }
  // Stopping leaves ZeroCallBack in place, so it can still run here. The repeat has to end first,
  // or the callback could come again a second later.
  SetUpdateShopTime(false);
  RunIfSet(ZeroCallBack);
}

void ShopUnit::CancelTryUnit() {
  if (IsTrialRunning()) WithdrawTrial();
}

void ShopUnit::ResetTryItem() {
  const int tried = PlayerData::SkinTryIndex();
  if (tried < 0) return;
  WithdrawTrial();
  if (tried == ShopItem.ResID) {
    engine::LogInfo("停止更新时间+++");
    // WithdrawTrial has just offered the trial again, as the skin is not marked as bought yet.
    TryBtn->GetNode().SetActive(false);
  } else {
    engine::LogInfo("{}++++++/////////++{}", tried, ShopItem.ResID);
  }
}

void ShopUnit::WithdrawTrial() {
  if (PlayerData::SkinTryIndex() < 0) return;
  // The index leads to the cell, so it is cleared only after the cell has been reset.
  ShopUnit& tried = Skin(PlayerData::SkinTryIndex());
  tried.SetUpdateShopTime(false);
  tried.SetBtnTimeState(false);
  PlayerData::SetSkinTryIndex(PlayerData::kNone);
}

ShopUnit& ShopUnit::Skin(int id) const { return _shopPanel->GetShopUnitByIndex(game::ResType::Skin, id); }

}  // namespace game
