#include "backend/user_manager.h"

#include <stdexcept>

#include "backend/login_record.h"
#include "backend/pellora_api.h"
#include "backend/preference_key.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/saturating_add.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

using engine::Preferences;

struct Wallet {
  Wallet() {
    coinChanged.Connect({}, [](int balance) { engine::LogInfo("Coin Balance Change : {}", balance); });
  }

  UserManager::CoinChanged coinChanged;
};

void SetBalance(int balance) {
  Preferences::Set(PreferenceKey::CoinAmount, balance);
  UserManager::coinChanged().Emit(balance);
}

bool IsOn(const char* key, int defaultValue) { return Preferences::Get(key, defaultValue) == 1; }

}  // namespace

UserManager::CoinChanged& UserManager::coinChanged() { return engine::Slot<Wallet>().coinChanged; }

int UserManager::GetCoin() { return Preferences::Get(PreferenceKey::CoinAmount, 0); }

void UserManager::AddCoin(int coins) {
  if (coins <= 0) return;
  SetBalance(SaturatingAdd(GetCoin(), coins));
  engine::LogInfo("AddCoin {}", coins);
}

bool UserManager::ConsumeCoin(int coins) {
  if (coins <= 0) return true;
  if (GetCoin() < coins) return false;
  SetBalance(GetCoin() - coins);
  return true;
}

void UserManager::ChangeGameSettings(int music, int sound, int vibration) {
  if (music >= 0) Preferences::Set(PreferenceKey::GameMusic, music);
  if (sound >= 0) Preferences::Set(PreferenceKey::GameSound, sound);
  if (vibration >= 0) Preferences::Set(PreferenceKey::GameVibration, vibration);
}

bool UserManager::IsMusicOn(int defaultValue) { return IsOn(PreferenceKey::GameMusic, defaultValue); }

bool UserManager::IsSoundOn(int defaultValue) { return IsOn(PreferenceKey::GameSound, defaultValue); }

bool UserManager::IsVibrationOn(int defaultValue) { return IsOn(PreferenceKey::GameVibration, defaultValue); }

std::optional<Self> UserManager::SelfInfo() { return JsonTool::JsonToObject<Self>(LoginRecord::Read()); }

Self UserManager::RequireSelfInfo() {
  if (std::optional<Self> self = SelfInfo()) return *self;
  throw std::runtime_error("There is no login record; log the device in first.");
}

engine::Task<std::optional<Self>> UserManager::DeviceLoginInfo() {
  if (!LoginRecord::Read().empty()) co_return SelfInfo();
  try {
    const ApiReply response = co_await PelloraApi::DeviceLogin();
    engine::LogInfo("DeviceLoginInfo:{}", response.body);
    if (!ApiResponse::IsError(response)) co_return ApiResponse::Data<Self>(response);
  } catch (const engine::DataError& junk) {
    engine::LogError("The device login failed: {}", junk.what());
  }
  co_return std::nullopt;
}

engine::Task<> UserManager::Logout(bool safeLogout) {
  const Self self = RequireSelfInfo();
  if (safeLogout) {
    co_await PelloraApi::DeletePushToken();
    co_await PelloraApi::Logout(self.token);
  }
  LoginRecord::Write("");
  Preferences::Set(PreferenceKey::DeviceUniqueId, std::string());
  if (!self.facebookId.empty()) {
    PelloraAppInteraction::GameAuthLogout("facebook");
  } else if (!self.appleId.empty()) {
    PelloraAppInteraction::GameAuthLogout("apple");
  }
}

}  // namespace game
