#pragma once

#include <string>

#include "core/framework/base_build_type.h"
#include "core/framework/singleton.h"

namespace game {

/// Turns what the player does at the home base into analytics events.
class VeskEventManager : public Singleton<VeskEventManager> {
 public:
  /// The event name of an attribute; "none" for an index that is no attribute.
  std::string GetEventLogKeyByIndex(int index) const;
  /// `count` is the attribute's new level.
  void LogEventUpgrade(int index, int count) const;
  void LogEventAlbum(int level) const;
  void LogEventShowPanel(BaseBuildType type) const;
  /// `index` is 0 for a vehicle, 1 for a skin and 2 for extra gas.
  void LogEventShop(int index, const std::string& type) const;
  void LogEvenetLicenese(bool isNomal, int level) const;
};

}  // namespace game
