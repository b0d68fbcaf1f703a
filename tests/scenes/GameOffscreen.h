#pragma once
#include <gtest/gtest.h>

#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/backend/OffscreenFixture.h"
#include "scenes/GameScenes.h"

namespace KelvoGame::Bubble {

// The whole game drawn offscreen from its kernel scene, up to its main menu.
class GameOffscreenTest : public engine::testing::OffscreenTest {
protected:
    using Type = SceneInfo::Type;

    void SetUp() override {
        OffscreenTest::SetUp();
        RegisterGameScenes(world().scenes(), m_style);
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(Type::MainMenu));
    }
    // The scene is current and set up, and the scene manager idle.
    bool Reach(Type type) {
        return StepUntil(
            [type] {
                SceneManager* scenes = CachedComponent<SceneManager>::Instance();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            240);
    }

    LevelSelectStyle m_style = LevelSelectStyle::WorldMap;  // a fixture may change it before SetUp
};

}  // namespace KelvoGame::Bubble
