#pragma once

#include "field/zones/base_store.h"

namespace game {

/// The pier. Once the island's targets are met it leads to the map, and from there it runs the crossing.
class NextLevelStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
  void ExitAction(engine::Node& /*obj*/) override { currentName.clear(); }

  /// The glow that calls the player.
  void ShowEffect(bool isShow) { effect->SetActive(isShow); }
  static void CancelFirstInNextEvent();

 protected:
  Entry GetEntry() const override { return Entry::Board; }
  void GetTargetPos() override;

 private:
  void Cross();

  engine::Ref<engine::Node> effect;
  engine::Ref<engine::Node> targetPos;
};

}  // namespace game
