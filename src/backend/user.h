#pragma once

#include <cstdint>
#include <string>

#include "engine/base/fields.h"

namespace game {

/// A player's profile, as the backend has it.
struct User {
  static void Describe(engine::Fields<User>& fields);

  /// Takes over everything but `uid` and `id`.
  void PatchUser(const User& newUser);

  int64_t uid = 0;
  std::string id;
  std::string username;
  std::string avatarUrl;
  int gender = 0;
  std::string birthday;
  std::string country;
  std::string province;
  std::string city;
};

/// The profile of this device's own player, with what it takes to act as that player.
struct Self : User {
  static void Describe(engine::Fields<Self>& fields);

  std::string token;
  std::string macKey;
  /// Whether the account, or the social account of a binding, was new to the backend.
  bool isNew = false;
  std::string deviceId;
  /// Each empty unless such an account is bound.
  std::string facebookId;
  std::string appleId;
};

}  // namespace game
