/*
 * Keeps a table of voices in place of making sound; a voice leaves it only through `Stop`.
 */
#include "support/test_speaker.h"

#include "engine/audio/sound_clip.h"

namespace test {

std::vector<std::string> TestSpeaker::Audible() const {
  std::vector<std::string> clips;
  for (const auto& [voice, playing] : voices_) {
    if (playing.volume > 0 && !playing.paused) clips.push_back(playing.clip);
  }
  return clips;
}

engine::Voice TestSpeaker::Start(const engine::SoundClip& clip, bool /*loop*/, float volume) {
  // Numbers rise and are not reused, so a stopped voice cannot be mistaken for a later one.
  const engine::Voice voice{voicesMade_++};
  voices_[voice] = {clip.name, volume};
  ++timesPlayed[clip.name];
  return voice;
}

}  // namespace test
