#pragma once

#include <memory>

#include "core/framework/booster_type.h"
#include "engine/base/task.h"
#include "field/zones/base_store.h"

namespace game {

class Timer;

/// A booster that lies in the field for a while. Driving into it opens its offer.
class BoosterModelController : public BaseStore {
 public:
  static void Describe(engine::Fields<BoosterModelController>& fields) {
    fields("type", &BoosterModelController::type);
  }
  void OnCreate() override;

  /// Hops into view; it can be taken once it has landed.
  engine::Task<> Show();
  void EnterAction(engine::Node& obj) override;
  void ExitAction(engine::Node& /*obj*/) override { Leave(); }

 protected:
  Entry GetEntry() const override { return Entry::PassThrough; }

 private:
  void Leave();

  BoosterType type = BoosterType::LargerBlade;
  std::shared_ptr<Timer> countTimer;
  bool isExit = false;
};

}  // namespace game
