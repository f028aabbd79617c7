/*
 * Keeps the facts about each weed colour in one table and derives the three public maps from it.
 * Since they all come from the same rows, a new level needs one row here and a key in the header.
 * The table is a compile-time constant, so it is ready before the maps are built at program start.
 */
#include "core/framework/weed_color_config.h"

#include <array>

namespace game {
namespace {

struct Weed {
  int level;
  const char* name;
  const char* key;
  StuAlbumUnlockConfig album;
};

// The last braces hold the amount to sell, then the two album entries. For Green, 1000 sold is the
// amount for entry 2.
constexpr auto kWeeds = std::to_array<Weed>({
    {1, "Green", WeedColorConfig::Green, {1000, 1, 2}},
    {2, "Blue", WeedColorConfig::Blue, {1500, 3, 4}},
    {3, "Pink", WeedColorConfig::Pink, {2000, 5, 6}},
    {4, "Purple", WeedColorConfig::Purple, {2000, 7, 8}},
    {5, "Orange", WeedColorConfig::Orange, {2000, 9, 10}},
    {6, "Red", WeedColorConfig::Red, {2500, 11, 1}},
    {7, "Yellow", WeedColorConfig::Yellow, {2500, 13, 14}},
    {8, "DarkGreen", WeedColorConfig::DarkGreen, {2500, 15, 16}},
    {9, "DarkBlue", WeedColorConfig::DarkBlue, {3500, 17, 18}},
    {10, "DarkPurple", WeedColorConfig::DarkPurple, {3500, 19, 20}},
    {11, "DarkRed", WeedColorConfig::DarkRed, {3500, 21, 22}},
    {12, "Brown", WeedColorConfig::Brown, {3500, 23, 24}},
    {13, "Gray", WeedColorConfig::Gray, {5000, -1, 25}},
});

// Builds a map from any two columns, picked by member pointers. If two rows shared a key, emplace
// would keep the first.
template <class Map>
Map Index(auto Weed::* key, auto Weed::* value) {
  Map map;
  for (const Weed& weed : kWeeds) map.emplace(weed.*key, weed.*value);
  return map;
}

template <class Value>
using ByKey = std::map<std::string, Value, std::less<>>;
using ByLevel = std::map<int, std::string>;

}  // namespace

const ByKey<int> WeedColorConfig::weedLevelConfig = Index<ByKey<int>>(&Weed::key, &Weed::level);
const ByLevel WeedColorConfig::WeedColorRankConfig = Index<ByLevel>(&Weed::level, &Weed::name);
const ByKey<StuAlbumUnlockConfig> WeedColorConfig::weedAlbumUnlockConfig =
    Index<ByKey<StuAlbumUnlockConfig>>(&Weed::key, &Weed::album);

}  // namespace game
