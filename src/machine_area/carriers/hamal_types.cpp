/*
 * Looks up the pass time and capacity for a level in the machine area's config.
 */
#include "machine_area/carriers/hamal_types.h"

#include "core/config/config_assets.h"
#include "machine_area/machine_area_manager.h"

namespace game {

HamalRating HamalRating::Of(HamalLevel level, int id) {
  const MachineAreaConfigSo& config = MachineAreaManager::Config();
  // The lists are indexed by the id itself, not by id - 1, so they need an entry at that index;
  // `at` throws if there is none.
  if (level == HamalLevel::Forklift) {
    return {config.ForkliftHamalBaseSpeedList.at(id), config.ForkliftHamalBaseCapacityList.at(id)};
  }
  if (level == HamalLevel::Higher) {
    return {config.HigherHamalBaseSpeedList.at(id), config.HigherHamalBaseCapacityList.at(id)};
  }
  return {config.NormalHamalBaseSpeedList.at(id), config.NormalHamalBaseCapacityList.at(id)};
}

}  // namespace game
