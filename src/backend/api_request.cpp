#include "backend/api_request.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "core/platform_bridge/json_tool.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kCredentialNames{"token", "mac_key", "fb_token", "apple_token"};

}  // namespace

std::string ApiParameter::Text() const {
  return std::visit([](const auto& held) { return engine::ToText(held); }, value);
}

std::string ApiRequest::Masked(std::string text) const {
  for (const std::string_view name : kCredentialNames) text = JsonTool::WithoutSecret(std::move(text), name);
  // The longest first, or one secret inside another would leave the rest of that one standing.
  std::vector<std::string> ordered = secrets;
  std::erase(ordered, "");
  std::ranges::sort(ordered, std::greater(), [](const std::string& secret) { return secret.size(); });
  for (const std::string& secret : ordered) {
    text = engine::ReplaceAll(engine::ReplaceAll(text, engine::PercentEncode(secret), ""), secret, "");
  }
  return text;
}

void ApiRequest::AddSecrets(const ApiParameters& candidates) {
  for (const ApiParameter& parameter : candidates) {
    if (std::ranges::count(kCredentialNames, parameter.name) > 0) secrets.push_back(parameter.Text());
  }
}

}  // namespace game
