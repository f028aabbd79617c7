#include "backend/secret_mask.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "backend/backend_settings.h"
#include "core/platform_bridge/json_tool.h"
#include "engine/base/digest.h"
#include "engine/base/host.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kCredentialNames{"token", "mac_key", "fb_token", "apple_token"};

struct ConfiguredLogin {
  const char* user;
  const char* password;
};

/// Both builds' logins, since a server may repeat the one that this build does not send.
constexpr std::array kConfiguredLogins{
    ConfiguredLogin{BackendSettings::kClientId, BackendSettings::kClientSecret},
    ConfiguredLogin{BackendSettings::kDebugClientId, BackendSettings::kDebugClientSecret},
};

std::string SettingOrEmpty(const char* name) {
  const auto& settings = engine::CurrentHost().settings;
  const auto found = settings.find(name);
  return found != settings.end() ? found->second : "";
}

/// What an HTTP Basic authorization header carries after "Basic ".
std::string Authorization(const engine::HttpLogin& login) { return engine::Base64(login.user + ':' + login.password); }

void Insert(std::set<std::string>& secrets, const engine::HttpLogin& login) {
  if (login.password.empty()) return;
  secrets.insert(login.password);
  secrets.insert(Authorization(login));
}

}  // namespace

void SecretMask::Add(const std::string& secret) {
  if (!secret.empty()) engine::Slot<SecretMask>().secrets_.insert(secret);
}

void SecretMask::AddCredentials(const ApiParameters& parameters) {
  for (const ApiParameter& parameter : parameters) {
    if (std::ranges::count(kCredentialNames, parameter.name) > 0) Add(parameter.Text());
  }
}

void SecretMask::AddLogin(const engine::HttpLogin& login) { Insert(engine::Slot<SecretMask>().secrets_, login); }

std::string SecretMask::Masked(std::string text) {
  for (const std::string_view name : kCredentialNames) text = JsonTool::WithoutSecret(std::move(text), name);
  std::set<std::string> secrets = engine::Slot<SecretMask>().secrets_;
  for (const auto& [user, password] : kConfiguredLogins)
    Insert(secrets, {SettingOrEmpty(user), SettingOrEmpty(password)});

  std::vector<std::string> forms;
  for (const std::string& secret : secrets) {
    forms.push_back(secret);
    forms.push_back(engine::PercentEncode(secret));
  }
  // The longest first, or one secret inside another would leave the rest of that one standing.
  std::ranges::sort(forms, std::greater(), [](const std::string& form) { return form.size(); });
  for (const std::string& form : forms) text = engine::ReplaceAll(text, form, "");
  return text;
}

void SecretMask::Install() { engine::Slot<engine::Logger>().SetMask(&SecretMask::Masked); }

}  // namespace game
