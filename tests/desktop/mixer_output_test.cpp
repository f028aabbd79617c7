/*
 * Listens to the desktop sound output through a recording: a looped clip must leave non-zero bytes
 * at volume 1 and nothing but zeros at volume 0. SDL reads its driver from the environment, so the
 * variable has to be set before Open and is cleared right after it. A driver name that yields no
 * device must give a null output instead of an exception.
 */
#include "desktop/mixer_output.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/sound_clip.h"
#include "support/test_app.h"

namespace desktop {
namespace {

/// Plays a loop on SDL's "disk" driver, which writes what a loudspeaker would get to a file.
bool MakesASound(float volume) {
  test::TestApp app;
  const std::filesystem::path recording = app.host.saveFolder / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const auto output = MixerOutput::Open();
  unsetenv("SDL_AUDIODRIVER");
  if (!output) throw std::runtime_error("The disk driver did not open.");

  output->Start(*engine::Slot<engine::Assets>().Get<engine::SoundClip>("Idle"), true, volume);
  constexpr size_t kEnoughBytes = 16'384;
  // The goal lies 16,384 bytes past the size found after Start, so bytes recorded before that
  // cannot satisfy the wait.
  const size_t enough = std::filesystem::file_size(recording) + kEnoughBytes;
  while (std::filesystem::file_size(recording) < enough) std::this_thread::sleep_for(5ms);
  std::ifstream file(recording, std::ios::binary);
  return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
}

TEST(MixerOutput, PlaysAClipAtItsVolume) {
  EXPECT_TRUE(MakesASound(1));
  EXPECT_FALSE(MakesASound(0));
}

TEST(MixerOutput, IsAbsentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(MixerOutput::Open(), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace desktop
