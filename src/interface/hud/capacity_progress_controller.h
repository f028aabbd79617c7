#pragma once

#include "core/framework/custom_event_names.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The bar that shows how full the carrier is.
class CapacityProgressController : public engine::Component {
 public:
  static void Describe(engine::Fields<CapacityProgressController>& fields);
  void OnCreate() override;

  /// The load over the capacity, as last shown.
  static float currentProgress();
  static void OnFull();

  void SetProgress(int current, int max, bool checkFull);
  void SetInfinity();
  void SetNormal();

 private:
  void Initialize();
  void OnWeedProgressUpdate(const StuWeedProgressData& data) {
    SetProgress(data.carryingCapacity, data.fullCapacity, true);
  }
  void OnInGameBoosterAdded(BoosterType type);
  void OnInGameBoosterRemoved(BoosterType type);
  void OnMaxCapacityObtained() { SetInfinity(); }
  void SetMode(bool infinite);

  engine::Ref<engine::Node> normalProgress;
  engine::Ref<engine::Node> infinityProgress;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> textProgress;
  /// The glow of a full or endless load.
  engine::Ref<engine::Node> fx;
  bool isInfinity = false;
  engine::Tween infinitySeq;
  int lastMax = 0;
};

}  // namespace game
