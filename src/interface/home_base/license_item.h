#pragma once

#include <array>
#include <vector>

#include "core/config/base_build_rows.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class WeedLicensePanel;

/// One level of the licence track, with a free ("nomal") reward and one for holders of the licence ("special").
class LicenseItem : public engine::Component {
 public:
  using IconPair = std::array<engine::Asset<engine::Sprite>, 2>;

  static void Describe(engine::Fields<LicenseItem>& fields);

  /// Throws if a reward cell of the row is not a list of whole numbers.
  void SetConfig(const game::WeedLicenseItem& row, IconPair icons, WeedLicensePanel& panel);
  /// Shows what never changes.
  void RefeshBase();
  /// Shows what is reached and what is claimed, and raises the saved mark if a reward waits.
  void RefeshChane();

  void GetReward(bool isNormal) const;
  static void GetRewardByList(const std::vector<int>& types, const std::vector<int>& counts);

 private:
  enum class RewardState { Ahead, NeedsLicense, Claimable, Claimed };

  RewardState StateOf(bool isNormal, bool isReached) const;
  void ShowReward(bool isNormal, RewardState state);
  void Claim(bool isNormal);

  game::WeedLicenseItem WeedLicenseItem;
  IconPair Sprites;
  /// The parent of each is its button.
  engine::Ref<engine::Image> nomalIcon, specialIcon;
  engine::Ref<engine::Text> nomalText, specialText;
  engine::Ref<engine::Node> nomalGetEffect, nomalGetEffect2, specialGetEffect, specialGetEffect2;
  engine::Ref<engine::Node> nomalGotIcon, specialGotIcon;
  engine::Ref<engine::Node> lockIcon;
  engine::Ref<engine::Animator> Animator1, Animator2;
  engine::Ref<engine::Image> progBar;
  engine::Ref<engine::Node> progEffect;
  engine::Ref<engine::Text> levelText;
  engine::Ref<WeedLicensePanel> _weedLicensePanel;
  std::vector<int> nomalTypeIndexs, nomalRewardCounts, specialTypeIndexs, specialRewardCounts;
};

}  // namespace game
