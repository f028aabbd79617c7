#pragma once

#include <string>

#include "engine/base/fields.h"

namespace game {

/// The outcome of a social login, as the native SDK reports it.
struct AuthData {
  static void Describe(engine::Fields<AuthData>& fields) {
    fields("authType", &AuthData::authType)("token", &AuthData::token);
    fields("errorMessage", &AuthData::errorMessage)("errorCode", &AuthData::errorCode);
  }

  std::string authType;
  /// The social account's access token, which must never be logged.
  std::string token;
  std::string errorMessage;
  int errorCode = 0;
};

}  // namespace game
