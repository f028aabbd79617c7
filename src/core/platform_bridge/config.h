#pragma once

#include <optional>
#include <string>

namespace game {

/// The publisher's addresses. They come from the host's settings; asking for one that is not set says so in the log.
class Config {
 public:
  static constexpr const char* GAME_SCHEME = "leafharrow";

  static constexpr const char* kPrivacyPageSetting = "privacyPage";
  static constexpr const char* kTermsPageSetting = "termsPage";
  static constexpr const char* kFeedbackMailboxSetting = "feedbackMailbox";

  static std::optional<std::string> GAME_PRIVACY_URL() { return Setting(kPrivacyPageSetting); }
  static std::optional<std::string> GAME_TOS_URL() { return Setting(kTermsPageSetting); }
  static std::optional<std::string> FeedbackMailbox() { return Setting(kFeedbackMailboxSetting); }

 private:
  static std::optional<std::string> Setting(const std::string& name);
};

}  // namespace game
