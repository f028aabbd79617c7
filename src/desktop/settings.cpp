#include "desktop/settings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "core/platform_bridge/config.h"
#include "engine/base/fields.h"
#include "engine/base/host.h"
#include "engine/base/log.h"

namespace desktop {
namespace {

constexpr const char* kRemoteConfigKey = "remoteConfig";

struct Key {
  std::string_view name;
  bool (*accepts)(std::string_view value);
  std::string_view expected;
};

/// The system would just as readily open a local file or start a program.
bool IsWebAddress(std::string_view value) { return value.starts_with("https://") || value.starts_with("http://"); }

bool IsMailbox(std::string_view value) {
  return std::ranges::count(value, '@') == 1 && value.find_first_of(" ?&") == std::string_view::npos;
}

constexpr std::array kKeys{
    Key{game::Config::kPrivacyPageSetting, IsWebAddress, "a web address"},
    Key{game::Config::kTermsPageSetting, IsWebAddress, "a web address"},
    Key{game::Config::kFeedbackMailboxSetting, IsMailbox, "a mail address"},
};

const std::string& CheckedValue(const engine::Data& entry) {
  const auto key = std::ranges::find(kKeys, entry.key, &Key::name);
  if (key == kKeys.end()) {
    std::string known = kRemoteConfigKey;
    for (const Key& other : kKeys) known.append(", ").append(other.name);
    entry.Fail("no such setting; there are " + known);
  }
  const std::string& value = entry.AsText();
  if (!value.empty() && !key->accepts(value)) entry.Fail(engine::Fill("expected {0}", key->expected));
  return value;
}

Settings Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file || !std::filesystem::is_regular_file(path)) throw engine::DataError(path.string() + ": cannot be read");
  const auto data = engine::Data::FromYaml({std::istreambuf_iterator<char>(file), {}}, path.string());
  Settings settings;
  for (const engine::Data& entry : data.AsMap()) {
    if (entry.key == kRemoteConfigKey) {
      engine::ReadValue(entry, settings.remoteConfig);
    } else {
      settings.values[entry.key] = CheckedValue(entry);
    }
  }
  return settings;
}

}  // namespace

Settings Settings::Load(engine::Host& host) {
  const std::filesystem::path path = host.saveFolder / kFileName;
  // A save folder that cannot be looked into is reported by those who need it.
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return {};
  try {
    return Read(path);
  } catch (const std::exception& error) {
    host.WriteLog(engine::LogLevel::Alert, fmt::format("The settings are ignored: {}", error.what()));
    return {};
  }
}

}  // namespace desktop
