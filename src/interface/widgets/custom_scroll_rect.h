#pragma once

#include "engine/ui/scroll_view.h"

namespace game {

/// A scroll view whose content can be moved in mid-drag without slipping from under the finger.
class CustomScrollRect : public engine::ScrollView {
 public:
  void Drag(engine::Vec2 pointer) override {
    lastPointer = pointer;
    ScrollView::Drag(pointer);
  }
  void ReBeginDrag() { BeginDrag(lastPointer); }

 private:
  engine::Vec2 lastPointer;
};

}  // namespace game
