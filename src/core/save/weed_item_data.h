#pragma once

#include <string>

#include "engine/base/fields.h"

namespace game {

/// The kinds of item, in the order of the production chain; prices and machines compare them by value.
enum class WeedType { NormalItem, BagItem, BoxItem, CigarItem };

/// The kind and colour of an item: all that is saved of it.
struct WeedItemData {
  static void Describe(engine::Fields<WeedItemData>& fields) {
    fields("MyWeedType", &WeedItemData::MyWeedType)("MyColorId", &WeedItemData::MyColorId);
  }
  bool operator==(const WeedItemData&) const = default;

  WeedType MyWeedType = WeedType::NormalItem;
  std::string MyColorId = "28a60c";
};

}  // namespace game
