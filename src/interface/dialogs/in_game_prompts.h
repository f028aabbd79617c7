#pragma once

#include <string>

#include "core/framework/booster_type.h"
#include "engine/assets/sprite.h"
#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What a prompt offers.
struct StuInGameArouseData {
  std::string title;
  std::string description;
  int diamondAmount = 0;
  engine::Asset<engine::Sprite> icon;
  /// Runs when the offer is accepted.
  Action complete;
};

/// Base of the offers that appear during play, to be taken for a video, for diamonds or for nothing.
class DialogInGameBase : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogInGameBase>& fields);
  void OnCreate() override;
  /// Keeps it out of sight while another window is up, and brings it back once that has gone, since the player is
  /// still on the spot that it belongs to.
  void OnLateStep() override;

  /// `log` is the placement of the video.
  void SetContent(StuInGameArouseData data, std::string log);
  void OnVideoBtnClick();
  void OnDiamondBtnClick();
  void OnFreeBtnClick();
  virtual void OnOptComplete();

 protected:
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  /// Runs after a free acceptance.
  Action freeCallback;

 private:
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Text> textDiamondAmount;
  engine::Ref<engine::Image> imageIcon;
  std::string videoLog;
  StuInGameArouseData contentData;
};

/// Offers a booster from the field; each kind is free the first time.
class DialogBoosterController : public DialogInGameBase {
 public:
  static void Describe(engine::Fields<DialogBoosterController>& fields);
  void SetButtons(BoosterType type);

 private:
  engine::Ref<engine::Node> videoBtn;
  engine::Ref<engine::Node> diamondBtn;
  engine::Ref<engine::Node> freeBtn;
};

/// Says on which island a building opens.
class DialogLockTipController : public DialogInGameBase {
 public:
  void SetContent(std::string title, std::string lockLevel);
};

/// The dealer's offer.
class DialogDrugRVController : public DialogInGameBase {
 public:
  static void Describe(engine::Fields<DialogDrugRVController>& fields);
  /// Only the first trade has a price.
  void SetStatus(bool isFirst);

 private:
  engine::Ref<engine::Node> videoBtn;
  engine::Ref<engine::Node> diamondBtn;
  engine::Ref<engine::Node> tradeBtn;
};

/// The customer's offer, which leads to a conversation.
class DialogSmokerController : public DialogInGameBase {
 public:
  void OnOptComplete() override;

  engine::Ref<engine::Node> smoker;
};

}  // namespace game
