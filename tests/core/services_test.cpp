/*
 * Checks the sound, vibration, analytics and ad services from the outside: a test makes calls on
 * the game's systems, lets time pass with Wait or Step, and then reads what reached the host's
 * speaker or SDK. ArchiveSystem holds the switches and balances that these services react to, so
 * it is initialized before them. The two fixtures are themselves the running app, hence the bare
 * calls to Wait, Step and Await in their tests. In the ad tests the interval and the window count
 * set by the fixture decide when an interstitial may appear.
 */
#include <gmock/gmock.h>

#include "core/platform_bridge/pellora_system.h"
#include "core/save/archive_system.h"
#include "core/services/ad_logs.h"
#include "core/services/addressable_system.h"
#include "core/services/ads_system.h"
#include "core/services/audio_system.h"
#include "core/services/vesk_event_manager.h"
#include "core/services/vibration_system.h"
#include "engine/audio/sound_source.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::JavaArguments;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Sounds : public testing::Test, public test::TestApp {
 protected:
  Sounds() {
    ArchiveSystem::Initialize();
    Await(AddressableSystem::Initialize());
  }

  // Searches the whole scene below its root, so sources that have fallen silent count as well.
  static size_t SourceCount() { return engine::Slot<engine::Scene>().Root().GetAllBelow<engine::SoundSource>().size(); }
};

TEST_F(Sounds, BeforeItsClipIsLoadedALoopWaitsAndAOneShotIsLost) {
  // The task is held, not awaited, so the next four calls meet clips that are still loading. Cheer
  // is dropped, Idle is remembered until its clip arrives, and StopClip also withdraws CutWeed, a
  // loop that has not sounded yet.
  const engine::Task<> loading = AudioSystem::Initialize();
  AudioSystem::PlayClip(AudiosName::Cheer);
  AudioSystem::PlayClip(AudiosName::Idle, true);
  AudioSystem::PlayClip(AudiosName::CutWeed, true);
  AudioSystem::StopClip(AudiosName::CutWeed);
  Await(loading);
  EXPECT_THAT(host.speaker.Audible(), ElementsAre("Idle"));
}

TEST_F(Sounds, EveryNameHasAClipAndSourcesAreUsedAgain) {
  Await(AudioSystem::Initialize());
  const auto names = engine::ValuesOf<AudiosName>();
  // The first round needs one source per name because all clips sound together. The second must
  // find those sources free again after ten seconds; a leak would double SourceCount.
  for (int round = 0; round < 2; ++round) {
    for (const AudiosName name : names) AudioSystem::PlayClip(name);
    EXPECT_THAT(host.speaker.Audible(), SizeIs(names.size()));
    Wait(10s);
    EXPECT_THAT(host.speaker.Audible(), IsEmpty());
    EXPECT_EQ(SourceCount(), names.size());
  }
}

TEST_F(Sounds, ALoopFollowsTheSoundSwitchAlsoOnASourceThatPlayedAOneShot) {
  Await(AudioSystem::Initialize());
  AudioSystem::PlayClip(AudiosName::ButtonAndUpgrade);
  Wait(2s);
  // With the sound off, Cheer is lost but the Idle loop still takes a source. It is the one
  // ButtonAndUpgrade has finished with, which is why the count stays at 1.
  ArchiveSystem::SetSound(false);
  AudioSystem::PlayClip(AudiosName::Cheer);
  AudioSystem::PlayClip(AudiosName::Idle, true);
  EXPECT_THAT(host.speaker.Audible(), IsEmpty());
  EXPECT_EQ(SourceCount(), 1);

  ArchiveSystem::SetSound(true);
  Wait(10s);
  EXPECT_THAT(host.speaker.Audible(), ElementsAre("Idle"));
  AudioSystem::StopClip(AudiosName::Idle);
  EXPECT_THAT(host.speaker.Audible(), IsEmpty());
  // A loop that is requested while it already runs must not start a second time, so the repeated
  // call leaves one audible Idle.
  AudioSystem::PlayClip(AudiosName::Idle, true);
  AudioSystem::PlayClip(AudiosName::Idle, true);
  EXPECT_THAT(host.speaker.Audible(), ElementsAre("Idle"));
  EXPECT_EQ(host.speaker.timesPlayed["Idle"], 1);
}

TEST_F(Sounds, CoinsRingForGainsOnlyAndNotTooOften) {
  Await(AudioSystem::Initialize());
  // The falls to 5, 4 and 3 must stay silent. That leaves at most three gains, 0.15 s apart, and
  // just two may ring.
  for (const double balance : {10, 20, 30, 5, 4, 3}) {
    ArchiveSystem::SetDollarAmount(balance);
    Wait(0.15s);
  }
  EXPECT_EQ(host.speaker.timesPlayed["ObtainDollar"], 2);
}

