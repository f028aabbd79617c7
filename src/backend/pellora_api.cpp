#include "backend/pellora_api.h"

#include <stdexcept>
#include <utility>

#include "backend/backend_settings.h"
#include "backend/device_utils.h"
#include "backend/login_record.h"
#include "backend/preference_key.h"
#include "backend/secret_mask.h"
#include "core/framework/product.h"
#include "core/platform_bridge/pellora_system.h"
#include "core/platform_bridge/shortcut_extensions.h"
#include "engine/base/digest.h"
#include "engine/base/host.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

#ifdef __ANDROID__
constexpr const char* kPlatform = "android";
#else
constexpr const char* kPlatform = "ios";  // The backend knows only these two.
#endif

struct LoginValues {
  static void Describe(engine::Fields<LoginValues>& fields) {
    fields("token", &LoginValues::token)("mac_key", &LoginValues::macKey);
  }
  bool IsComplete() const { return !token.empty() && !macKey.empty(); }

  std::string token;
  std::string macKey;
};

LoginValues& Login() { return engine::Slot<LoginValues>(); }

std::string Setting(const char* name) {
  const auto& settings = engine::CurrentHost().settings;
  const auto found = settings.find(name);
  if (found != settings.end() && !found->second.empty()) return found->second;
  throw std::runtime_error(
      fmt::format("The backend needs the setting '{}'; add it to settings.yaml in the save folder.", name));
}

std::string Digest(const std::string& text) { return engine::ToLower(ShortcutExtensions::Sha1(text)); }

}  // namespace

engine::HttpLogin PelloraApi::BASIC_AUTH_DEBUG() {
  return {Setting(BackendSettings::kDebugClientId), Setting(BackendSettings::kDebugClientSecret)};
}

engine::HttpLogin PelloraApi::BASIC_AUTH_PRODUCTION() {
  return {Setting(BackendSettings::kClientId), Setting(BackendSettings::kClientSecret)};
}

engine::HttpLogin PelloraApi::BASIC_AUTH() {
  return engine::CurrentHost().debugBuild ? BASIC_AUTH_DEBUG() : BASIC_AUTH_PRODUCTION();
}

const std::string& PelloraApi::TOKEN() { return Login().token; }

const std::string& PelloraApi::MAC_KEY() { return Login().macKey; }

void PelloraApi::InitializeTokenAndMacKey(const std::string& deviceInfo) {
  const auto values = JsonTool::JsonToObject<LoginValues>(deviceInfo);
  if (!values || !values->IsComplete()) {
    throw engine::DataError("There is no login record with a token and a signing key; log the device in first.");
  }
  SecretMask::Add(values->token);
  SecretMask::Add(values->macKey);
  Login() = *values;
}

void PelloraApi::Reset() {
  LoginRecord::Delete();
  engine::Preferences::Delete(PreferenceKey::DeviceUniqueId);
  Login() = {};
}

std::string PelloraApi::CreateBaseUrl() {
  const bool debug = engine::CurrentHost().debugBuild;
  if (PelloraSystem::Instance()->apiType == PelloraApiType::PELLORA) {
    return Setting(debug ? BackendSettings::kDebugPelloraHost : BackendSettings::kPelloraHost);
  }
  return Setting(debug ? BackendSettings::kDebugGridlumeHost : BackendSettings::kGridlumeHost);
}

ApiClient PelloraApi::CreateClient(bool useBasicAuth) {
  ApiClient client{.baseUrl = CreateBaseUrl()};
  ApiParameters& query = client.defaultParameters;
  std::string prefix;
  if (useBasicAuth) {
    client.basicAuth = BASIC_AUTH();
    client.macKey = Digest(client.basicAuth->user + client.basicAuth->password);
  } else {
    if (!Login().IsComplete()) InitializeTokenAndMacKey(LoginRecord::Read());
    client.macKey = MAC_KEY();
    prefix = "token=" + TOKEN();
    query.push_back({"token", TOKEN()});
  }

  const int64_t timestamp = engine::DateTime::UtcNow().UnixSeconds();
  const std::string random = engine::NewGuid();
  const std::string mac =
      Digest(fmt::format("{}timestamp={}random_str={}mac_key={}", prefix, timestamp, random, client.macKey));
  const PelloraSystem& system = *PelloraSystem::Instance();
  query.insert(query.end(), {{"timestamp", timestamp},
                             {"random_str", random},
                             {"device_id", DeviceUtils::DeviceId()},
                             {"mac", mac},
                             {"app_channel", system.appChannel},
                             {"app_gridlume", system.appGridlume},
                             {"app_version", std::string(Version())},
                             {"platform", kPlatform}});
  return client;
}

ApiRequest PelloraApi::CreateRequest(std::string uri, Method method, ApiParameters parameters) {
  ApiRequest request{.uri = std::move(uri), .method = method, .parameters = std::move(parameters)};
  SecretMask::AddCredentials(request.parameters);
  for (const ApiParameter& parameter : request.parameters) {
    engine::LogInfo("CreateRequest Add Param {} {}", parameter.name, parameter.Text());
  }
  return request;
}

ApiRequest PelloraApi::CreatePostJsonRequest(std::string uri, const std::string& jsonString) {
  const std::string_view text = engine::Trim(jsonString);
  const bool isJson = (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
  return {.uri = std::move(uri), .method = Method::POST, .jsonBody = isJson ? jsonString : engine::ToJson(jsonString)};
}

PendingReply PelloraApi::SendRequest(std::string uri, Method method, ApiParameters parameters, bool useBasicAuth) {
  const ApiClient client = CreateClient(useBasicAuth);
  ApiRequest request = CreateRequest(std::move(uri), method, std::move(parameters));
  co_return co_await ApiResponse::ResponsePostProcessing(client.Execute(std::move(request)));
}

PendingReply PelloraApi::SendRequest(ApiRequest request, bool useBasicAuth) {
  co_return co_await ApiResponse::ResponsePostProcessing(CreateClient(useBasicAuth).Execute(std::move(request)));
}

PendingReply PelloraApi::SendPostJsonRequest(std::string uri, const std::string& jsonString) {
  return SendRequest(CreatePostJsonRequest(std::move(uri), jsonString));
}

}  // namespace game
