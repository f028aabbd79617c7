#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/base/task.h"

namespace engine {
struct SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

/// The game's sounds. Each name is also the address of its clip.
enum class AudiosName {
  BoosterDrop,
  ButtonAndUpgrade,
  Cheer,
  CutWeed,
  GetOneStar,
  Idle,
  ObtainDollar,
  OnBoatToNextLevel
};

/// Plays sounds by name, once or as a loop, as far as the player's sound setting allows.
class AudioSystem {
 public:
  /// Loads the clips one after another. Until its clip is there, a one-shot is dropped and a loop waits.
  static engine::Task<> Initialize();

  static void PlayClip(AudiosName name, bool loop = false, bool ignoreTimeScale = true);
  static void PlayClip(const std::string& audioClipName, bool loop = false, bool ignoreTimeScale = true);
  /// Pauses a loop until it is played again.
  static void StopClip(AudiosName name);

  /// Plays a clip on the caller's own source; false if the clip is not loaded yet.
  static bool PlayAudioSourceBGM(engine::SoundSource& source, AudiosName name);
  /// Plays a clip on a free source, or on a new one.
  static engine::SoundSource& PlayClipAtPoint(const std::shared_ptr<engine::SoundClip>& clip, engine::Vec3 position,
                                              float volume, bool loop, bool ignoreTimeScale);
};

}  // namespace game