TEST(Vibration, PulsesKeepThreeLengthsApartAndObeyTheSwitch) {
  test::TestApp app;
  ArchiveSystem::Initialize();
  const auto pulseAfter = [&app](engine::Duration pause, void (*pulse)()) {
    app.host.utcNow = app.host.utcNow + pause;
    pulse();
  };
  // The gap is three lengths of the pulse asked for, not of the one before: a weak pulse needs 3 x
  // 20 = 60 ms, whereas the strong one before it would demand 150 ms. Of the two weak requests at
  // 60 and 61 ms one gets through.
  pulseAfter(0ms, VibrationSystem::VibrationStrong);
  pulseAfter(60ms, VibrationSystem::VibrationWeak);
  pulseAfter(1ms, VibrationSystem::VibrationWeak);
  ArchiveSystem::SetVibration(false);
  pulseAfter(1s, VibrationSystem::VibrationWeak);
  ArchiveSystem::SetVibration(true);
  // Passes with no pause after the muted request, so a pulse suppressed by the switch does not
  // begin a new gap. The next call sets the clock back an hour and must still pulse, or a
  // corrected clock would silence vibration for that long.
  pulseAfter(0ms, VibrationSystem::VibrationLittleStrong);
  pulseAfter(-1h, VibrationSystem::VibrationStrong);
  app.Step();
  const auto of = [](int64_t milliseconds) { return JavaArguments{milliseconds}; };
  EXPECT_THAT(app.host.sdk.Calls("gameVibrator"), ElementsAre(of(50), of(20), of(35), of(50)));
}

TEST(Analytics, HomeBaseActionsSendTheirEvents) {
  test::TestApp app;
  const VeskEventManager& events = VeskEventManager::Instance();
  // Calls and events do not match one to one. Level 5 here yields the plain event and another
  // ending in _5, and the album does the same for level 2, while the two panel calls together
  // yield one event, as do the two shop calls.
  events.LogEventUpgrade(3, 5);
  events.LogEventUpgrade(7, 6);
  events.LogEventUpgrade(8, 2);
  events.LogEventAlbum(2);
  events.LogEventShowPanel(BaseBuildType::Factory);
  events.LogEventShowPanel(BaseBuildType::Album);
  events.LogEventShop(3, "nothing");
  events.LogEventShop(2, "Ad");
  events.LogEvenetLicenese(false, 4);
  app.Step();
  std::vector<std::string> sent;
  for (const JavaArguments& event : app.host.sdk.Calls("gameLogEvent")) {
    // Joins the event name with its JSON parameters, so one list checks both along with the order.
    sent.push_back(std::get<std::string>(event[0]) + std::get<std::string>(event[1]));
  }
  EXPECT_THAT(sent, ElementsAre("custom_fanspeed_finish", "custom_fanspeed_finish_5", "custom_truckfansize_finish",
                                "none", "custom_museum_level", "custom_museum_level_2", "custom_museum_entry",
                                R"(custom_gas_get_extra{"content-type":"Ad"})",
                                R"(custom_weedlicense_paid_reward{"content-type":4})"));
}

/// Automatic interstitials come every ten seconds.
class Ads : public testing::Test, public test::TestApp {
 protected:
  Ads() {
    ArchiveSystem::Initialize();
    // Has to be set before Init; a test that changes the remote configuration later calls Init
    // again for it to count.
    host.sdk.remoteConfig["remote_iv_ad_interval"] = "10";
    LoadYaml("- {name: PelloraSystem, PelloraSystem: {}}");
    AdsSystem::Init();
    AdsSystem::WatchWindows({}, [this] { return openWindows > 0; });
  }

  void WatchVideo() {
    // A result is noted when the video ends, which may be long after the single step below if the
    // host delays it.
    AdsSystem::GameShowRewardVideoAd(AdLogs::video_upgrade,
                                     [this](int result, const auto&) { videos.push_back(result); });
    Step();
  }
  void OpenWindow() {
    ++openWindows;
    AdsSystem::GetDialogCallback(false)();
  }
  /// Like a dialog that reports its close before it has left the screen.
  void CloseWindow() {
    // The count drops after the callback, so the window still reads as open while the callback
    // runs. An interstitial that is due must therefore be tried again later.
    AdsSystem::GetDialogCallback(true)();
    --openWindows;
  }
  // Returns the total since the SDK record began, not the number shown during this wait.
  size_t InterstitialsAfter(test::Time time) {
    Wait(time);
    return host.sdk.Calls("gameShowInterstitialAd").size();
  }

  int openWindows = 0;
  std::vector<int> videos;
};

