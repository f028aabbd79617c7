#pragma once

#include <string>

namespace game {

/// The publisher's addresses. Each is the one that the host's settings name, and otherwise the game's own.
class Config {
 public:
  static constexpr const char* GAME_SCHEME = "leafharrow";

  static constexpr const char* kPrivacyPageSetting = "privacyPage";
  static constexpr const char* kTermsPageSetting = "termsPage";
  static constexpr const char* kFeedbackMailboxSetting = "feedbackMailbox";
  static constexpr const char* kFeedbackMailbox = "feedback@leafharrow.games";

  /// Without a setting, these are the pages that come with the game, as `file://` addresses.
  static std::string GAME_PRIVACY_URL();
  static std::string GAME_TOS_URL();
  static std::string FeedbackMailbox();
  /// Where a reader finds the page of one of those addresses without the game: a file's path, or the web address.
  static std::string WhereToRead(const std::string& address);
};

}  // namespace game
