#pragma once

#include <array>
#include <string>

#include "core/config/config_assets.h"
#include "core/save/weed_item_data.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What an island asks for, measured against what has been delivered.
class LevelTarget {
 public:
  /// Beyond its last row the table starts again.
  static LevelTarget OfCurrentIsland();

  int Required(WeedType kind) const;
  /// The kind that is shown first; cigars only ever come second.
  WeedType MainKind() const;
  bool AsksForCigars() const { return row.TargetType == TargetType::CollectD; }
  bool IsMet() const;
  bool IsMet(WeedType kind) const;
  /// "12/103"
  std::string Progress(WeedType kind) const;

 private:
  LevelTargetData row;
};

/// The two rows in which the heads-up display and the vessel's board show the target.
struct LevelTargetRows {
  static void Describe(engine::Fields<LevelTargetRows>& fields);
  void Show(const LevelTarget& target) const;

  /// By `WeedType`.
  std::array<engine::Asset<engine::Sprite>, 4> weedItemIcons;
  std::array<engine::Ref<engine::Node>, 2> targets;
  std::array<engine::Ref<engine::Image>, 2> targetWeedItemIcons;
  std::array<engine::Ref<engine::Text>, 2> targetTexts;
  /// Shown on a row once its count is reached, where the display has them: the count itself goes on past the target.
  std::array<engine::Ref<engine::Node>, 2> doneMarks;
};

}  // namespace game
