#pragma once

#include "core/framework/singleton.h"

namespace game {

/// Lets cut plants grow again, from the second island on. The wait goes by the wall clock, so it passes while the game
/// is closed too.
class MapGrowController : public SingletonComponent<MapGrowController> {
 public:
  /// There is nothing to prepare: memory is freed as it falls out of use, so no routine has to ask for that.
  void Init() {}
  void StartGrow();
  void StopGrow() { checks.Stop(); }
  /// Replaces every cut plant whose time has come.
  void Grow();

 private:
  engine::Routine CheckRegularly();

  engine::Routine checks;
};

}  // namespace game
