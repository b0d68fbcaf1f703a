/*
 * Drives the audio manager and its pooled sound entities against a backend that records what it is
 * asked to do, and reads those calls and the log as the result. The fixture builds a listener and
 * a manager on the world's audio system but steps no frame, so a test can change the stored
 * settings or the sound bank before the manager's first one. The entity tests add a pool to that
 * and check that an entity returns to it when its sound ends, runs long or is refused.
 */
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "app/audio/MainAudioListener.h"
#include "app/audio/SfxSoundEntity.h"
#include "core/PoolExtensions.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble::Audio {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::NullAudioBackend;
using engine::Preferences;
using Kind = NullAudioBackend::Kind;

// The kernel's audio over the sound bank the build generates, heard through the recording backend.
class AudioManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        audio = world().GetSystem<engine::AudioSystem>();
        // The tests read their results from the recording backend, so any other kind stops the
        // set-up before the null pointer is used.
        backend = dynamic_cast<NullAudioBackend*>(&audio->backend());
        ASSERT_NE(backend, nullptr);
        listener = GameObject::Create("Main Camera");
        listener->AddComponent<engine::AudioListener>();
        listener->AddComponent<MainAudioListener>();
        manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }

    // The file names of what the backend was asked to do, of one kind.
    std::vector<std::string> Files(Kind kind) const {
        std::vector<std::string> files;
        for (const auto& call : backend->calls())
            if (call.kind == kind) files.push_back(call.file->filename().string());
        return files;
    }
    float LastMusicVolume() const {
        // Stays at -1 when no music call was made, which tells music at volume 0 from no music at
        // all. The latest call counts, as starting a track and setting the volume both carry one.
        float volume = -1.0f;
        for (const auto& call : backend->calls())
            if (call.kind == Kind::PlayMusic || call.kind == Kind::SetMusicVolume) volume = call.volume;
        return volume;
    }

    engine::AudioSystem* audio = nullptr;
    NullAudioBackend* backend = nullptr;
    GameObject* listener = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EverySoundOfTheNameTableHasItsOwnSoundInTheBank) {
    StepFrames(1);
    std::vector<std::string> expected;
    for (int value = 1; value < static_cast<int>(SfxSoundType::End); ++value) {
        const auto type = static_cast<SfxSoundType>(value);
        // Dereferenced without a check, so each value between Start and End has to have a name;
        // with End at 70 that makes 69 sounds.
        expected.push_back(std::string(*AudioManager::SfxSoundTypeToEventName(type)) + ".wav");
        manager->PlaySound(type);
    }
    EXPECT_EQ(Files(Kind::Play), expected);
    EXPECT_EQ(logs().Count(LogLevel::Warning), 0) << testing::PrintToString(logs().Lines());
    // The list above shows that each type finds its sound; the equal count shows that the bank
    // holds none beyond those.
    EXPECT_EQ(audio->bank().soundCount(), expected.size());
    for (const char* track : {"Music_GamePlay", "Music_Level"})
        EXPECT_NE(audio->bank().FindMusic(track), nullptr) << track;
}

TEST_F(AudioManagerTest, NameTableKeepsTheValuesOtherPartsOfTheGamePlay) {
    // Ties numbers to names: with a new entry in the middle of the enum, 45 would no longer be the
    // button sound. Spelling and case are compared too, so sfx_save_animal has to stay in lower
    // case.
    const std::pair<SfxSoundType, const char*> pinned[] = {
        {SfxSoundType::Start, ""},
        {SfxSoundType::Sfx_BlackHole_Absorb, "Sfx_BlackHole_Absorb"},
        {static_cast<SfxSoundType>(8), "Sfx_Lightning"},
        {static_cast<SfxSoundType>(34), "Sfx_DragonFly_Bounce_1"},
        {static_cast<SfxSoundType>(45), "Sfx_Generic_Button_1"},
        {static_cast<SfxSoundType>(53), "Sfx_Collect_Diamon"},
        {static_cast<SfxSoundType>(69), "sfx_save_animal"},
    };
    for (const auto& [type, name] : pinned)
        EXPECT_EQ(AudioManager::SfxSoundTypeToEventName(type), name) << static_cast<int>(type);
    EXPECT_EQ(AudioManager::MusicTypeToName(MusicType::GamePlay), "Music_GamePlay");
    EXPECT_EQ(AudioManager::MusicTypeToName(MusicType::Level), "Music_Level");
}

