#pragma once

#include "engine/scene/node.h"

namespace game {

/// Base of the panel of a building. An override of `OnCreate` calls this one first, which binds "Title/CloseBtn".
class BaseBuildPanel : public engine::Component {
 public:
  void OnCreate() override;

  /// Slides the panel away, and then gives the player the controls back.
  virtual void ClosePanel();
};

/// Shows how the harvest is turned into goods; there is nothing to do in it.
class FactoryPanel : public BaseBuildPanel {};

}  // namespace game
