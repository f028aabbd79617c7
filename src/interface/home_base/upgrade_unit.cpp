/*
 * Shows one of three things in a row, the video button, the pay button or the maximum mark, and
 * runs the given action after payment or a video.
 */
#include "interface/home_base/upgrade_unit.h"

#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "core/services/ads_system.h"
#include "core/services/vibration_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

// Positions of the children of `btnArr`, which the scene has to keep in this order.
constexpr int kVideoButton = 0;
constexpr int kPayButton = 1;
constexpr int kMaxMark = 2;

}  // namespace

void UpgradeUnit::Describe(engine::Fields<UpgradeUnit>& fields) {
  fields("icon", &UpgradeUnit::icon)("bar", &UpgradeUnit::bar)("content", &UpgradeUnit::content);
  fields("levelText", &UpgradeUnit::levelText)("btnArr", &UpgradeUnit::btnArr);
}

void UpgradeUnit::ShowBtn(bool isMax, int price, const Action& action) {
  if (price > 0) btnArr->At("UpgradeBtn/Text").Require<engine::Text>().SetText(fmt::format("$ {}", price));
  // Holds a copy of the action, because the press comes after this call has returned.
  const auto grant = [action] {
    RunIfSet(action);
    VibrationSystem::VibrationStrong();
  };
  if (isMax) {
    ExtensionTools::ShowOnly(*btnArr, &btnArr->Child(kMaxMark));
  } else if (CurrencySystem::CanConsumeDollar(price)) {
    Offer(kPayButton, [this, price, action, grant] {
      // The balance may have dropped since the button was drawn; the row then turns to the video
      // offer.
      if (CurrencySystem::CanConsumeDollar(price)) {
        // Paid before the grant, whose action may redraw the row and check the balance again.
        CurrencySystem::ConsumeDollar(price);
        grant();
      } else {
        ShowBtn(false, price, action);
      }
    });
  } else {
    Offer(kVideoButton, [this, grant] { AdsSystem::OfferVideo(this, "video_upgrade", grant); });
  }
}

void UpgradeUnit::Offer(int child, Action press) const {
  engine::Node& button = btnArr->Child(child);
  ExtensionTools::ShowOnly(*btnArr, &button);
  CustomButtonSystem::SetListener(button.Require<engine::Button>(), std::move(press));
}

}  // namespace game
