#pragma once

#include "engine/scene/node.h"

namespace game {

/// Gives the buttons of the interface gallery something to do.
class KitGallery : public engine::Component {
 public:
  static void Describe(engine::Fields<KitGallery>& fields) {
    fields("panel", &KitGallery::panel).Method("TogglePanel", &KitGallery::TogglePanel);
  }

  void TogglePanel() { panel->SetActive(!panel->IsActiveSelf()); }

 private:
  engine::Ref<engine::Node> panel;
};

}  // namespace game
