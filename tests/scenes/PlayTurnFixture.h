#pragma once
#include <memory>
#include <vector>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/WorldTest.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/AimChooser.h"
#include "scenes/autoplay/TurretHand.h"

namespace KelvoGame::Bubble {

// A level in the play scene as the level select opens it, from the kernel scene on a headless world,
// played with pointer events on the turret through the real frame loop.
class PlayTurnFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] { return Shell() && Shell()->CurrentScene() && !Shell()->IsInSceneTransition(); }, 240));
    }

    static SceneManager* Shell() { return CachedComponent<SceneManager>::Instance(); }
    static GameLevel* Level() { return GamePlayScene::m_gameLevel(); }

    // The shipped level `levelName`, as its file has it.
    static std::shared_ptr<LevelItemFullDefinition> Definition(int levelName) {
        return LevelManager::Instance()->LoadLevel(levelName);
    }
    // Opens the level and runs frames until its intro is over and the turret would take a shot.
    bool OpenLevel(std::shared_ptr<LevelItemFullDefinition> definition) {
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = definition->m_levelName;
        settings->m_levelDefinition = std::move(definition);
        Shell()->LoadScene(SceneInfo::Type::GamePlay, settings);
        return StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900);
    }

    // Plays the gesture of a shot along `dir`, one pointer event a frame, and flies the shot out.
    bool Shoot(engine::Vector2 dir) {
        AutoPlay::TurretHand hand;
        if (!hand.Begin(dir)) return false;
        while (hand.m_isBusy()) {
            hand.Step(world().GetSystem<engine::InputSystem>()->events());
            StepFrames(1);
        }
        return StepUntil([] { return Level()->m_gameContext().m_shootingBubbleList.empty(); }, 240);
    }
    // The turn has ended when the turret would take the next shot; the board has settled when, too,
    // nothing pops, falls or waits for a search any more.
    bool TurnEnds() {
        return StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 600);
    }
    bool Settles() {
        return StepUntil(
            [] {
                const GameContext& c = Level()->m_gameContext();
                return AutoPlay::TurretHand::CanShoot() && c.m_dirtyFlag == 0 &&
                       c.m_blockHangDelayTime == 0.0f && PendingOnBoard() == 0;
            },
            600);
    }
    static int PendingOnBoard() {
        int pending = 0;
        for (auto* node = Level()->m_bubbleLists().First(); node; node = node->Next())
            pending += node->Value()->m_isPendingDestroy ? 1 : 0;
        return pending;
    }

    static std::vector<AutoPlay::AimChooser::Candidate> Fan() {
        std::vector<AutoPlay::AimChooser::Candidate> fan;
        AutoPlay::TurretHand::PredictFan(fan);
        return fan;
    }
    static BubbleEntity* At(HexPoint cell) {
        return BubbleGridSpaceExtension::GetBubbleEntity(LevelData::Instance().GetItem(cell));
    }
    static bool Occupied(HexPoint cell) { return At(cell) != nullptr; }
    static int OnBoard() { return static_cast<int>(Level()->m_bubbleLists().Count()); }
};

}  // namespace KelvoGame::Bubble
