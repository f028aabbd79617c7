/*
 * Reads remote settings as text through PelloraAppInteraction and falls back to the caller's
 * default.
 */
#include "core/platform_bridge/pellora_remote.h"

#include "core/framework/extension_tools.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "engine/base/text.h"

namespace game {

int PelloraRemote::GetRemoteConfigInt(const std::string& key, int defaultValue) {
  const std::string answer = PelloraAppInteraction::GetRemoteConfig(key);
  ExtensionTools::DebugLog(fmt::format("GetRemoteConfigInt result = {}, defaultValue  = {}", answer, defaultValue));
  // " 5 " gives 5 and a configured 0 stays 0, while an empty text or "abc" gives the default.
  return engine::ParseNumber<int>(engine::Trim(answer)).value_or(defaultValue);
}

std::string PelloraRemote::GetRemoteConfigInt(const std::string& key, const std::string& defaultValue) {
  const std::string answer = PelloraAppInteraction::GetRemoteConfig(key);
  // Only a truly empty answer is replaced; one made of blanks is returned as it is.
  return answer.empty() ? defaultValue : answer;
}

}  // namespace game
