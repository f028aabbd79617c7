/*
 * Binds the close button and closes a panel through the shared sheet, which slides out before the
 * controls are returned and the panels are hidden.
 */
#include "interface/home_base/base_build_panel.h"

#include "core/framework/custom_event_manager.h"
#include "engine/ui/button.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/widgets/custom_button.h"

namespace game {

void BaseBuildPanel::OnCreate() {
  auto& closeButton = GetNode().At("Title/CloseBtn").Require<engine::Button>();
  CustomButtonSystem::AddListener(closeButton, [this] { ClosePanel(); });
}

void BaseBuildPanel::ClosePanel() {
  auto& host = BaseBuildUIManager::Instance();
  // A second press during the slide is dropped, as it would start the slide anew.
  if (!GetNode().IsActive() || host.IsClosing()) return;
  host.ClosePanel([&host] {
    CustomEventManager::DispatchEvent(CustomEventNames::SetGamePlayState);
    host.CloseAllPanel();
  });
}

}  // namespace game
