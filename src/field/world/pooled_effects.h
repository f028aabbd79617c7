#pragma once

#include <memory>
#include <string>

#include "core/framework/pool_manager.h"
#include "engine/assets/assets.h"

namespace engine {
struct Material;
class Text;
}  // namespace engine

namespace game {

class Timer;

/// Base of the particle effects that play when they are handed out and later return themselves.
class PooledEffect : public engine::Component, public IPoolUse {
 public:
  void GetSpawn() override;
  /// Whoever returns it first, it is not returned a second time while it is in use again.
  void LoseSpawn() override;

 protected:
  void ReturnAfter(double seconds, AssetPath kind);

 private:
  std::shared_ptr<Timer> returnTimer;
};

/// The leaves that fly from a cut plant.
class EffectController : public PooledEffect {
 public:
  static void Describe(engine::Fields<EffectController>& fields) {
    fields("disappearTime", &EffectController::disappearTime);
  }

  /// Colours the leaves, and starts the time that they have.
  void SetMaterial(const engine::Asset<engine::Material>& material);
  void DisappearSelf() { ReturnAfter(disappearTime, AssetPath::Weed); }

 private:
  float disappearTime = 1;
};

/// A puff, a flash or a footprint that lasts a second. It knows its pool by the name of its node.
class ChangeEffectController : public PooledEffect {
 public:
  void OnCreate() override;
  void GetSpawn() override;

 private:
  AssetPath assetPath = AssetPath::None;
};

/// The amount that rises over the sale point.
class TextController : public engine::Component, public IPoolUse {
 public:
  void GetSpawn() override;
  void LoseSpawn() override;
  void Rise(const std::string& str);

 private:
  engine::Ref<engine::Text> text;
};

}  // namespace game
