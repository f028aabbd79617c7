#include "backend/auth_login_button.h"

#include "backend/auth_req.h"
#include "backend/pellora_api.h"
#include "backend/user_manager.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/platform_bridge/pellora_system.h"
#include "engine/ui/button.h"

namespace game {

void AuthLoginButton::Describe(engine::Fields<AuthLoginButton>& fields) {
  fields("authType", &AuthLoginButton::authType)("permissions", &AuthLoginButton::permissions);
}

void AuthLoginButton::OnCreate() {
  if (auto* button = GetNode().Get<engine::Button>()) button->clicked.Connect(this, [this] { AuthLogin(); });
  PelloraSystem::Instance()->AuthLoginCallback.Connect(this, [this](const auto& result) { AuthResult(result); });
  engine::LogInfo("permissions:{}", permissions.size());
}

void AuthLoginButton::AuthLogin() {
  engine::LogInfo("permissions:{}", permissions.size());
  const std::string json = engine::ToJson(AuthReq{AuthTypeName(), permissions});
  engine::LogInfo("JSON:{}", json);
  PelloraAppInteraction::GameAuthLogin(json);
}

engine::Task<> AuthLoginButton::AuthResult(std::optional<AuthData> authData) {
  if (!authData || engine::ToLower(authData->authType) != AuthTypeName()) co_return;
  if (authData->errorCode != 0 || !authData->errorMessage.empty() || authData->token.empty()) co_return;
  const auto bind = authType == AuthType::Apple ? PelloraApi::BindApple : PelloraApi::BindFacebook;
  const ApiReply response = co_await bind(UserManager::RequireSelfInfo().uid, authData->token);
  loginResult.Emit(response);
}

std::string AuthLoginButton::AuthTypeName() const { return engine::ToLower(engine::NameOf(authType)); }

}  // namespace game
