#include "backend/login_record.h"

#include "backend/preference_key.h"
#include "engine/storage/preferences.h"
#include "engine/storage/protected_store.h"

namespace game {
namespace {

using engine::Preferences;
using engine::ProtectedStore;

constexpr const char* kKey = PreferenceKey::DeviceLoginUserInfo;

/// In one commit with the change, so that a crash neither loses the record nor brings back an old one.
void ChangeAndDropPlainCopy(const std::function<void()>& change) {
  engine::Slot<engine::SaveStore>().Commit([&change] {
    change();
    if (Preferences::Has(kKey)) Preferences::Delete(kKey);
  });
}

}  // namespace

std::string LoginRecord::Read() {
  if (const auto plain = Preferences::Get<std::string>(kKey); !plain.empty()) Write(plain);
  return ProtectedStore::Get(kKey);
}

void LoginRecord::Write(const std::string& json) {
  ChangeAndDropPlainCopy([&json] { ProtectedStore::Set(kKey, json); });
}

void LoginRecord::Delete() {
  ChangeAndDropPlainCopy([] { ProtectedStore::Delete(kKey); });
}

}  // namespace game
