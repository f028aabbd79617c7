#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows the one of five blades that goes with the blade level.
class CutsController : public engine::Component {
 public:
  void SetChildWhichShow(int index, bool isShowEffect);
};

}  // namespace game
