#pragma once

#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
}

namespace game {

/// The loading screen, which starts every part of the game in turn and ends by raising "OnConfigLoaded". If a step
/// fails, the screen stays up and the reason is logged as an alert.
class Loading : public engine::Component {
 public:
  static constexpr std::string_view kFailureMessage = "The game could not start: ";

  static void Describe(engine::Fields<Loading>& fields);

  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

  /// The bar never goes back.
  void UpdateProgressBar(float fill);
  void ShowTextLoading();
  void StartChecking() { Initialize(); }
  /// Starts the second half, in which the world is built.
  void Initialize();

  engine::Ref<engine::Node> loadingBg;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Node> textLoading;
  bool loaded = false;

 private:
  engine::Task<> StartServices();
  engine::Task<> StartWorld();
  /// Moves the bar to the end of one of its stages.
  void ReachStage(int stage);
};

}  // namespace game
