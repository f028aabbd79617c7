#include "backend/device_utils.h"

#include "backend/preference_key.h"
#include "engine/base/digest.h"
#include "engine/storage/preferences.h"

namespace game {

std::string DeviceUtils::DeviceId() {
  auto id = engine::Preferences::Get<std::string>(PreferenceKey::DeviceUniqueId);
  if (id.empty()) {
    id = engine::NewGuid();
    engine::Preferences::Set(PreferenceKey::DeviceUniqueId, id);
  }
  return id;
}

}  // namespace game
