#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class AdRewardController;

/// Owns the reward panel: flies whatever is taken to a counter, and then offers the panel again.
class RewardDemo : public engine::Component {
 public:
  static void Describe(engine::Fields<RewardDemo>& fields);

  void OnStart() override;

 private:
  void Pay(int amount);
  void ShowBalance(int coins) const;

  engine::Ref<AdRewardController> panel;
  engine::Ref<engine::Node> target;
  engine::Ref<engine::Text> balance;
};

}  // namespace game
