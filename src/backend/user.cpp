#include "backend/user.h"

namespace game {

void User::Describe(engine::Fields<User>& fields) {
  fields("uid", &User::uid)("id", &User::id)("username", &User::username)("avatar_url", &User::avatarUrl);
  fields("gender", &User::gender)("birthday", &User::birthday);
  fields("country", &User::country)("province", &User::province)("city", &User::city);
}

void User::PatchUser(const User& newUser) {
  User patched = newUser;
  patched.uid = uid;
  patched.id = id;
  *this = std::move(patched);
}

void Self::Describe(engine::Fields<Self>& fields) {
  fields.Inherit<User>();
  fields("token", &Self::token)("mac_key", &Self::macKey)("is_new", &Self::isNew)("device_id", &Self::deviceId);
  fields("facebook_id", &Self::facebookId)("apple_id", &Self::appleId);
}

}  // namespace game