TEST_F(AudioManagerTest, SoundTypeOutsideTheNameTableIsRefused) {
    StepFrames(1);
    for (int value : {-1, static_cast<int>(SfxSoundType::End), 1000}) {
        logs().Clear();
        manager->PlaySound(static_cast<SfxSoundType>(value));
        EXPECT_TRUE(logs().Contains(LogLevel::Error,
                                    "sound type " + std::to_string(value) + " is not in the name table"))
            << value;
    }
    // Start has an entry with an empty name, so unlike the values above it is not outside the
    // table, yet it plays nothing either.
    manager->PlaySound(SfxSoundType::Start);
    EXPECT_TRUE(Files(Kind::Play).empty());
}

TEST_F(AudioManagerTest, EffectsArePostedOnTheListenersObject) {
    StepFrames(1);
    // Keeps the voice sounding, so there is something to stop when its object goes.
    backend->voicesEndAtOnce = false;
    manager->PlaySound(SfxSoundType::Sfx_Game_Win, GameObject::Create("Popup"));
    // The sound was asked for on Popup, but the listener is what gets destroyed: the stop shows
    // which of the two it was posted on.
    engine::Object::Destroy(listener);
    StepFrames(2);  // gone at the end of the first frame, heard in the next
    EXPECT_EQ(Files(Kind::Stop).size(), 1u) << "the sound ends with the object it was posted on";
}

TEST_F(AudioManagerTest, MusicSwitchesOnlyWhenAnotherTrackIsSelectedAndOtherwiseResumes) {
    StepFrames(1);
    manager->PlayMusic(MusicType::Level);
    manager->PlayMusic(MusicType::Level);  // selected and playing: nothing
    EXPECT_EQ(Files(Kind::PlayMusic), std::vector<std::string>{"Music_Level.wav"});

    manager->StopMusic();
    manager->PlayMusic(MusicType::Level);  // selected but stopped: resumed
    manager->PlayMusic(MusicType::GamePlay);
    manager->ResumeMusic();
    EXPECT_EQ(Files(Kind::PlayMusic),
              (std::vector<std::string>{"Music_Level.wav", "Music_Level.wav", "Music_GamePlay.wav"}));
    // Comes from StopMusic alone; changing from one track to the other asks the backend for no
    // stop, and resuming a track that plays adds no call either.
    EXPECT_EQ(Files(Kind::StopMusic).size(), 1u);
}

TEST_F(AudioManagerTest, EachMuteSilencesOnlyItsOwnSideAndIsSavedAtOnce) {
    StepFrames(1);
    manager->PlayMusic(MusicType::GamePlay);
    manager->SetSfxMute(true);
    manager->PlaySound(SfxSoundType::Sfx_Shoot_Bubble);      // a play sound
    manager->PlaySound(SfxSoundType::Sfx_Generic_Button_1);  // a dialog sound
    EXPECT_TRUE(Files(Kind::Play).empty());
    EXPECT_GT(LastMusicVolume(), 0.0f);

    manager->SetSfxMute(false);
    manager->SetMusicMute(true);
    manager->PlaySound(SfxSoundType::Sfx_Generic_Button_1);
    EXPECT_EQ(Files(Kind::Play), std::vector<std::string>{"Sfx_Generic_Button_1.wav"});
    EXPECT_EQ(LastMusicVolume(), 0.0f);

    // Nothing in this test asks for a save, so the values read back are right only if each setter
    // wrote them out itself.
    Preferences::Reload();  // what the disk holds
    EXPECT_TRUE(manager->IsPrefsMusicMute());
    EXPECT_FALSE(manager->IsPrefsSfxMute());
}

TEST_F(AudioManagerTest, StoredMutesApplyOnTheFirstFrame) {
    Preferences::SetInt("Music_Mute", 1);
    Preferences::SetInt("Sfx_Mute", 7);  // any value but 0 mutes
    StepFrames(1);
    manager->PlaySound(SfxSoundType::Sfx_Get_Star);
    manager->PlayMusic(MusicType::Level);
    EXPECT_TRUE(Files(Kind::Play).empty());
    // An exact 0 and not the -1 of no call: the backend is given a volume, and it is silent.
    EXPECT_EQ(LastMusicVolume(), 0.0f);
    EXPECT_EQ(Preferences::GetInt("Sfx_Mute", 0), 1) << "written back as 1";
}