TEST_F(Ads, AutomaticInterstitialsRunFromTheFirstVideoToTheNextIsland) {
  EXPECT_EQ(InterstitialsAfter(30s), 0);
  // The first video starts the ten seconds and the second starts them over: nothing has come 18 s
  // after the first, and one interstitial appears within 11 s of the second.
  WatchVideo();
  EXPECT_EQ(InterstitialsAfter(9s), 0);
  WatchVideo();
  EXPECT_EQ(InterstitialsAfter(9s), 0);
  EXPECT_EQ(InterstitialsAfter(2s), 1);
  AdsSystem::SetIsInIsland(true);
  Wait(10s);
  EXPECT_THAT(host.sdk.Texts("gameShowInterstitialAd"),
              ElementsAre(R"({"channel":"at_home"})", R"({"channel":"at_farm"})"));

  OpenWindow();
  Wait(11s);
  // Called while an interstitial is due but held back by the window. It discards that one and ends
  // the series, so the total is still 2 after another 30 s.
  AdsSystem::RecoverInterstitial();
  CloseWindow();
  EXPECT_EQ(InterstitialsAfter(30s), 2) << "one that came due on the island map is dropped too";
}

TEST_F(Ads, AnInterstitialWaitsForTheLastWindow) {
  OpenWindow();
  WatchVideo();
  EXPECT_EQ(InterstitialsAfter(15s), 0) << "a video that ends inside a panel leaves the panel open";
  // Closing an inner window is not enough, since the outer one is still open. Once that closes
  // too, the overdue interstitial follows within 0.1 s, and the next open and close does not bring
  // another.
  OpenWindow();
  CloseWindow();
  EXPECT_EQ(InterstitialsAfter(1s), 0);
  CloseWindow();
  EXPECT_EQ(InterstitialsAfter(0.1s), 1);
  OpenWindow();
  CloseWindow();
  EXPECT_EQ(InterstitialsAfter(1s), 1);
}

TEST_F(Ads, AnInterstitialWaitsForAVideoAndAFailedOneDoesNotPutItOff) {
  WatchVideo();
  // The second video runs for 20 s and fails. The interstitial falls due at 10 s, waits for the
  // video and shows by 21 s; had the failure restarted the interval, it would come at about 30 s.
  host.sdk.rewardedVideo = {.result = 0, .delaySteps = 20 * engine::kStepsPerSecond};
  OpenWindow();
  WatchVideo();
  CloseWindow();
  EXPECT_EQ(InterstitialsAfter(19s), 0);
  EXPECT_EQ(InterstitialsAfter(2s), 1);
  EXPECT_THAT(videos, ElementsAre(1, 0));
}

TEST_F(Ads, WhatAVideoPaysIsOnDiskBeforeTheNextSaveLoop) {
  AdsSystem::GameShowRewardVideoAd(AdLogs::video_upgrade, [](int, const auto&) { ArchiveSystem::SetDiamondAmount(5); });
  // Two steps are all the time the reward has to reach the disk before the app is killed.
  Step(2);
  Kill();
  Launch();
  ArchiveSystem::Initialize();
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 5);
}

TEST_F(Ads, AnIntervalThatIsNotPositiveCountsAsTheDefault) {
  for (const char* interval : {"0", "-3"}) {
    // InterstitialsAfter counts from the start of the record, so the second interval needs an
    // empty one to begin at 0 again.
    host.sdk.received.clear();
    host.sdk.remoteConfig["remote_iv_ad_interval"] = interval;
    AdsSystem::Init();
    WatchVideo();
    // Brackets the default: nothing after 299 s, one interstitial by 301 s.
    EXPECT_EQ(InterstitialsAfter(299s), 0);
    EXPECT_EQ(InterstitialsAfter(2s), 1);
  }
}

TEST_F(Ads, WithAdsRemovedOnlyVideosRemain) {
  WatchVideo();
  ArchiveSystem::SetAdsRemoved(true);
  // Asks for status 1, yet the SDK must receive status 0 under the same channel. The explicit
  // interstitial below is swallowed altogether, while the video still pays.
  AdsSystem::ToggleBanner(1, AdLogs::banner_start_game);
  AdsSystem::GameShowInterstitialAd(AdLogs::next_level);
  Wait(15s);
  WatchVideo();
  EXPECT_EQ(InterstitialsAfter(15s), 0);
  EXPECT_THAT(videos, ElementsAre(1, 1));
  EXPECT_THAT(host.sdk.Texts("gameToggleBanner"), ElementsAre(R"({"status":1,"channel":"banner_enter_game"})",
                                                              R"({"status":0,"channel":"banner_remove_ads"})",
                                                              R"({"status":0,"channel":"banner_start_game"})"));
}

TEST_F(Ads, ThePublisherCanSwitchTheBannerOff) {
  host.sdk.remoteConfig["remote_unity_show_banner"] = "0";
  AdsSystem::Init();
  Step();
  // The fixture has already run Init with the banner allowed, so the last message is the one that
  // counts.
  EXPECT_EQ(host.sdk.Texts("gameToggleBanner").back(), R"({"status":0,"channel":"banner_enter_game"})");
}

}  // namespace
}  // namespace game
