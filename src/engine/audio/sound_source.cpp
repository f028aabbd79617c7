/*
 * Keeps playback as a state and an end time on the real-time clock, so whether a clip still plays
 * is worked out without asking the output. A voice is held only if there was an output at the
 * start, and later changes of volume, mute, pause or background reach it through UpdateVoice.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <utility>

#include "engine/base/host.h"
#include "engine/scene/node.h"

namespace engine {

void SoundSource::Describe(Fields<SoundSource>& fields) {
  fields("clip", &SoundSource::clip_)("loop", &SoundSource::loop_);
  fields("volume", &SoundSource::volume_)("muted", &SoundSource::muted_);
}

void SoundSource::Play() {
  if (!clip_ || !IsEnabled() || !GetNode().IsActive()) return;
  if (state_ == State::Paused) {
    // The end moves by the time spent paused: a clip due to end at 10, paused at 4 and resumed at
    // 7, ends at 13.
    endsAt_ += RealTime() - pausedAt_;
  } else {
    Stop();
    endsAt_ = RealTime() + clip_->length;
    if (AudioOutput* output = CurrentHost().audio) voice_ = output->Start(*clip_, loop_, Loudness());
  }
  state_ = State::Playing;
  UpdateVoice();
}

void SoundSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  pausedAt_ = RealTime();
  UpdateVoice();
}

void SoundSource::Stop() {
  state_ = State::Stopped;
  if (voice_) CurrentHost().audio->Stop(*voice_);
  voice_.reset();
}

// The state stays Playing when a clip runs out, so the end time must be asked too; a loop has no
// end.
bool SoundSource::IsPlaying() const { return state_ == State::Playing && (loop_ || RealTime() < endsAt_); }

void SoundSource::SetClip(Asset<SoundClip> clip, bool loop) {
  Stop();
  clip_ = std::move(clip);
  loop_ = loop;
}

void SoundSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  UpdateVoice();
}

void SoundSource::SetMuted(bool muted) {
  muted_ = muted;
  UpdateVoice();
}

void SoundSource::OnBackground(bool inBackground) {
  inBackground_ = inBackground;
  UpdateVoice();
}

void SoundSource::UpdateVoice() const {
  if (!voice_) return;
  AudioOutput& output = *CurrentHost().audio;
  output.SetVolume(*voice_, Loudness());
  output.SetPaused(*voice_, state_ == State::Paused || inBackground_);
}

}  // namespace engine