TEST_F(AudioManagerTest, MissingMusicSwitchIsReportedAndTheRestStillWorks) {
    audio->SetBank(engine::SoundBank::FromJson(
        engine::JsonRecord::Json::parse(
            R"({"sounds": {"Sfx_Lightning": {"file": "Sfx/Sfx_Lightning.wav", "group": "Audio_PlaySceneSfx"}}})"),
        "/bank"));
    StepFrames(1);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "no music switch \"Audio_Music\""));

    // None of these calls has a switch to act on. They have to pass without a crash, and the sound
    // after them must still play.
    manager->PlayMusic(MusicType::Level);
    manager->StopMusic();
    manager->SetMusicVolume(0.5f);
    manager->SetMusicMute(true);
    manager->PlaySound(SfxSoundType::Sfx_Lightning);
    EXPECT_TRUE(Files(Kind::PlayMusic).empty());
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "PlayMusic without a music switch"));
    EXPECT_TRUE(manager->IsPrefsMusicMute()) << "the setting is kept for a build with music";
    EXPECT_EQ(Files(Kind::Play), std::vector<std::string>{"Sfx_Lightning.wav"});
}

// Pooled sound entities, made from a template as the play scene makes them.
class SoundEntities : public AudioManagerTest {
protected:
    void SetUp() override {
        AudioManagerTest::SetUp();
        world().templates().Register("SfxSound",
                                     [](GameObject& root) { root.AddComponent<SfxSoundEntity>(); });
        GameObject* made = engine::Object::Instantiate("SfxSound");
        // The object the pool is made from stays inactive itself, so the tests work with spawned
        // entities only.
        made->SetActive(false);
        entityTemplate = made->GetComponent<SfxSoundEntity>();
        pool = PoolExtensions::CreatePool(entityTemplate, 1, 0);
        StepFrames(1);
    }

    SfxSoundEntity* entityTemplate = nullptr;
    engine::TemplatePool* pool = nullptr;
};

TEST_F(SoundEntities, EntityGoesBackAsSoonAsItsSoundEnds) {
    SfxSoundEntity* entity = PoolExtensions::SpawnEntity(entityTemplate);
    entity->Play(SfxSoundType::Sfx_Skill_Assimilate);
    // This test leaves the backend to end voices at once, so a single frame is enough for the
    // entity to go back.
    StepFrames(1);
    EXPECT_FALSE(entity->IsSpawned());
    EXPECT_EQ(pool->idleCount(), 1);
    EXPECT_EQ(Files(Kind::Play), std::vector<std::string>{"Sfx_Skill_Assimilate.wav"});
}

TEST_F(SoundEntities, LongSoundGivesItsEntityBackOnceAfterTwoSecondsAndLeavesItsNextSpawnAlone) {
    backend->voicesEndAtOnce = false;
    SfxSoundEntity* entity = PoolExtensions::SpawnEntity(entityTemplate);
    entity->Play(SfxSoundType::Sfx_Lightning);
    // At 60 frames a second, 115 frames are about 1.92 seconds and the 10 after them reach 2.08,
    // so the two-second limit falls between the two checks.
    StepFrames(115);
    EXPECT_TRUE(entity->IsSpawned());
    StepFrames(10);
    EXPECT_FALSE(entity->IsSpawned());

    SfxSoundEntity* again = PoolExtensions::SpawnEntity(entityTemplate);
    ASSERT_EQ(again, entity) << "the pool hands out the same object";
    // The entity is in use again when the first sound ends. If that end were taken for the new
    // spawn's, the entity would return to the pool in the middle of its use.
    backend->EndVoices();  // the first sound ends only now
    StepFrames(2);
    EXPECT_TRUE(again->IsSpawned()) << "the old sound's end is not this spawn's";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(SoundEntities, RefusedSoundStillGivesTheEntityBack) {
    SfxSoundEntity* entity = PoolExtensions::SpawnEntity(entityTemplate);
    entity->Play(SfxSoundType::End);
    // A refused sound has no voice whose end could return the entity; 125 frames give the
    // two-second limit time to do it.
    StepFrames(125);
    EXPECT_FALSE(entity->IsSpawned());
    EXPECT_EQ(pool->idleCount(), 1);
}

TEST_F(SoundEntities, EntityMovesToTheListener) {
    // Differs from zero on all three axes, so an axis left at zero would show.
    listener->transform()->SetPosition({3.0f, -2.0f, -10.0f});
    SfxSoundEntity* entity = PoolExtensions::SpawnEntity(entityTemplate);
    entity->SetPositionToAudioListener();
    EXPECT_EQ(entity->transform()->position(), listener->transform()->position());
}

}  // namespace
}  // namespace KelvoGame::Bubble::Audio
