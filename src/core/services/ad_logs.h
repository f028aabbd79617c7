#pragma once

namespace game {

/// The names of the places that ask for an advertisement. One goes with each request as its channel.
struct AdLogs {
  static constexpr const char* video_drugRV_collect = "video_drugRV_collect";
  static constexpr const char* video_booster_collect = "video_booster_collect";
  static constexpr const char* video_smoker_collect = "video_smoker_collect";
  static constexpr const char* video_triple_diamond = "video_triple_diamond";
  static constexpr const char* video_triple_offline_reward = "video_triple_offline_reward";
  static constexpr const char* video_income_gain_reward = "video_income_gain_reward";
  static constexpr const char* video_obtain_booster = "video_obtain_booster";
  static constexpr const char* video_replay_level = "video_replay_level";
  static constexpr const char* video_upgrade = "video_upgrade";
  static constexpr const char* video_uitimate = "video_uitimate";
  static constexpr const char* video_add_gas = "video_add_gas";
  static constexpr const char* video_try_skin = "video_try_skin";
  static constexpr const char* video_speed_up = "video_speed_mania";
  static constexpr const char* video_hamal_upgrade = "video_porter";
  static constexpr const char* banner_enter_game = "banner_enter_game";
  static constexpr const char* banner_start_game = "banner_start_game";
  static constexpr const char* banner_remove_ads = "banner_remove_ads";
  static constexpr const char* next_level = "next_level";

  /// The channel of the automatic interstitial, which tells where the player is.
  static const char* interstitial_auto();
};

}  // namespace game
