/*
 * Covers the reading of WAV files and the playing of sources, using a tiny wave built in memory.
 * MakeSource writes it as an asset and sets it on a new node's source. Playing time is checked
 * without an audio device, and audibility is read from the host's fake speaker as the app goes to
 * the background, the node is switched off or the app is killed.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_source.h"
#include "support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Half a second of silence, behind a chunk of odd length.
std::string HalfSecondWave() {
  using namespace std::string_literals;
  // The format is PCM with one channel, 100 samples a second (0x64) and 8 bits each, so the 50
  // data bytes (0x32) last 0.5 s. Unsigned 8-bit silence is 0x80, not 0. The LIST chunk of 3 bytes
  // is followed by a padding byte, as RIFF demands. The s suffix keeps the zero bytes, at which a
  // plain C string would end.
  return "RIFF\0\0\0\0WAVELIST\3\0\0\0abc\0fmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0data\x32\0\0\0"s +
         std::string(50, '\x80');
}

SoundSource& MakeSource(test::TestApp& app, bool loop) {
  app.WriteAsset("Beep.wav", HalfSecondWave());
  auto& source = CreateNode("Speaker").Add<SoundSource>();
  source.SetClip(Slot<Assets>().Get<SoundClip>("Beep"), loop);
  return source;
}

TEST(SoundClip, EveryTruncationOfAFileIsRefusedByName) {
  test::TestApp app;
  const std::string wave = HalfSecondWave();
  // The sizes run from an empty file to one that lacks only its last sample.
  for (size_t size = 0; size < wave.size(); ++size) {
    app.WriteAsset("Beep.wav", wave.substr(0, size));
    EXPECT_THAT([] { Slot<Assets>().Get<SoundClip>("Beep"); }, ThrowsMessage<DataError>(HasSubstr("Beep.wav")));
  }
}

TEST(SoundSource, PlaysForTheLengthOfItsClipLessPausesEvenWithoutADevice) {
  test::TestApp app;
  app.host.audio = nullptr;
  SoundSource& source = MakeSource(app, false);
  source.Play();
  // The clip lasts 0.5 s. The pause of 2 s does not count, so 0.3 + 0.15 = 0.45 s is still playing
  // and 0.55 s is past the end.
  app.Wait(0.3s);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  app.Wait(2s);
  source.Play();
  app.Wait(0.15s);
  EXPECT_TRUE(source.IsPlaying());
  app.Wait(0.1s);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundSource, IsSilentInTheBackgroundAndEndsWithItsNode) {
  test::TestApp app;
  SoundSource& source = MakeSource(app, true);
  source.Play();
  app.App().SetBackground(true);
  EXPECT_THAT(app.host.speaker.Audible(), IsEmpty());
  app.App().SetBackground(false);
  EXPECT_THAT(app.host.speaker.Audible(), ElementsAre("Beep"));

  // A pause made by the caller has to outlast a trip to the background, unlike the silence that
  // the background itself causes.
  source.Pause();
  app.App().SetBackground(true);
  app.App().SetBackground(false);
  EXPECT_THAT(app.host.speaker.Audible(), IsEmpty()) << "coming back does not end a pause";

  source.Play();
  source.GetNode().SetActive(false);
  EXPECT_THAT(app.host.speaker.Audible(), IsEmpty());
  source.GetNode().SetActive(true);
  source.Play();
  app.Kill();
  EXPECT_THAT(app.host.speaker.Audible(), IsEmpty());
}

}  // namespace
}  // namespace engine
