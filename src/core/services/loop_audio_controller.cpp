/*
 * Applies the sound setting to the source at creation and again at each change, so switching sound
 * off silences a loop without stopping it.
 */
#include "core/services/loop_audio_controller.h"

#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "engine/audio/sound_source.h"

namespace game {

void LoopAudioController::OnCreate() {
  ApplySetting();
  CustomEventManager::OnListener(this, CustomEventNames::OnSoundStatusChanged, &LoopAudioController::ApplySetting);
}

void LoopAudioController::ApplySetting() { GetNode().Require<engine::SoundSource>().SetMuted(!ArchiveSystem::Sound()); }

}  // namespace game
