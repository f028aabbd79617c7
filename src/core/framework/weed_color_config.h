#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

/// Which album entries the sales of one colour unlock; -1 is none.
struct StuAlbumUnlockConfig {
  /// The amount sold that unlocks `unlockWhenSaleEnough`.
  int saleAmountConfig = 0;
  int unlockWhenSale = -1;
  int unlockWhenSaleEnough = -1;
};

/// The thirteen levels of weed, each known everywhere by the key of its colour.
struct WeedColorConfig {
  static constexpr const char* Green = "28a60c";
  static constexpr const char* Blue = "106ebe";
  static constexpr const char* Pink = "d91095";
  static constexpr const char* Purple = "510050";
  static constexpr const char* Orange = "de7800";
  static constexpr const char* Red = "ff0000";
  static constexpr const char* Yellow = "bcc926";
  static constexpr const char* DarkGreen = "00542a";
  static constexpr const char* DarkBlue = "000082";
  static constexpr const char* DarkPurple = "390080";
  static constexpr const char* DarkRed = "a20000";
  static constexpr const char* Brown = "673300";
  static constexpr const char* Gray = "a2a2a2";

  /// Colour key to level, from 1.
  static const std::map<std::string, int, std::less<>> weedLevelConfig;
  /// Level to the name of its colour.
  static const std::map<int, std::string> WeedColorRankConfig;
  static const std::map<std::string, StuAlbumUnlockConfig, std::less<>> weedAlbumUnlockConfig;
};

}  // namespace game
