/*
 * Drives the audio system against a backend that records its calls instead of making sound. Most
 * tests set a small bank, post events or work the music switch, then read the recorded calls back
 * to see which file was played, at what volume and in what order. Finish notices arrive when
 * frames are stepped, so those tests alternate between acting and stepping. The last three tests
 * do without the fixture and cover the recording itself, the parsing of a bank and the bank used
 * when none is set.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace audiotest {
namespace {

using engine::AudioSystem;
using engine::LogLevel;
using engine::NullAudioBackend;
using engine::SoundBank;
using Kind = NullAudioBackend::Kind;

// The bank joins its file names to this folder, and the tests strip it again, so expectations can
// use the short names from the JSON.
const std::filesystem::path kBankFolder = "/bank";

// All four volumes differ, so a volume in a recorded call tells which entry it came from. The two
// sounds sit in separate groups, which lets a test mute one and still hear the other.
SoundBank TestBank() {
    return SoundBank::FromJson(engine::JsonRecord::Json::parse(R"({
        "sampleRate": 44100,
        "sounds": {
            "Sfx_Shoot_Bubble": {"file": "Sfx/Shoot.wav", "volume": 0.8, "group": "Audio_PlaySceneSfx"},
            "Sfx_Generic_Button_1": {"file": "Sfx/Button.wav", "volume": 0.6, "group": "Audio_DialogSfx"}
        },
        "music": {
            "Music_Level": {"file": "Music/Level.wav", "volume": 0.5, "loop": true},
            "Music_GamePlay": {"file": "Music/GamePlay.wav", "volume": 0.4, "loop": true}
        }})"),
                               kBankFolder);
}

class Audio : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        audio = world().GetSystem<AudioSystem>();
        // Set before a test posts anything, since an audio system without a bank loads the
        // generated one at first need.
        audio->SetBank(TestBank());
        backend = dynamic_cast<NullAudioBackend*>(&audio->backend());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(backend, nullptr);
    }
    std::vector<std::string> Played() const { return backend->PlayedSounds(kBankFolder); }
    // Returns copies in recorded order, so a result stays usable after the backend's record is
    // cleared.
    std::vector<NullAudioBackend::Call> CallsOf(Kind kind) const {
        std::vector<NullAudioBackend::Call> found;
        for (const auto& call : backend->calls())
            if (call.kind == kind) found.push_back(call);
        return found;
    }

    // The voice's volume as last set; -1 when it was never set.
    float VolumeOf(int voice) const {
        // The calls run from oldest to newest and the last match wins. The starting -1 cannot be
        // mistaken for a muted voice, which has 0.
        float volume = -1.0f;
        for (const auto& call : CallsOf(Kind::SetVolume))
            if (call.voice == voice) volume = call.volume;
        return volume;
    }

    AudioSystem* audio = nullptr;
    NullAudioBackend* backend = nullptr;
};

TEST_F(Audio, PostedEventPlaysItsSoundAtTheBanksVolume) {
    EXPECT_TRUE(audio->PostEvent("Sfx_Shoot_Bubble"));
    EXPECT_TRUE(audio->PostEvent("Sfx_Generic_Button_1", engine::GameObject::Create("Listener")));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sfx/Shoot.wav", "Sfx/Button.wav"}));
    EXPECT_FLOAT_EQ(CallsOf(Kind::Play)[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(CallsOf(Kind::Play)[1].volume, 0.6f);
}

TEST_F(Audio, MissingEventWarnsOnceAndPlaysNothingButStillFinishes) {
    int finished = 0;
    EXPECT_FALSE(audio->PostEvent("Sfx_Nothing", nullptr, [&] { ++finished; }));
    EXPECT_FALSE(audio->PostEvent("Sfx_Nothing"));
    EXPECT_FALSE(audio->PostEvent(""));
    EXPECT_TRUE(Played().empty());
    // Two warnings for three posts: the repeated name warns the first time, and the empty name
    // accounts for the other.
    EXPECT_EQ(logs().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "\"Sfx_Nothing\""));
    EXPECT_EQ(finished, 0) << "a notice never comes inside the post";
    // The failed post still owes its caller a notice, so code waiting for a sound to end does not
    // hang on a missing one.
    StepFrames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Audio, MutedGroupPlaysNothingAndSilencesWhatPlays) {
    // Voices must keep running here; one that ended at once would leave nothing for the mute to
    // silence.
    backend->voicesEndAtOnce = false;
    audio->PostEvent("Sfx_Shoot_Bubble");
    // The voice number is read now because clearing the record below removes the Play call that
    // holds it.
    const int shot = CallsOf(Kind::Play)[0].voice;
    ASSERT_TRUE(audio->SetGroupMute("Audio_PlaySceneSfx", true));
    EXPECT_FLOAT_EQ(VolumeOf(shot), 0.0f);
    backend->ClearCalls();

    // A post into a muted group reports false and starts no voice, while the other group is
    // unaffected.
    EXPECT_FALSE(audio->PostEvent("Sfx_Shoot_Bubble"));
    EXPECT_TRUE(audio->PostEvent("Sfx_Generic_Button_1"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sfx/Button.wav"}));

    audio->SetGroupMute("Audio_PlaySceneSfx", false);
    // The record was cleared after the mute, so this 0.8 can only come from a volume set by the
    // unmuting.
    EXPECT_FLOAT_EQ(VolumeOf(shot), 0.8f) << "unmuted, the running shot is heard again";

    EXPECT_FALSE(audio->SetGroupMute("Audio_Nowhere", true));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "\"Audio_Nowhere\""));
}

TEST_F(Audio, MasterMuteSilencesSoundsAndMusicButKeepsTheMusicRunning) {
    audio->music().Select("Music_Level");
    audio->music().Play();
    audio->SetMasterMute(true);
    EXPECT_FALSE(audio->PostEvent("Sfx_Generic_Button_1"));
    // Muting turns the music down to 0 rather than stopping it, so unmuting returns to the bank's
    // 0.5 without a new start.
    EXPECT_TRUE(audio->music().isPlaying());
    EXPECT_FLOAT_EQ(CallsOf(Kind::SetMusicVolume).back().volume, 0.0f);
    audio->SetMasterMute(false);
    EXPECT_FLOAT_EQ(CallsOf(Kind::SetMusicVolume).back().volume, 0.5f);
    EXPECT_TRUE(CallsOf(Kind::StopMusic).empty());
}

TEST_F(Audio, MusicSwitchPlaysTheSelectedTrackAndStartsAnotherAtOnce) {
    engine::MusicSwitch& music = audio->music();
    EXPECT_TRUE(music.Select("Music_Level"));
    EXPECT_TRUE(backend->calls().empty()) << "selecting while stopped plays nothing";
    music.Play();
    music.Play();
    EXPECT_TRUE(music.Select("Music_Level"));
    // Of the four calls so far, only the first Play reached the backend: the second Play and the
    // repeated Select found the track already running.
    EXPECT_EQ(backend->calls().size(), 1u) << "the track playing is neither restarted nor switched";

    // With music playing, choosing another track starts it directly. The expected list below has
    // two plays in a row, with no stop between them.
    EXPECT_TRUE(music.Select("Music_GamePlay"));
    music.Stop();
    music.Play();
    music.SetMute(true);
    // An unknown name is refused and leaves the earlier choice in place.
    EXPECT_FALSE(music.Select("Music_Nowhere"));
    EXPECT_EQ(music.selected(), "Music_GamePlay");

    std::vector<std::string> calls;
    for (const auto& call : backend->calls()) {
        // std::to_string writes 0.5 as "0.500000", and the first three characters, "0.5", are
        // enough to tell the volumes apart.
        const std::string volume = std::to_string(call.volume).substr(0, 3);
        switch (call.kind) {
            case Kind::PlayMusic:
                calls.push_back("play " + call.file->lexically_relative(kBankFolder).generic_string() + " " +
                                volume + (call.loop ? " loop" : ""));
                break;
            case Kind::StopMusic:
                calls.push_back("stop");
                break;
            case Kind::SetMusicVolume:
                calls.push_back("volume " + volume);
                break;
            default:
                // Any other kind of call gets its own entry, so an unexpected one makes the
                // comparison fail instead of slipping by.
                calls.push_back("other");
        }
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"play Music/Level.wav 0.5 loop", "play Music/GamePlay.wav 0.4 loop",
                                        "stop", "play Music/GamePlay.wav 0.4 loop", "volume 0.0"}));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "\"Music_Nowhere\""));
}

TEST_F(Audio, FinishedNoticeComesWhenTheSoundEndsOrItsEmitterGoes) {
    backend->voicesEndAtOnce = false;
    std::vector<std::string> finished;
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    // This shot has no emitter, so destroying the bubble must leave it running. The button sound
    // below is tied to the bubble.
    audio->PostEvent("Sfx_Shoot_Bubble", nullptr, [&] { finished.push_back("shot"); });
    audio->PostEvent("Sfx_Generic_Button_1", bubble, [&] { finished.push_back("button"); });
    StepFrames(3);
    EXPECT_TRUE(finished.empty());

    engine::Object::Destroy(bubble);
    StepFrames(2);
    EXPECT_EQ(finished, (std::vector<std::string>{"button"}));
    // One Stop means that just the bubble's voice was cut off.
    EXPECT_EQ(CallsOf(Kind::Stop).size(), 1u);

    backend->EndVoices();
    StepFrames(1);
    // The button's notice is not repeated when the remaining voices end: each post is answered
    // once.
    EXPECT_EQ(finished, (std::vector<std::string>{"button", "shot"}));
}

// A headless run plays sounds for as long as it lasts; the record of them keeps the latest in the room it
// was given.
TEST(NullAudioBackendTest, KeepsTheLatestCallsWithoutGrowing) {
    NullAudioBackend backend;
    const auto sound = backend.LoadSound("Sfx/Pop.wav");
    // Read before the first play, so any later growth of the record shows up as a changed
    // capacity.
    const std::size_t room = backend.calls().capacity();
    engine::AudioBackend::VoiceId last = 0;
    // Runs past the limit several times, and the extra 7 keeps the end off a whole multiple of it.
    // With a limit of 100 this would be 307 plays.
    for (std::size_t i = 0; i < 3 * NullAudioBackend::kCallsKept + 7; ++i)
        last = backend.Play(sound, 1.0f);
    const auto& calls = backend.calls();
    EXPECT_EQ(calls.capacity(), room);
    ASSERT_LE(calls.size(), NullAudioBackend::kCallsKept);
    // Old calls may be dropped in batches, so the record need not be full; it must hold more than
    // half the limit.
    ASSERT_GT(calls.size(), NullAudioBackend::kCallsKept / 2);
    // The voice numbers must run without a gap up to the latest. With three calls kept and a last
    // voice of 10, they are 8, 9 and 10.
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].voice, last - static_cast<engine::AudioBackend::VoiceId>(calls.size() - 1 - i));
    EXPECT_EQ(backend.PlayedSounds().back(), "Sfx/Pop.wav");
}

TEST(SoundBankTest, BrokenEntriesAreSkippedOrMendedWithAWarning) {
    engine::testing::LogCapture log;
    const SoundBank bank = SoundBank::FromJson(engine::JsonRecord::Json::parse(R"({
        "sounds": {
            "NoFile": {"volume": 0.5},
            "Loud": {"file": "Sfx/Loud.wav", "volume": 3},
            "Plain": {"file": "Sfx/Plain.wav"}
        },
        "music": ["not", "an", "object"]})"),
                                               kBankFolder);
    EXPECT_EQ(bank.FindSound("NoFile"), nullptr);
    ASSERT_NE(bank.FindSound("Loud"), nullptr);
    // A volume of 3 is brought down to 1 and the sound is kept, whereas an entry without a file is
    // dropped.
    EXPECT_FLOAT_EQ(bank.FindSound("Loud")->volume, 1.0f);
    ASSERT_NE(bank.FindSound("Plain"), nullptr);
    EXPECT_EQ(bank.FindSound("Plain")->file, kBankFolder / "Sfx/Plain.wav");
    EXPECT_FLOAT_EQ(bank.FindSound("Plain")->volume, 1.0f);
    // None of these sounds names a group, and that must not create a group with an empty name.
    EXPECT_FALSE(bank.HasGroup(""));
    EXPECT_EQ(bank.musicCount(), 0u);
    // One warning each for the missing file, the excessive volume and the music that is not an
    // object. Plain adds none, as leaving out the volume simply means 1.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// The bank the build generates is found through the resources' second root with no setting at all.
TEST(GeneratedBankTest, IsLoadedAtTheFirstNeed) {
    engine::testing::LogCapture log;
    // Built without a world and without SetBank, so asking for the bank is what makes it load.
    AudioSystem audio;
    const SoundBank& bank = audio.bank();
    for (const char* event : {"Sfx_Shoot_Bubble", "Sfx_Generic_Button_1", "sfx_save_animal"}) {
        ASSERT_NE(bank.FindSound(event), nullptr) << event;
        EXPECT_TRUE(std::filesystem::exists(bank.FindSound(event)->file)) << event;
    }
    for (const char* music : {"Music_GamePlay", "Music_Level"}) {
        ASSERT_NE(bank.FindMusic(music), nullptr) << music;
        EXPECT_TRUE(std::filesystem::exists(bank.FindMusic(music)->file)) << music;
    }
    EXPECT_TRUE(audio.HasGroup("Audio_PlaySceneSfx"));
    EXPECT_TRUE(audio.HasGroup("Audio_DialogSfx"));
}

}  // namespace
}  // namespace audiotest
