#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace desktop {

/// Plays sound on the machine's default device. Each voice is a channel of the mixer.
class MixerOutput : public engine::AudioOutput {
 public:
  /// Null if there is no device.
  static std::unique_ptr<MixerOutput> Open();
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  engine::Voice Start(const engine::SoundClip& clip, bool loop, float volume) override;
  void SetVolume(engine::Voice voice, float volume) override;
  void SetPaused(engine::Voice voice, bool paused) override;
  void Stop(engine::Voice voice) override;

 private:
  MixerOutput() = default;

  int TakeChannel();
  Mix_Chunk* Decoded(const engine::SoundClip& clip);

  std::map<std::string, Mix_Chunk*> chunksByName_;
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
};

}  // namespace desktop
