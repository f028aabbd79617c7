#include "backend/components.h"

#include "backend/auth_login_button.h"
#include "backend/file_browser_system.h"

namespace game {

void RegisterBackendComponents(engine::ComponentTypes& types) { types.Add<AuthLoginButton, FileBrowserSystem>(); }

}  // namespace game
