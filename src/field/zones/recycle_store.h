#pragma once

#include "core/framework/action.h"
#include "field/zones/base_store.h"

namespace game {

/// The sale point. On the first island it buys the load, layer by layer; later it offers the first machine area.
class RecycleStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
  void ExitAction(engine::Node& /*obj*/) override { SetBoolValue(false, true); }

  /// A sale that the player has driven in for, which `selfSell` says, goes on only while `isInTrigger` holds.
  void SetBoolValue(bool isInTriggerValue, bool selfSellValue);
  /// Sells and then runs `action`, but only on the first island.
  void Sell(Action action);
  /// Sells the top layer, and has the next follow.
  void CarToStore(const Action& action);
  static void ShowAreaUnlockPanel();
  static void CancelFirstSellSeedEvent();

 protected:
  Entry GetEntry() const override { return Entry::PassThrough; }

 private:
  bool isInTrigger = false;
  bool selfSell = true;
  /// The island whose prices are paid.
  int currentLevel = 1;
};

}  // namespace game
