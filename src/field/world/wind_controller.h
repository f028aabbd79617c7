#pragma once

#include "engine/scene/component.h"

namespace game {

/// Sends a gust across the view now and then.
class WindController : public engine::Component {
 public:
  void OnCreate() override { SetActive(false); }

  void SetActive(bool blowing);
  void StartShowEffect();
  void StopShowEffect();

 private:
  engine::Routine Blow();

  engine::Routine gusts;
};

}  // namespace game
