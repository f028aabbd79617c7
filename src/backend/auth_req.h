#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/fields.h"

namespace game {

/// Asks the native SDK for a social login.
struct AuthReq {
  static void Describe(engine::Fields<AuthReq>& fields) {
    fields("authType", &AuthReq::authType)("permissions", &AuthReq::permissions);
  }

  const std::string& GetAuthType() const { return authType; }
  void SetAuthType(std::string type) { authType = std::move(type); }
  const std::vector<std::string>& GetPermissions() const { return permissions; }
  void SetPermissions(std::vector<std::string> wanted) { permissions = std::move(wanted); }

  std::string authType;
  std::vector<std::string> permissions;
};

}  // namespace game
