#pragma once

#include <functional>
#include <string>

namespace game {

/// The one result that means "shown" for an interstitial and "reward earned" for a video.
inline constexpr int kAdSuccess = 1;

// These are called in a later step and kept after that, so they capture a `Ref` rather than `this`.
using ShowRewardVideoCallback = std::function<void(int isSuccess, const std::string& channel)>;
using ShowInterstitialVideoCallback = std::function<void(int isSuccess)>;

}  // namespace game
