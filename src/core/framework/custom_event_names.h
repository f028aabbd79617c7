#pragma once

#include <string>
#include <string_view>

#include "core/framework/big_number.h"
#include "core/framework/booster_type.h"

namespace game {

/// The name of an event, with the type of its payload so that the compiler can check raisers and listeners.
template <class Payload = void>
struct Event {
  constexpr operator std::string_view() const { return name; }

  std::string_view name;
};

/// The dollar balance around a change.
struct StuDollarAmountChanging {
  BigNumber before;
  BigNumber after;
};

/// The diamond balance around a change.
struct StuDiamondAmountChanging {
  int before = 0;
  int after = 0;
};

/// How full the vehicle is, and how much of the island is cut.
struct StuWeedProgressData {
  int carryingCapacity = 0;
  int fullCapacity = 0;
  int currentHarvest = 0;
  int fullHarvest = 0;
};

/// The vehicle and skin just chosen.
struct BoughtItem {
  int truckIndex = 0;
  int skinIndex = 0;
};

/// The attribute just upgraded, and its new level.
struct UpgradeItem {
  int itemIndex = 0;
  int itemLevel = 0;
};

/// Every event of the game.
struct CustomEventNames {
  static constexpr Event<StuDiamondAmountChanging> OnDiamondAmountChange{"OnDiamondAmountChange"};
  static constexpr Event<StuDollarAmountChanging> OnDollarAmountChange{"OnDollarAmountChange"};
  /// Dollars were earned with coins that fly to the counter.
  static constexpr Event<> OnDollarFly{"OnDollarFly"};
  /// After every gain or spending of dollars, also one that the balance refused.
  static constexpr Event<> OnCurrencyChange{"OnCurrencyChange"};
  /// The whole load is to leave the player at once; the payload says whether it is paid for.
  static constexpr Event<bool> OnSaleAllWeed{"OnSaleAllWeed"};
  static constexpr Event<> OnIncomeGainStatusChanged{"OnIncomeGainStatusChanged"};
  static constexpr Event<> OnInGameRandomBoosterChanged{"OnInGameRandomBoosterChanged"};
  /// Told to a booster pick-up's node when it has been spawned and put in place.
  static constexpr Event<> OnBoosterPickupPlaced{"OnBoosterPickupPlaced"};
  /// The game starts after time away, which is paid for.
  static constexpr Event<> OnOfflineRewardDue{"OnOfflineRewardDue"};
  /// A day's sign-in reward is waiting.
  static constexpr Event<> OnSignRewardDue{"OnSignRewardDue"};
  static constexpr Event<bool> OnMusicStatusChanged{"OnMusicStatusChanged"};
  static constexpr Event<bool> OnSoundStatusChanged{"OnSoundStatusChanged"};
  static constexpr Event<> OnAdsRemoved{"OnAdsRemoved"};
  /// True when the licence track or the sign-in dialog opens, false when it closes.
  static constexpr Event<bool> OnShopStatusChanged{"OnShopStatusChanged"};
  static constexpr Event<> OnBoosterTimeOut{"OnBoosterTimeOut"};
  static constexpr Event<> OnConfigLoaded{"OnConfigLoaded"};
  static constexpr Event<> OnFreeBoosterUpdate{"OnFreeBoosterUpdate"};
  static constexpr Event<> OnSaleAmountUpdate{"OnSaleAmountUpdate"};
  static constexpr Event<> OnLicenseUpdate{"OnLicenseUpdate"};
  static constexpr Event<> OnEnterUpgrade{"OnEnterUpgrade"};
  static constexpr Event<> OnEnterFactory{"OnEnterFactory"};
  static constexpr Event<> OnEnterGameShop{"OnEnterGameShop"};
  static constexpr Event<> OnEnterWeedAlbum{"OnEnterWeedAlbum"};
  static constexpr Event<> OnEnterGasStation{"OnEnterGasStation"};
  /// The player drives away from a building that is still locked.
  static constexpr Event<> OnLeaveLockedBuilding{"OnLeaveLockedBuilding"};
  /// The album entry to unlock.
  static constexpr Event<int> OnObtainAlbum{"OnObtainAlbum"};
  static constexpr Event<> OnEnterAreaUnlock{"OnEnterAreaUnlock"};
  static constexpr Event<> OnEnterMachineUpgrade{"OnEnterMachineUpgrade"};
  static constexpr Event<> OnClickStoreAreaUpgrade{"OnClickStoreAreaUpgrade"};
  static constexpr Event<> OnEnterIsland{"OnEnterIsland"};
  static constexpr Event<> OnEnterBoat{"OnEnterBoat"};
  static constexpr Event<> OnEnterNextArea{"OnEnterNextArea"};
  /// The barge casts off for the chosen island, its load gone.
  static constexpr Event<> OnSetSail{"OnSetSail"};
  /// The area whose unlock the sale point offers on the islands where it buys nothing.
  static constexpr Event<int> OnOfferAreaUnlock{"OnOfferAreaUnlock"};
  static constexpr Event<StuWeedProgressData> OnWeedProgressUpdate{"OnWeedProgressUpdate"};
  /// An island is being built, before its field is laid out; the `reload` argument of the island reset.
  static constexpr Event<bool> OnLevelReset{"OnLevelReset"};
  /// A colour of the plants of the island that is being laid out, told once for each colour.
  static constexpr Event<std::string> OnLevelItemColorFound{"OnLevelItemColorFound"};
  /// The `reload` argument of the island reset.
  static constexpr Event<bool> OnLevelPrepared{"OnLevelPrepared"};
  static constexpr Event<> OnNextLevelBagClear{"OnNextLevelBagClear"};
  static constexpr Event<> OnEnterBuilding{"OnEnterBuilding"};
  /// The player object that has become active.
  static constexpr Event<engine::Ref<engine::Node>> OnChangePlayerRole{"OnChangePlayerRole"};
  static constexpr Event<> OnGetWeedItem{"OnGetWeedItem"};
  static constexpr Event<> OnLevelStart{"OnLevelStart"};
  static constexpr Event<BoosterType> OnInGameBoosterAdded{"OnInGameBoosterAdded"};
  static constexpr Event<BoosterType> OnInGameBoosterRemoved{"OnInGameBoosterRemoved"};
  static constexpr Event<> OnEnterNextLevel{"OnEnterNextLevel"};
  static constexpr Event<> OnSaleWeedToSmoker{"OnSaleWeedToSmoker"};
  static constexpr Event<> OnDrugDealerPackObtained{"OnDrugDealerPackObtained"};
  static constexpr Event<> OnStarterPackObtained{"OnStarterPackObtained"};
  static constexpr Event<> OnSpecialPackObtained{"OnSpecialPackObtained"};
  static constexpr Event<> OnRevenue100Obtained{"OnRevenue100Obtained"};
  static constexpr Event<> OnMaxCapacityObtained{"OnMaxCapacityObtained"};
  static constexpr Event<> OnMaxPowerObtained{"OnMaxPowerObtained"};
  static constexpr Event<> OnMachineAreaUpgradeForm{"OnMachineAreaUpgradeForm"};
  /// The bagger, the first machine, has just been built.
  static constexpr Event<> OnClipMachineUnlocked{"OnClipMachineUnlocked"};
  static constexpr Event<> SetGamePlayState{"SetGamePlayState"};
  static constexpr Event<> ShowOverGameEffect{"ShowOverGameEffect"};
  static constexpr Event<> FirstSellSeed{"FirstSellSeed"};
  static constexpr Event<> FirstInProperty{"FirstInProperty"};
  static constexpr Event<> FirstInNextLevel{"FirstInNextLevel"};
  static constexpr Event<> FirstCostMonay{"FirstCostMonay"};
  static constexpr Event<BoughtItem> BoughtProps{"BoughtProps"};
  static constexpr Event<UpgradeItem> UpgradeAttribute{"UpgradeAttribute"};
  static constexpr Event<> GetLicense{"GetLicense"};
  static constexpr Event<> ShowLicensePanel{"ShowLicensePanel"};
  /// Nothing could be saved for longer than the save loop's interval.
  static constexpr Event<> OnSavesFailing{"OnSavesFailing"};
};

}  // namespace game
