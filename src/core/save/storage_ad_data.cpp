/*
 * Works out the seconds left in an advertisement spot's windows from their saved ends; zero or
 * less means that a window is over.
 */
#include "core/save/storage_ad_data.h"

#include "core/framework/helper.h"

namespace game {

void BaseAdSpotData::Describe(engine::Fields<BaseAdSpotData>& fields) {
  fields("ShowEndTimestamp", &BaseAdSpotData::ShowEndTimestamp);
  fields("effectiveEndTimestamp", &BaseAdSpotData::effectiveEndTimestamp);
  fields("HideEndTimestamp", &BaseAdSpotData::HideEndTimestamp);
}

int64_t BaseAdSpotData::ShowCountDown() const { return ShowEndTimestamp - Helper::Time(); }

int64_t BaseAdSpotData::EffectiveCountDown() const { return effectiveEndTimestamp - Helper::Time(); }

void BaseAdSpotData::SetHideInterval(int64_t start, int64_t end) {
  // Ends the show window just before start: a start of 1000 stores 999.
  ShowEndTimestamp = start - 1;
  HideEndTimestamp = end;
}

void StorageAdData::Describe(engine::Fields<StorageAdData>& fields) {
  fields("MenuSpeedUpAdData", &StorageAdData::MenuSpeedUpAdData);
}

}  // namespace game
