#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace test {

/// A loudspeaker that can be asked what it is playing.
class TestSpeaker : public engine::AudioOutput {
 public:
  /// The clips that can be heard now, in the order in which they were started. A one-shot counts until it is stopped.
  std::vector<std::string> Audible() const;

  engine::Voice Start(const engine::SoundClip& clip, bool loop, float volume) override;
  void SetVolume(engine::Voice voice, float volume) override { voices_.at(voice).volume = volume; }
  void SetPaused(engine::Voice voice, bool paused) override { voices_.at(voice).paused = paused; }
  void Stop(engine::Voice voice) override { voices_.erase(voice); }

  /// How often each clip has been started.
  std::map<std::string, int> timesPlayed;

 private:
  struct Playing {
    std::string clip;
    float volume;
    bool paused = false;
  };

  std::map<engine::Voice, Playing> voices_;
  int voicesMade_ = 0;
};

}  // namespace test
