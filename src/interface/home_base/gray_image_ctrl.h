#pragma once

#include "engine/scene/node.h"

namespace game {

/// Switches a buy button between its lit and its grey look.
class GrayImageCtrl : public engine::Component {
 public:
  enum class BtnColor { Bulue, Purle, Green };

  static void Describe(engine::Fields<GrayImageCtrl>& fields) {
    fields("isResetButton", &GrayImageCtrl::isResetButton)("btnColor", &GrayImageCtrl::btnColor);
  }

  void SetPressState(bool isCanClick);
  /// Keeps the button from dimming while it is off; the grey sprite says that already.
  void RestBtn();

 private:
  /// Whether the button is switched along with the look.
  bool isResetButton = true;
  BtnColor btnColor = BtnColor::Bulue;
};

}  // namespace game
