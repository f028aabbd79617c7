#pragma once

#include <cstdint>
#include <string>

#include "core/save/weed_item_data.h"
#include "engine/scene/node.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// One thing on its way through production: a piece of raw weed, a bag, a box or a cigar.
class WeedItemBase : public engine::Component {
 public:
  static void Describe(engine::Fields<WeedItemBase>& fields);

  /// What an item of that kind and colour would fetch if it were made now.
  static double PriceOf(WeedType kind, const std::string& colorId, float machineFactor);

  /// Also fixes the item's price, by the current island.
  void Init(WeedType entryWeedType, const std::string& entryColorId);
  /// `entryMachineFactor` is the price addition of the machine that made it.
  double GetMyPrice(float entryMachineFactor) const;

  WeedType GetWeedType() const { return myWeedItemData.MyWeedType; }
  const std::string& GetColorID() const { return myWeedItemData.MyColorId; }
  const WeedItemData& GetMyWeedItemData() const { return myWeedItemData; }

 private:
  WeedItemData myWeedItemData;
  int64_t myBasePrice = 1;
  engine::Ref<engine::MeshRenderer> myMeshRenderer;
};

}  // namespace game
