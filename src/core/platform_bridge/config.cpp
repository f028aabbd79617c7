#include "core/platform_bridge/config.h"

#include "engine/base/host.h"
#include "engine/base/log.h"

namespace game {

std::optional<std::string> Config::Setting(const std::string& name) {
  const auto& settings = engine::CurrentHost().settings;
  const auto found = settings.find(name);
  if (found != settings.end() && !found->second.empty()) return found->second;
  engine::LogAlert("The setting '{}' is not set; add it to settings.yaml in the save folder.", name);
  return std::nullopt;
}

}  // namespace game
