/*
 * Loads the labelled clips one by one and plays them as one-shots or loops. One-shots draw on a
 * pool of sources, in which an inactive node marks a free one, while a loop keeps its source under
 * its address. A loop that is asked for before its clip has arrived is noted, and the loading
 * routine starts it once the clip is in. With sound switched off, one-shots are skipped, but loops
 * run on, muted by their controller.
 */
#include "core/services/audio_system.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/framework/timer.h"
#include "core/save/archive_system.h"
#include "core/services/addressable_system.h"
#include "core/services/loop_audio_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using engine::Ref;
using engine::SoundClip;
using engine::SoundSource;

struct Sounds {
  bool _initialized = false;
  std::map<std::string, engine::Asset<SoundClip>> DicAudioClips;
  /// The one-shot sources. One whose node is inactive is free.
  std::vector<Ref<SoundSource>> ExistAudioSource;
  // By address. An entry may be empty, as looking one up creates it, so test the reference before
  // use.
  std::map<std::string, Ref<SoundSource>> LoopAudioSources;
  /// The loops that wait for their clip.
  std::set<std::string> ReadyForPlay;
};

Sounds& State() { return engine::Slot<Sounds>(); }

std::string AddressOf(AudiosName name) { return std::string(engine::NameOf(name)); }

// Serves as the sort key for loading, so clips arrive in the order of the enum. An address that
// the enum lacks throws.
AudiosName NameAt(const std::string& address) {
  const std::optional<AudiosName> name = engine::ParseEnum<AudiosName>(address);
  if (!name) throw engine::DataError(engine::Fill("The sound '{0}' is not one of AudiosName.", address));
  return *name;
}

engine::Asset<SoundClip> LoadedClip(const std::string& address) {
  const auto found = State().DicAudioClips.find(address);
  return found != State().DicAudioClips.end() ? found->second : nullptr;
}

engine::Vec3 ListenerPosition() {
  const engine::Camera* camera = engine::Camera::Main();
  return camera != nullptr ? camera->GetNode().Position() : engine::Vec3(0);
}

SoundSource& FreeSource(engine::Vec3 position) {
  for (const Ref<SoundSource> source : State().ExistAudioSource) {
    if (source && !source->GetNode().IsActive()) return *source;
  }
  engine::Node& node = engine::CreateNode("One shot audio custom");
  node.SetPosition(position);
  return node.Add<SoundSource>();
}

}  // namespace

engine::Task<> AudioSystem::Initialize() {
  // The flag is set before the first wait, so a second call returns at once, even while clips are
  // still loading.
  if (std::exchange(State()._initialized, true)) co_return;
  std::vector<std::string> addresses = AddressableSystem::GetLocationsByLabel<SoundClip>("Audios");
  std::ranges::sort(addresses, {}, NameAt);
  for (const std::string& address : addresses) {
    State().DicAudioClips[address] = co_await AddressableSystem::LoadAsset<SoundClip>(address);
    // The clip must be stored before this call, because PlayClip looks it up in DicAudioClips and
    // would otherwise only note the loop again.
    if (State().ReadyForPlay.contains(address)) PlayClip(address, true, true);
  }
  State().ReadyForPlay.clear();
}

void AudioSystem::PlayClip(AudiosName name, bool loop, bool ignoreTimeScale) {
  PlayClip(AddressOf(name), loop, ignoreTimeScale);
}

void AudioSystem::PlayClip(const std::string& audioClipName, bool loop, bool ignoreTimeScale) {
  Sounds& sounds = State();
  const engine::Asset<SoundClip> clip = LoadedClip(audioClipName);
  if (!clip) {
    if (loop) sounds.ReadyForPlay.insert(audioClipName);
  } else if (loop) {
    // Taken by reference, so that a source made below is stored in the map and found by the next
    // call and by StopClip.
    Ref<SoundSource>& source = sounds.LoopAudioSources[audioClipName];
    if (!source) source = &PlayClipAtPoint(clip, ListenerPosition(), 1, true, ignoreTimeScale);
    // A loop that is already playing is left alone; a paused one goes on with the source it had.
    if (!source->IsPlaying()) source->Play();
  } else if (ArchiveSystem::Sound()) {
    const Ref<SoundSource> source = &PlayClipAtPoint(clip, ListenerPosition(), 1, false, ignoreTimeScale);
    // A source that came from the pool is listed already; only a new one is added.
    if (std::ranges::count(sounds.ExistAudioSource, source) == 0) sounds.ExistAudioSource.push_back(source);
  }
}

void AudioSystem::StopClip(AudiosName name) {
  // A loop that still waits for its clip must not start after it was stopped.
  State().ReadyForPlay.erase(AddressOf(name));
  // Pausing leaves the node active, so the source of a paused loop is not handed out as free.
  if (const Ref<SoundSource> source = State().LoopAudioSources[AddressOf(name)]) source->Pause();
}

bool AudioSystem::PlayAudioSourceBGM(SoundSource& source, AudiosName name) {
  const engine::Asset<SoundClip> clip = LoadedClip(AddressOf(name));
  if (!clip) return false;
  source.SetClip(clip, source.Loops());
  source.Play();
  return true;
}

SoundSource& AudioSystem::PlayClipAtPoint(const engine::Asset<SoundClip>& clip, engine::Vec3 position, float volume,
                                          bool loop, bool ignoreTimeScale) {
  SoundSource& source = FreeSource(position);
  engine::Node& node = source.GetNode();
  if (loop) node.Add<LoopAudioController>();
  source.SetClip(clip, loop);
  source.SetVolume(volume);
  node.SetActive(true);
  source.Play();
  // Switching the node off is what returns the source to the pool: after a clip of 2 seconds, it
  // is free 2 seconds later. A loop gets no timer and so keeps its source.
  if (!loop)
    Timer::DelayAction(&node, clip->length, [&node] { node.SetActive(false); }, {.useRealTime = ignoreTimeScale});
  return source;
}

}  // namespace game
