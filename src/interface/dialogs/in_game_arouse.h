#pragma once

#include <string>

#include "core/framework/action.h"
#include "core/framework/booster_type.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "interface/dialogs/dialog_callback.h"

namespace game {

/// Fills and opens the prompts that appear during play, and closes them when the player drives away.
class InGameArouse {
 public:
  using Callback = const DialogCallback&;

  /// Accepting runs `onComplete`, and then starts the booster.
  static engine::Task<> ArouseBooster(BoosterType type, Action onComplete, DialogCallback onOpen = {},
                                      DialogCallback onClosed = {});
  static void LeaveBooster();
  static void ArouseLockTip(std::string title, std::string lockLevel, Callback onOpen = {}, Callback onClosed = {});
  static void LeaveLockTip();
  /// Offers `amount` diamonds, or three times as many for a video.
  static void ArouseTripleDiamond(int amount, Callback onOpen = {}, Callback onClosed = {});
  static void ArouseDrugRV(bool isFirst, Action onComplete, Callback onOpen = {}, Callback onClosed = {});
  static void LeaveDrugRV();
  /// The customer makes no offer of his own accord.
  static void ArouseSmoker(engine::Ref<engine::Node> /*smoker*/, const Action& /*onComplete*/, Callback /*onOpen*/ = {},
                           Callback /*onClosed*/ = {}) {}
  static void LeaveSmoker();
};

}  // namespace game
