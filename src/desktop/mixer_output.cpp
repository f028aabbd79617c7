/*
 * Plays clips through SDL_mixer, giving each voice a channel of its own from Start until Stop. A
 * stopped channel goes on a free list and is reused before the mixer is asked for another. Clips
 * are decoded at their first use and kept by name until the output is destroyed.
 */
#include "desktop/mixer_output.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: short enough that a sound meets its picture, long enough not to crackle on a busy machine.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

/// While this exists, standard error goes nowhere. The sound libraries print a page for every device they miss.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The real standard error has been copied by now, since original_ is initialized before this
    // body runs. The destructor puts that copy back.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Hush() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int original_ = dup(STDERR_FILENO);
};

int ChannelOf(engine::Voice voice) { return static_cast<int>(voice); }

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
  // Playing stops before the chunks are freed, and they are freed before the mixer closes.
  Mix_HaltChannel(kAllChannels);
  for (const auto& [name, chunk] : chunksByName_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::Voice MixerOutput::Start(const engine::SoundClip& clip, bool loop, float volume) {
  const engine::Voice voice{TakeChannel()};
  // Set before playing, as a reused channel still has the volume of its last voice.
  SetVolume(voice, volume);
  if (Mix_Chunk* chunk = Decoded(clip)) Mix_PlayChannel(ChannelOf(voice), chunk, loop ? kForever : 0);
  return voice;
}

void MixerOutput::SetVolume(engine::Voice voice, float volume) {
  Mix_Volume(ChannelOf(voice), static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerOutput::SetPaused(engine::Voice voice, bool paused) {
  paused ? Mix_Pause(ChannelOf(voice)) : Mix_Resume(ChannelOf(voice));
}

void MixerOutput::Stop(engine::Voice voice) {
  Mix_HaltChannel(ChannelOf(voice));
  // Stop once for each voice: a channel listed twice here would be handed to two voices.
  freeChannels_.push_back(ChannelOf(voice));
}

int MixerOutput::TakeChannel() {
  if (freeChannels_.empty()) {
    // With channels 0 to 2 made, the count goes from 3 to 4 and the new voice gets channel 3.
    Mix_AllocateChannels(channelCount_ + 1);
    return channelCount_++;
  }
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

Mix_Chunk* MixerOutput::Decoded(const engine::SoundClip& clip) {
  const auto [entry, isNew] = chunksByName_.try_emplace(clip.name);
  // A clip that fails to decode stays in the map as null, so it is reported once and is silent
  // from then on.
  if (isNew) {
    entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wave.data(), static_cast<int>(clip.wave.size())), SDL_TRUE);
    if (entry->second == nullptr) engine::LogAlert("The sound '{}' cannot be played: {}", clip.name, Mix_GetError());
  }
  return entry->second;
}

}  // namespace desktop
