#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameItemUtil.h"
#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/HeadlessWorld.h"
#include "scenes/GameScenes.h"
#include "scenes/ScreenPoint.h"

namespace KelvoGame::Bubble {

// The whole game on a headless world from its kernel scene, as the executable runs it, driven through
// the input like a player. Relaunch ends the run and starts the game again on the same saved files.
class GameRun : public ::testing::Test {
protected:
    using Type = SceneInfo::Type;

    void SetUp() override { Launch(); }
    void TearDown() override { m_run.reset(); }

    engine::testing::HeadlessWorld& Run() { return *m_run; }
    engine::testing::LogCapture& Logs() { return m_run->logs(); }
    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    static LevelManager* Levels() { return LevelManager::Instance(); }

    bool Reach(Type type, int maxFrames = 240) {
        return Run().StepUntil(
            [type] {
                SceneManager* scenes = Scenes();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            maxFrames);
    }
    void Relaunch() {
        const std::filesystem::path kept = std::filesystem::temp_directory_path() / "kelvo-relaunch";
        std::filesystem::remove_all(kept);
        std::filesystem::copy(Run().dataFolder(), kept, std::filesystem::copy_options::recursive);
        m_run.reset();
        m_run.emplace();
        std::filesystem::copy(
            kept, Run().dataFolder(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(kept);
        engine::Preferences::Reload();
        Boot();
    }

    // A tap where a player would touch the named object, once it is shown.
    void Tap(const std::string& name) {
        ASSERT_TRUE(Run().StepUntil([&name] { return engine::GameObject::Find(name) != nullptr; }, 90))
            << name;
        const std::optional<engine::Vector2> at = ScreenPointOf(*engine::GameObject::Find(name));
        ASSERT_TRUE(at) << name;
        Run().input().Tap(*at);
    }
    // How many times a sound was posted.
    int Heard(const std::string& sound) {
        auto* backend = dynamic_cast<engine::NullAudioBackend*>(
            &Run().world().GetSystem<engine::AudioSystem>()->backend());
        int count = 0;
        for (const std::string& played : backend->PlayedSounds())
            count += played.find(sound) != std::string::npos ? 1 : 0;
        return count;
    }

    // The level select after a play of `level` that ended with `result`.
    bool BackFromPlay(int level, GameResultType result, bool quitFromMenu = false) {
        auto settings = std::make_shared<LevelSceneSettings>();
        settings->m_isFromGamePlay = true;
        settings->m_resultType = result;
        settings->m_isQuitFromMenu = quitFromMenu;
        settings->m_levelName = level;
        Scenes()->LoadScene(Type::Level, settings, 0.0f);
        return Reach(Type::Level);
    }
    bool FromMenu() {
        Scenes()->LoadScene(Type::Level, nullptr, 0.0f);
        return Reach(Type::Level);
    }
    // Levels 1 to `lastOpen` open, 1 to `lastWon` won with `stars`; with `items`, the items of those
    // levels and the next already handed out, so that no new-item popup comes up.
    static void Progress(int lastOpen, int lastWon, int stars = 2, bool items = true) {
        for (int n = 1; n <= lastOpen; ++n)
            Levels()->UnLockLevel(n, 0);
        for (int n = 1; n <= lastWon; ++n)
            Levels()->UpdateLevelStatus(n, GameResultType::Win, 1000, stars);
        if (!items) return;
        std::vector<GameItem::Type> due;
        for (const GameItemInfo::Item& item : GameItemUtil::GetLockedItemListByLevel(lastOpen + 1))
            due.push_back(item.m_name);
        for (GameItem::Type item : due)
            Player::Instance()->UnlockItem(item);
    }
    static bool IsOpen(int level) { return Levels()->GetLevelStatus(level)->m_isUnlocked; }

private:
    void Launch() {
        m_run.emplace();
        Boot();
    }
    void Boot() {
        RegisterGameScenes(Run().world().scenes(), m_style);
        Run().world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(Type::MainMenu));
        // The menu's buttons show half a second after the kernel; the menu button closes its dimmer
        // as it starts.
        ASSERT_TRUE(Run().StepUntil([] { return engine::GameObject::Find("Main") != nullptr; }, 60));
        Run().StepFrames(2);
    }

    std::optional<engine::testing::HeadlessWorld> m_run;

protected:
    LevelSelectStyle m_style = LevelSelectStyle::WorldMap;  // a fixture may change it before SetUp
};

}  // namespace KelvoGame::Bubble
