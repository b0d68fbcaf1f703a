/*
 * Plays the game's generated sounds and music through the mixing backend and checks what it
 * reports, without listening to anything. One test goes through AudioSystem by event and music
 * name, the other drives the backend directly with sound and voice ids. In both, 0 is the id that
 * means nothing was loaded or started.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/audio/AudioSystem.h"

namespace engine::testing {
namespace {

// SDL_mixer on SDL's dummy audio driver: sounds and music run as on a sound card, unheard.
class SdlAudioBackendTest : public OffscreenTest {
protected:
    // Leaves the settings at their defaults, because the base fixture switches sound off.
    SdlBackend::Settings Settings() const override { return {}; }
    AudioSystem& audio() { return *world().GetSystem<AudioSystem>(); }
};

TEST_F(SdlAudioBackendTest, PlaysTheBanksSoundsAndMusic) {
    EXPECT_TRUE(audio().PostEvent("Sfx_Bubble_Hit"));
    EXPECT_FALSE(audio().PostEvent("Sfx_No_Such_Sound"));

    ASSERT_TRUE(audio().music().Select("Music_Level"));
    audio().music().Play();
    EXPECT_TRUE(audio().music().isPlaying());
    EXPECT_TRUE(audio().backend().IsMusicPlaying());
    audio().music().Stop();
    EXPECT_FALSE(audio().backend().IsMusicPlaying());
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(SdlAudioBackendTest, StoppedVoiceEndsAndUnknownVoicesNeverPlay) {
    AudioBackend& mixer = audio().backend();
    const AudioBackend::SoundId sound =
        mixer.LoadSound(KELVO_GENERATED_ASSETS "/Resources/Audio/Sfx/Sfx_Bubble_Hit.wav");
    ASSERT_NE(sound, 0);
    const AudioBackend::VoiceId voice = mixer.Play(sound, 0.5f);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // Ids one past those handed out stand for a voice and a sound nobody created.
    EXPECT_FALSE(mixer.IsPlaying(voice + 1));
    EXPECT_EQ(mixer.Play(sound + 1, 1.0f), 0);
    EXPECT_EQ(mixer.LoadSound("/no/such/sound.wav"), 0);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "/no/such/sound.wav"));
}

}  // namespace
}  // namespace engine::testing
