/*
 * Derives the channel from the island flag afresh on each call.
 */
#include "core/services/ad_logs.h"

#include "core/services/ads_system.h"

namespace game {

const char* AdLogs::interstitial_auto() { return AdsSystem::IsInIsland() ? "at_farm" : "at_home"; }

}  // namespace game
