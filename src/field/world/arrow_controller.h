#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace game {

/// The tutorial's arrow, which rides beside the player and points at the next place to go, and the lights to the pier.
class ArrowController : public engine::Component {
 public:
  void OnCreate() override;
  void OnLateStep() override;

  /// Aims at the place of a tutorial step, and shows the arrow following the player.
  void Guide(const std::string& step);
  void Dismiss();

  void SetOffset(const std::string& step);
  void SetChildSetActive(bool value) { GetNode().Child(0).SetActive(value); }
  void SetIsFollow(bool value) { isFollow = value; }
  void SetArrowsTrans(bool isShow) { arrowsTrans->SetActive(isShow); }
  /// Lets a gap run along the lights from this one on, until `isLoop` is cleared.
  void BeginLoop(int index);

  bool isLoop = false;

 private:
  struct Step {
    engine::Vec3 offset;
    /// Without a place the arrow keeps its heading.
    engine::Ref<engine::Node> place;
  };

  engine::Routine ChaseLights(int index);

  std::map<std::string, Step> offsetStr;
  Step current;
  bool isFollow = false;
  engine::Ref<engine::Node> arrowsTrans;
  engine::Routine chase;
};

}  // namespace game
