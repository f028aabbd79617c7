#pragma once

#include <vector>

#include "core/config/base_build_rows.h"
#include "core/framework/action.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopPanel;

/// The cell of one vehicle or skin: for sale, owned or in use. A skin that is for sale can be tried on for a video.
class ShopUnit : public engine::Component {
 public:
  static void Describe(engine::Fields<ShopUnit>& fields);
  static bool IsTrialRunning();

  void Init(ShopPanel& panel, const game::ShopItem& item, game::ResType kind);
  /// Shows what the profile and the balance say, leaving a running trial aside.
  void Refresh();
  /// Does nothing if the diamonds do not reach.
  void BuyItem();
  /// Puts this item to use, given its own id, or away, given -1.
  void SelectUnit(int index);
  /// Shows the item as owned, to be put to use at a press.
  void ResetUnitBuyBtn();
  /// Shows this skin as the one on trial, and counts down to the end.
  void ShowTrial();
  /// A cell has nothing to check: the panel looks for the running trial.
  void CheackHadTrySkin() {}

 private:
  void ShowForSale();
  void ShowInUse();
  void SetBuyButton(std::string_view term, Action press);
  void ToggleSelect(bool isSelected);
  void ToggleUnitBought(bool isBought);

  /// Offers the trial; with `isRecoverSkin`, after ending the one that has run out.
  void SetBtnTimeState(bool isRecoverSkin);
  void SetTryButton(Action press);
  void StartTrial();
  void SetUpdateShopTime(bool start, Action action = {});
  void UpdateShopTime();
  /// Both forget the trial and leave it to the caller to dress the player; the first spares one that has run out.
  void CancelTryUnit();
  void ResetTryItem();
  void WithdrawTrial();

  ShopUnit& Skin(int id) const;
  int Category() const { return static_cast<int>(ResType); }

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Node> PriceRoot;
  engine::Ref<engine::Button> BuyBtn;
  engine::Ref<engine::Button> TryBtn;
  engine::Ref<engine::Text> TryTimeText;
  engine::Ref<engine::Text> BuyText;
  engine::Ref<engine::Image> ShowBG;
  /// Plain, and in use.
  std::vector<engine::Asset<engine::Sprite>> BgSprites;
  /// Its first child shows while the item is in use, its second while not.
  engine::Ref<engine::Node> BoughtImage;
  game::ShopItem ShopItem;
  game::ResType ResType = game::ResType::Truck;
  engine::Ref<ShopPanel> _shopPanel;
  Action ZeroCallBack;
};

}  // namespace game
