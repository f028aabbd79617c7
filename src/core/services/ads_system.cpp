#include "core/services/ads_system.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/framework/timer.h"
#include "core/platform_bridge/pellora_remote.h"
#include "core/platform_bridge/pellora_system.h"
#include "core/save/archive_system.h"
#include "core/services/ad_logs.h"
#include "engine/base/task.h"

namespace game {
namespace {

/// The first island on which interstitials are shown.
constexpr int iVLevel = 0;

struct WatchedWindows {
  engine::Owner owner;
  std::function<bool()> isAnyOpen;
};

struct Policy {
  bool IsInIsland = false;
  /// The countdown to the next automatic interstitial.
  std::shared_ptr<Timer> _interstitialChecker;
  bool _allowShowInterstitial = false;
  /// The countdown has run out, and the interstitial waits for its chance.
  bool _showInterstitialOnBack = false;
  int iVInterval = PelloraRemote::kDefaultInterstitialInterval;
  int showBanner = 1;

  std::vector<WatchedWindows> windows;
  /// Videos are numbered as they are requested. One is open until the latest has been answered.
  int lastVideoRequested = 0;
  int lastVideoAnswered = 0;
};

Policy& State() { return engine::Slot<Policy>(); }

bool IsAnythingOpen() {
  const Policy& policy = State();
  return policy.lastVideoAnswered != policy.lastVideoRequested ||
         std::ranges::any_of(policy.windows,
                             [](const WatchedWindows& kind) { return !kind.owner.IsGone() && kind.isAnyOpen(); });
}

void ShowOverdueInterstitial() {
  Policy& policy = State();
  if (!policy._showInterstitialOnBack || !policy._allowShowInterstitial || IsAnythingOpen()) return;
  policy._showInterstitialOnBack = false;
  AdsSystem::GameShowInterstitialAd(AdLogs::interstitial_auto(), [](int) { AdsSystem::UpdateNextInterstitial(); });
}

/// Keeps looking, because a window may still count as open at the moment when it reports its close.
engine::Task<> ShowInterstitialWhenFree() {
  State()._showInterstitialOnBack = true;
  while (State()._showInterstitialOnBack) {
    ShowOverdueInterstitial();
    co_await engine::NextStep();
  }
}

}  // namespace

void AdsSystem::Init() {
  // Without a pause between them, interstitials would follow each other for ever.
  const int interval = PelloraRemote::RemoteInterstitialAdInterval();
  State().iVInterval = interval > 0 ? interval : PelloraRemote::kDefaultInterstitialInterval;
  State().showBanner = PelloraRemote::RemoteShowBanner();
  ToggleBanner(1, AdLogs::banner_enter_game);
}

bool AdsSystem::IsInIsland() { return State().IsInIsland; }

void AdsSystem::SetIsInIsland(bool isInIsland) { State().IsInIsland = isInIsland; }

void AdsSystem::ToggleBanner(int status, const std::string& channel) {
  const bool switchedOff = ArchiveSystem::AdsRemoved() || State().showBanner == 0;
  if (const auto system = PelloraSystem::Instance()) system->ToggleBanner(switchedOff ? 0 : status, channel);
}

void AdsSystem::GameShowInterstitialAd(const std::string& channel, ShowInterstitialVideoCallback callback) {
  if (ArchiveSystem::AdsRemoved() || ArchiveSystem::CurrentLevel() < iVLevel) return;
  PelloraSystem::Instance()->GameShowInterstitialVideoAd(channel, std::move(callback));
}

void AdsSystem::GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback) {
  Policy& policy = State();
  const bool hadCountdown = policy._interstitialChecker != nullptr;
  const bool wasRunning = hadCountdown && !policy._interstitialChecker->isPaused();
  const int video = ++policy.lastVideoRequested;
  SetCheckStatus(false);

  PelloraSystem::Instance()->GameShowRewardVideoAd(channel, [=](int isSuccess, const std::string& answeredChannel) {
    if (callback) engine::Guarded([&] { callback(isSuccess, answeredChannel); });
    State().lastVideoAnswered = video;
    if (isSuccess == kAdSuccess) {
      UpdateNextInterstitial();
    } else if (hadCountdown) {
      SetCheckStatus(wasRunning);
    }
    // A reward that a video has just paid for reaches the disk at once, not at the next save loop.
    ArchiveSystem::SyncStorage();
  });
}

void AdsSystem::OfferVideo(engine::Owner owner, const std::string& channel, std::function<void()> onEarned) {
  GameShowRewardVideoAd(channel, [owner, onEarned = std::move(onEarned)](int result, const std::string&) {
    if (result == kAdSuccess && !owner.IsGone()) onEarned();
  });
}

void AdsSystem::UpdateNextInterstitial() {
  RecoverInterstitial();
  if (ArchiveSystem::AdsRemoved()) return;
  Policy& policy = State();
  policy._allowShowInterstitial = true;
  policy._interstitialChecker = Timer::DelayAction({}, policy.iVInterval, [] { ShowInterstitialWhenFree(); });
}

void AdsSystem::RecoverInterstitial() {
  Timer::Cancel(std::exchange(State()._interstitialChecker, nullptr));
  State()._showInterstitialOnBack = false;
}

void AdsSystem::SetCheckStatus(bool status) {
  State()._allowShowInterstitial = status;
  ShowOverdueInterstitial();
}

std::function<void()> AdsSystem::GetDialogCallback(bool checkInterstitialStatus) {
  return [checkInterstitialStatus] { SetCheckStatus(checkInterstitialStatus); };
}

void AdsSystem::WatchWindows(engine::Owner owner, std::function<bool()> isAnyOpen) {
  State().windows.push_back({owner, std::move(isAnyOpen)});
}

}  // namespace game
