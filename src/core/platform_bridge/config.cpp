/*
 * Works out where the privacy page, the terms and the feedback mailbox are found. A setting of the
 * host comes first; without one, the pages fall back to files installed with the game and the
 * mailbox to a constant. WhereToRead turns such a file address back into a plain path for a
 * reader.
 */
#include "core/platform_bridge/config.h"

#include <array>
#include <filesystem>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/host.h"
#include "engine/net/http.h"

namespace game {
namespace {

/// A page under assets/pages/, which is installed with the game.
struct OwnPage {
  static constexpr std::array kSuffixes{".html"};
  static OwnPage Load(const engine::AssetFile& file) { return {std::filesystem::absolute(file.path)}; }

  std::filesystem::path path;
};

std::optional<std::string> Setting(const std::string& name) {
  const auto& settings = engine::CurrentHost().settings;
  const auto found = settings.find(name);
  // An empty setting counts as none, so the fallback applies.
  if (found == settings.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

constexpr std::string_view kFileScheme = "file://";

std::string FileAddress(const std::filesystem::path& path) {
  std::string address(kFileScheme);
  for (const std::filesystem::path& part : path.lexically_normal().relative_path()) {
    address += '/' + engine::PercentEncode(part.string());
  }
  return address;
}

std::string PageOr(const std::string& setting, std::string_view page) {
  if (auto address = Setting(setting)) return std::move(*address);
  return FileAddress(engine::Slot<engine::Assets>().Get<OwnPage>(page)->path);
}

}  // namespace

std::string Config::GAME_PRIVACY_URL() { return PageOr(kPrivacyPageSetting, "privacy"); }

std::string Config::GAME_TOS_URL() { return PageOr(kTermsPageSetting, "terms"); }

std::string Config::FeedbackMailbox() { return Setting(kFeedbackMailboxSetting).value_or(kFeedbackMailbox); }

std::string Config::WhereToRead(const std::string& address) {
  if (!address.starts_with(kFileScheme)) return address;
  // Undoes FileAddress by cutting off the scheme and decoding the rest; other addresses have been
  // returned unchanged above.
  return engine::PercentDecode(std::string_view(address).substr(kFileScheme.size()));
}

}  // namespace game
