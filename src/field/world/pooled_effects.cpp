/*
 * Plays short effects and returns each to its pool when its time is up. Particle effects do this
 * with a timer from ReturnAfter, the rising text with the end of its movement. LoseSpawn stops
 * whatever is still pending, so an object returned early is not returned again during its next
 * use.
 */
#include "field/world/pooled_effects.h"

#include "core/framework/extension_tools.h"
#include "core/framework/timer.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/text.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {

namespace tween = engine::tween;

void PooledEffect::GetSpawn() { GetNode().Require<engine::ParticleEmitter>().Play(); }

void PooledEffect::LoseSpawn() { Timer::Cancel(returnTimer); }

void PooledEffect::ReturnAfter(double seconds, AssetPath kind) {
  // Drops an earlier timer first, so that a second call restarts the time instead of leaving two
  // returns pending.
  Timer::Cancel(returnTimer);
  returnTimer = Timer::DelayAction(this, seconds, [this, kind] { GameManager::Pools().Recycle(kind, GetNode()); });
}

void EffectController::SetMaterial(const engine::Asset<engine::Material>& material) {
  for (engine::Node* child = GetNode().FirstChild(); child != nullptr; child = child->NextSibling()) {
    child->Require<engine::ParticleEmitter>().SetMaterial(material);
  }
  // The time starts here and not in GetSpawn, so leaves that are never given a material do not
  // return by themselves.
  DisappearSelf();
}

void ChangeEffectController::OnCreate() {
  using enum AssetPath;
  for (const AssetPath kind : {ChangeEffect, PeopleEffect, CutTree, LeftFootPrint, RightFootPrint}) {
    // The node's name need only contain the kind's name, and the first match is kept.
    if (assetPath == None && GetNode().name.find(engine::NameOf(kind)) != std::string::npos) assetPath = kind;
  }
}

void ChangeEffectController::GetSpawn() {
  constexpr double kLifeSeconds = 1;
  PooledEffect::GetSpawn();
  ReturnAfter(kLifeSeconds, assetPath);
}

void TextController::GetSpawn() {
  constexpr engine::Color kGreen{0, 1, 0};
  constexpr engine::Color kYellow{1, 0.92f, 0.016f};
  if (!text) text = &GetNode().Child(0).Require<engine::Text>();
  text->color = engine::Slot<engine::Random>().Chance(0.5f) ? kGreen : kYellow;
}

void TextController::LoseSpawn() { tween::KillAll(GetNode()); }

void TextController::Rise(const std::string& str) {
  constexpr double kFadeSeconds = 2;
  constexpr double kRiseSeconds = 1.5;
  constexpr float kTopHeight = 1;
  const bool isPlain = engine::Slot<engine::Random>().Chance(0.5f);
  // For "25" this gives "+ $25" about half the time, and otherwise the same with a translated word
  // in front.
  text->SetText((isPlain ? "" : ExtensionTools::Translation("1042") + " ") + "+ $" + str);
  tween::Value(text->color, engine::kWhite.WithAlpha(0), kFadeSeconds, [this](engine::Color color) {
    text->color = color;
  }).BoundTo(GetNode());
  // The rise ends after 1.5 seconds, before the 2-second fade; returning the node then calls
  // LoseSpawn, which ends the tweens on it.
  tween::Move(GetNode(), tween::Axis::Y, kTopHeight, kRiseSeconds).Then([this] {
    GameManager::Pools().Recycle(AssetPath::Text, GetNode());
  });
}

}  // namespace game
