#pragma once

namespace engine {

struct SoundClip;

/// One clip being played. It belongs to whoever started it until it is stopped, also after the clip has run out.
enum class Voice : int {};

/// The host's loudspeaker.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Volumes run from 0 to 1.
  virtual Voice Start(const SoundClip& clip, bool loop, float volume) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace engine
