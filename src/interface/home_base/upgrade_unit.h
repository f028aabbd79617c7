#pragma once

#include "core/framework/action.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The row of one attribute in the upgrade panel.
class UpgradeUnit : public engine::Component {
 public:
  static void Describe(engine::Fields<UpgradeUnit>& fields);

  /// Shows the maximum mark, or offers `action` for the price, or for a video if the dollars do not reach.
  void ShowBtn(bool isMax, int price = 0, const Action& action = {});

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> content;
  engine::Ref<engine::Text> levelText;

 private:
  void Offer(int child, Action press) const;

  /// The video button, the pay button and the maximum mark.
  engine::Ref<engine::Node> btnArr;
};

}  // namespace game
