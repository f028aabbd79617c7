#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/config/csv_serializer.h"
#include "core/services/addressable_system.h"

namespace game {

/// The share of its speed that the walker keeps in weed of up to this hardness, relative to its strength.
struct StuWeedHardnessAndSpeed {
  static void Describe(engine::Fields<StuWeedHardnessAndSpeed>& fields);

  float hardRate = 0;
  float speedRate = 0;
};

/// What one piece of a weed level sells for.
struct StuWeedLevelPrice {
  static void Describe(engine::Fields<StuWeedLevelPrice>& fields);

  int level = 0;
  int price = 0;
};

/// What the second star of an island pays.
struct StuTwoStarsDollarReward {
  static void Describe(engine::Fields<StuTwoStarsDollarReward>& fields);

  int level = 0;
  int64_t reward = 0;
};

/// The tuning of the field, with the tables of prices and star rewards.
class InGameStaticConfig : public std::enable_shared_from_this<InGameStaticConfig> {
 public:
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<InGameStaticConfig>& fields);

  InGameStaticConfig() = default;

  /// Loads the asset and its two tables.
  static engine::Task<> Initialize();
  /// Throws until `Initialize` has finished.
  static const InGameStaticConfig& instance();

  template <class T>
  static engine::Task<std::vector<T>> DeserializeConfig(std::string key) {
    const auto table = co_await AddressableSystem::LoadAsset<engine::TextAsset>(std::move(key));
    co_return CSVSerializer::Deserialize<T>(*table);
  }

  /// Takes over the rows and becomes the instance.
  void Init(const std::vector<StuWeedLevelPrice>& priceConfig,
            const std::vector<StuTwoStarsDollarReward>& twoStarsConfig);

  bool allowNext = false;
  float rotateSpeed = 0.15f;
  float baseFanSize = 0.8f;
  /// The softest first.
  std::vector<StuWeedHardnessAndSpeed> hardnessAndSpeed;
  /// By weed level.
  std::map<int, int> weedLevelPrice;
  /// By island.
  std::map<int, int64_t> twoStarsReward;
};

}  // namespace game
