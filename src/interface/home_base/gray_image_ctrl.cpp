/*
 * Swaps a button's sprite between lit and grey, using the sprite lists of BaseBuildUIManager, and
 * can switch the button itself too.
 */
#include "interface/home_base/gray_image_ctrl.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/home_base/base_build_ui_manager.h"

namespace game {

void GrayImageCtrl::SetPressState(bool isCanClick) {
  // The sprites of a control that leaves its button alone come after the others.
  constexpr size_t kPlainLight = 3;
  constexpr size_t kPlainGray = 1;
  if (isResetButton) {
    RestBtn();
    GetNode().Require<engine::Button>().SetInteractable(isCanClick);
  }
  const auto& host = BaseBuildUIManager::Instance();
  // The value of btnColor is the index into the light sprites, 0 to 2, and index 3 serves the
  // plain control. A list that is too short makes at() throw.
  GetNode().Require<engine::Image>().sprite =
      isCanClick ? host.BtnLightSprites.at(isResetButton ? static_cast<size_t>(btnColor) : kPlainLight)
                 : host.BtnGraySprites.at(isResetButton ? 0 : kPlainGray);
}

void GrayImageCtrl::RestBtn() {
  auto& button = GetNode().Require<engine::Button>();
  engine::ButtonColors colors = button.Colors();
  colors.disabled = engine::kWhite;
  button.SetColors(colors);
}

}  // namespace game
