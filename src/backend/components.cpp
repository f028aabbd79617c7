#include "backend/components.h"

#include "backend/ad_reward_controller.h"
#include "backend/auth_login_button.h"
#include "backend/file_browser_system.h"
#include "backend/fly_coin_controller.h"
#include "backend/secret_mask.h"

namespace game {

void RegisterBackendComponents(engine::ComponentTypes& types) {
  types.Add<AuthLoginButton, FileBrowserSystem, FlyCoinController, AdRewardController>();
  SecretMask::Install();
}

}  // namespace game
