#pragma once

#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, the same from wherever it is heard. It is silent while the game is in the background, and
/// stops when its node is deactivated. It behaves alike with and without a sound device.
class SoundSource : public Component {
 public:
  static void Describe(Fields<SoundSource>& fields);

  /// Goes on from a pause, or else starts from the beginning. Does nothing without a clip or on an inactive node.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  const Asset<SoundClip>& Clip() const { return clip_; }
  /// Stops whatever was playing.
  void SetClip(Asset<SoundClip> clip, bool loop);
  bool Loops() const { return loop_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  void OnDisable() override { Stop(); }
  void OnBackground(bool inBackground) override;

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness() const { return muted_ ? 0 : volume_; }
  void UpdateVoice() const;

  Asset<SoundClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool muted_ = false;

  State state_ = State::Stopped;
  bool inBackground_ = false;
  /// On the real-time clock.
  double endsAt_ = 0;
  double pausedAt_ = 0;
  std::optional<Voice> voice_;
};

}  // namespace engine
