/*
 * Builds the settings in two layers: first the YAML file in the save folder, then environment
 * variables, which replace single entries. One table of keys serves both, with the names that
 * exist, the test for a value and the words for a failed test. A bad entry makes the whole file
 * count as absent, while a bad variable is skipped by itself. Both are reported as alerts, and
 * loading goes on.
 */
#include "desktop/settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>

#include "backend/backend_settings.h"
#include "core/platform_bridge/config.h"
#include "engine/base/fields.h"
#include "engine/base/host.h"
#include "engine/base/log.h"

namespace desktop {
namespace {

using game::BackendSettings;

// Stands apart from the table below because its value is a map and not a text.
constexpr const char* kRemoteConfigKey = "remoteConfig";

// `expected` ends the message about a refused value. It can stay empty beside `IsAnyText`, which
// refuses nothing.
struct Key {
  std::string_view name;
  bool (*accepts)(std::string_view value);
  std::string_view expected;
};

/// The system would just as readily open a local file or start a program.
bool IsWebAddress(std::string_view value) { return value.starts_with("https://") || value.starts_with("http://"); }

/// Tokens travel in the query, so a released game must not send them in the clear.
bool IsSecureAddress(std::string_view value) { return value.starts_with("https://"); }

bool IsAnyText(std::string_view) { return true; }

// `a@b` passes, while `a@b@c`, `a b@c` and `a@b?c` do not.
bool IsMailbox(std::string_view value) {
  return std::ranges::count(value, '@') == 1 && value.find_first_of(" ?&") == std::string_view::npos;
}

// A row here is enough for a setting to be accepted from both the file and the environment. The
// debug hosts may use plain http, unlike the two hosts further up.
constexpr std::array kKeys{
    Key{game::Config::kPrivacyPageSetting, IsWebAddress, "a web address"},
    Key{game::Config::kTermsPageSetting, IsWebAddress, "a web address"},
    Key{game::Config::kFeedbackMailboxSetting, IsMailbox, "a mail address"},
    Key{BackendSettings::kPelloraHost, IsSecureAddress, "an https address"},
    Key{BackendSettings::kGridlumeHost, IsSecureAddress, "an https address"},
    Key{BackendSettings::kClientId, IsAnyText},
    Key{BackendSettings::kClientSecret, IsAnyText},
    Key{BackendSettings::kDebugPelloraHost, IsWebAddress, "a web address"},
    Key{BackendSettings::kDebugGridlumeHost, IsWebAddress, "a web address"},
    Key{BackendSettings::kDebugClientId, IsAnyText},
    Key{BackendSettings::kDebugClientSecret, IsAnyText},
};

const std::string& CheckedValue(const engine::Data& entry) {
  const auto key = std::ranges::find(kKeys, entry.key, &Key::name);
  if (key == kKeys.end()) {
    std::string known = kRemoteConfigKey;
    for (const Key& other : kKeys) known.append(", ").append(other.name);
    // Must not return: `key` points past the table here and is dereferenced below.
    entry.Fail("no such setting; there are " + known);
  }
  const std::string& value = entry.AsText();
  // A key may be listed in the file and left blank, so an empty text skips the test.
  if (!value.empty() && !key->accepts(value)) entry.Fail(engine::Fill("expected {0}", key->expected));
  return value;
}

Settings Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  // An open stream is not proof enough, since on Linux a folder can be opened for reading too.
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

Settings FromFile(engine::Host& host) {
  const std::filesystem::path path = host.saveFolder / Settings::kFileName;
  // A save folder that cannot be looked into is reported by those who need it.
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return {};
  try {
    // `Read` fills an object of its own, so good entries that come before a bad one are dropped
    // with it.
    return Read(path);
  } catch (const std::exception& error) {
    host.WriteLog(engine::LogLevel::Alert, fmt::format("The settings are ignored: {}", error.what()));
    return {};
  }
}

/// "clientId" is LEAFHARROW_CLIENT_ID.
std::string VariableFor(std::string_view key) {
  std::string name = "LEAFHARROW_";
  for (const char letter : key) {
    // The classic locale keeps the variable names the same for all users; Turkish rules, for one,
    // give "i" a different capital.
    if (std::isupper(letter, std::locale::classic())) name += '_';
    name += std::toupper(letter, std::locale::classic());
  }
  return name;
}

}  // namespace

Settings Settings::Load(engine::Host& host) {
  Settings settings = FromFile(host);
  for (const Key& key : kKeys) {
    const std::string variable = VariableFor(key.name);
    const char* value = std::getenv(variable.c_str());
    // An empty variable counts as unset, so it cannot blank out a value from the file.
    if (value == nullptr || *value == '\0') continue;
    if (key.accepts(value)) {
      settings.values[std::string(key.name)] = value;
    } else {
      host.WriteLog(engine::LogLevel::Alert, fmt::format("{} is ignored: expected {}", variable, key.expected));
    }
  }
  return settings;
}

}  // namespace desktop
