#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/api_response.h"
#include "core/platform_bridge/auth_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace game {

/// Logs in with a social account through the native SDK, and binds that account to the device's own.
class AuthLoginButton : public engine::Component {
 public:
  enum class AuthType { Apple, Facebook };

  static void Describe(engine::Fields<AuthLoginButton>& fields);
  void OnCreate() override;

  void AuthLogin();
  /// Every button hears every result, and binds only a successful one of its own kind.
  engine::Task<> AuthResult(std::optional<AuthData> authData);

  AuthType authType = AuthType::Apple;
  std::vector<std::string> permissions;
  /// Gets the backend's response to the binding.
  engine::Signal<const ApiReply&> loginResult;

 private:
  /// As the SDK writes it.
  std::string AuthTypeName() const;
};

}  // namespace game
