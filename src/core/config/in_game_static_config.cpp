/*
 * Loads the tuning of the field with its two CSV tables and publishes the result as one shared,
 * read-only instance. Initialize awaits the asset and both tables in turn; Init then indexes the
 * rows by level, sorts the hardness steps and puts the config into the Loaded slot, from which
 * instance() reads it.
 */
#include "core/config/in_game_static_config.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace game {
namespace {

// Serves both as the asset key and as the file name in error messages.
constexpr const char* kPriceTable = "WeedLevelPrice";
constexpr const char* kRewardTable = "TwoStarDollarReward";

struct Loaded {
  engine::Asset<const InGameStaticConfig> instance;
};

template <class Row, class Value>
std::map<int, Value> ByLevel(std::string_view table, const std::vector<Row>& rows, Value Row::* value) {
  constexpr size_t kFirstRow = 2;  // The header is row 1.
  std::map<int, Value> values;
  for (const Row& row : rows) {
    if (!values.emplace(row.level, row.*value).second) {
      // A failed emplace leaves the size alone, so it equals the number of rows before this one:
      // with levels 1, 2, 2 the third row finds 2 entries and is reported as row 4.
      throw engine::DataError(
          fmt::format("{}.csv: row {}, column level: {} is listed twice", table, kFirstRow + values.size(), row.level));
    }
  }
  return values;
}

}  // namespace

void StuWeedHardnessAndSpeed::Describe(engine::Fields<StuWeedHardnessAndSpeed>& fields) {
  fields("hardRate", &StuWeedHardnessAndSpeed::hardRate)("speedRate", &StuWeedHardnessAndSpeed::speedRate);
}

void StuWeedLevelPrice::Describe(engine::Fields<StuWeedLevelPrice>& fields) {
  fields("level", &StuWeedLevelPrice::level)("price", &StuWeedLevelPrice::price);
}

void StuTwoStarsDollarReward::Describe(engine::Fields<StuTwoStarsDollarReward>& fields) {
  fields("level", &StuTwoStarsDollarReward::level)("reward", &StuTwoStarsDollarReward::reward);
}

// The price and reward maps are not listed, as Init fills them from the tables.
void InGameStaticConfig::Describe(engine::Fields<InGameStaticConfig>& fields) {
  fields("allowNext", &InGameStaticConfig::allowNext)("rotateSpeed", &InGameStaticConfig::rotateSpeed);
  fields("baseFanSize", &InGameStaticConfig::baseFanSize)("hardnessAndSpeed", &InGameStaticConfig::hardnessAndSpeed);
}

engine::Task<> InGameStaticConfig::Initialize() {
  const auto config = co_await AddressableSystem::LoadAsset<InGameStaticConfig>("InGameStaticConfig");
  const auto prices = co_await DeserializeConfig<StuWeedLevelPrice>(kPriceTable);
  const auto rewards = co_await DeserializeConfig<StuTwoStarsDollarReward>(kRewardTable);
  config->Init(prices, rewards);
}

const InGameStaticConfig& InGameStaticConfig::instance() {
  const auto& loaded = engine::Slot<Loaded>().instance;
  if (!loaded) throw std::logic_error("InGameStaticConfig is read before it is loaded.");
  return *loaded;
}

void InGameStaticConfig::Init(const std::vector<StuWeedLevelPrice>& priceConfig,
                              const std::vector<StuTwoStarsDollarReward>& twoStarsConfig) {
  weedLevelPrice = ByLevel(kPriceTable, priceConfig, &StuWeedLevelPrice::price);
  twoStarsReward = ByLevel(kRewardTable, twoStarsConfig, &StuTwoStarsDollarReward::reward);
  // Gives the ascending order that the header promises, whatever order the asset lists the steps
  // in.
  std::ranges::sort(hardnessAndSpeed, {}, &StuWeedHardnessAndSpeed::hardRate);
  // Comes last, so that a repeated level, which throws above, cannot publish a half-filled config.
  // The object must already be held by a shared pointer, or shared_from_this throws.
  engine::Slot<Loaded>().instance = shared_from_this();
}

}  // namespace game
