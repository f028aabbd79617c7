/*
 * Plays a particle effect in short gusts with random calms between them, for as long as the
 * routine held in gusts runs.
 */
#include "field/world/wind_controller.h"

#include "engine/base/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"

namespace game {

void WindController::SetActive(bool blowing) {
  auto& effect = GetNode().Require<engine::ParticleEmitter>();
  blowing ? effect.Play() : effect.Stop();
}

void WindController::StartShowEffect() {
  // Ends the earlier loop, so that a restart begins with a fresh calm.
  gusts.Stop();
  gusts = StartRoutine(Blow());
}

void WindController::StopShowEffect() {
  gusts.Stop();
  // The loop may have been stopped in mid-gust, before its own SetActive(false).
  SetActive(false);
}

engine::Routine WindController::Blow() {
  constexpr int kShortestCalm = 15;
  constexpr int kLongestCalm = 29;
  constexpr double kGustSeconds = 2.5;
  for (;;) {
    co_await engine::Seconds(engine::Slot<engine::Random>().Between(kShortestCalm, kLongestCalm));
    SetActive(true);
    co_await engine::Seconds(kGustSeconds);
    SetActive(false);
  }
}

}  // namespace game
