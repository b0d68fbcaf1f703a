#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/GameContext.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/LevelItemFullDefinition.h"
#include "board/LevelScroll.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/tween/Tweens.h"
#include "rules/BubbleShooterManager.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/TurretHand.h"
#include "tests/scenes/TutorialsSeen.h"

namespace KelvoGame::Bubble {

// The game on a headless world, brought from the kernel scene into the play scene as the level select
// opens a level, for the frame-cost benchmarks and the allocation tests: a shipped level or a tall
// generated board, a shot that flies on and on, and an island cut loose under a full roof row.
class PlaySceneRig {
public:
    static constexpr int kIsland = 300;  // bubbles under the island's neck

    explicit PlaySceneRig(engine::testing::HeadlessWorld& host) : m_host(host) {
        RegisterGameScenes(host.world().scenes());
        host.world().scenes().LoadSceneAsync("KernelScene");
        m_ready = host.StepUntil(
            [] { return Shell() && Shell()->CurrentScene() && !Shell()->IsInSceneTransition(); }, 240);
    }

    static SceneManager* Shell() { return CachedComponent<SceneManager>::Instance(); }
    static GameLevel* Level() { return GamePlayScene::m_gameLevel(); }
    static LevelScroll* Scroll() {
        GamePlayScene* scene = GamePlayScene::Instance();
        return scene ? scene->m_levelScroll() : nullptr;
    }

    static std::shared_ptr<LevelItemFullDefinition> Shipped(int levelName) {
        return LevelManager::Instance()->LoadLevel(levelName);
    }
    // A classic level of `rows` full rows in five colours, the roof row on top.
    static std::shared_ptr<LevelItemFullDefinition> FullRows(int rows) {
        std::shared_ptr<LevelItemFullDefinition> definition = Shipped(1);
        definition->roofPositionY = rows - 1;
        definition->randomColors = 5;
        definition->usedColors = {BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Blue,
                                  BubbleColor::Green, BubbleColor::Purple};
        definition->bubbleList.clear();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < (GameUtil::IsLongRow(row) ? 11 : 10); ++column)
                definition->bubbleList.push_back({static_cast<BubbleColor::Color>(1 + (row * 3 + column) % 5),
                                                  BubbleType::RandomBubble,
                                                  BubbleAttrFlagType::None,
                                                  {column, row}});
        return definition;
    }

    // Opens the level and runs frames until its intro is over and the turret would take a shot. The
    // welcome scroll is jumped to its end as soon as it starts: over 500 rows it would take minutes.
    bool Open(std::shared_ptr<LevelItemFullDefinition> definition) {
        if (!m_ready) return false;
        MarkEveryTutorialSeen();
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = definition->m_levelName;
        settings->m_levelDefinition = std::move(definition);
        Shell()->LoadScene(SceneInfo::Type::GamePlay, settings);
        if (!m_host.StepUntil([] { return Scroll() && Scroll()->m_state() != LevelScroll::State::None; },
                              600))
            return false;
        engine::DOKill(GamePlayScene::m_gameEnv()->m_translateObjectTr(), true);
        return m_host.StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 1200);
    }

    // A shot sent sideways under the board's lowest row: it bounces from wall to wall and never lands.
    bool FlyAShot() {
        GameFactory* factory = CachedComponent<GameFactory>::Instance();
        if (!factory) return false;
        BubbleEntity* shot =
            factory->CreateBubbleAmmo(BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::None);
        if (!shot || !shot->m_bubbleGraphic) return false;
        shot->m_bubbleGraphic->transform()->SetPosition(
            {0.0f, Level()->BottomBubbleHeightWorld() - 1.0f, 0.0f});
        BubbleEntityExtension::Shoot(*shot, {1.0f, 0.0f}, Play::BubbleShooterManager::kShootSpeed);
        return ShotInFlight();
    }
    static bool ShotInFlight() { return !Level()->m_gameContext().m_shootingBubbleList.empty(); }

    // The island hangs from one neck bubble under a full roof row; the board search reaches the roof
    // however tall the board is, as it does when the whole board is in view.
    static std::shared_ptr<LevelItemFullDefinition> IslandLevel() {
        std::shared_ptr<LevelItemFullDefinition> definition = FullRows(1);
        definition->roofPositionY = kIslandRoof;
        for (auto& record : definition->bubbleList)
            record.pos = {record.pos.x, kIslandRoof};
        return definition;
    }
    // Hangs the island under the roof again and runs frames until the board is still. The island is
    // taller than the view: the board moves at once to where its catch-up scroll would take it, lowest
    // row above the turret and roof out of view, since a shown bubble below the play area would pop on
    // the bottom trigger.
    bool HangIsland() {
        BubbleManager* manager = CachedComponent<BubbleManager>::Instance();
        BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance();
        if (!manager || !finder) return false;
        if (m_restingBodies < 0) m_restingBodies = Bodies();
        finder->m_searchTopOffset = kIslandRoof + 1;
        m_neck = manager->SpawnVisibleBubbleAtGrid(GameUtil::OffsetPointToHexPoint(5, kIslandRoof - 1),
                                                   BubbleType::RegularBubble, BubbleColor::Blue,
                                                   BubbleAttrFlagType::None);
        int placed = 0;
        for (int row = kIslandRoof - 2; placed < kIsland; --row)
            for (int column = 0; column < (GameUtil::IsLongRow(row) ? 11 : 10) && placed < kIsland;
                 ++column, ++placed)
                manager->SpawnVisibleBubbleAtGrid(
                    GameUtil::OffsetPointToHexPoint(column, row), BubbleType::RegularBubble,
                    static_cast<BubbleColor::Color>(1 + (row + column) % 5), BubbleAttrFlagType::None);
        if (LevelScroll* scroll = Scroll()) scroll->TranslateY(scroll->GetCurBottomDelta());
        return m_neck && m_host.StepUntil([] { return Settled(); }, 600);
    }
    // Takes the neck away: the next frame's board search cuts the island loose.
    void CutNeck() { BubbleEntityExtension::DestroyBubble(*m_neck); }
    static int OnBoard() { return static_cast<int>(Level()->m_bubbleLists().Count()); }
    static bool Settled() {
        const GameContext& context = Level()->m_gameContext();
        return AutoPlay::TurretHand::CanShoot() && context.m_dirtyFlag == 0 &&
               context.m_blockHangDelayTime == 0.0f;
    }
    // Every bubble of the island still falls: none caught yet. True before the first island.
    bool IslandInTheAir() const { return m_restingBodies < 0 || Bodies() == m_restingBodies + kIsland; }
    // Runs frames until the island that fell has been caught, every falling body gone.
    bool FallEnds() {
        return m_host.StepUntil(
            [this] { return Settled() && (m_restingBodies < 0 || Bodies() <= m_restingBodies); }, 1200);
    }

private:
    static constexpr int kIslandRoof = 40;

    // Two islands falling through each other would be another benchmark.
    // Bodies in play: a bubble's graphic keeps its body, disabled, between falls.
    static int Bodies() {
        return static_cast<int>(std::ranges::count_if(
            engine::Object::FindObjectsOfType<engine::Rigidbody2D>(),
            [](const engine::Rigidbody2D* body) { return body->isActiveAndEnabled(); }));
    }  // an even row: the roof row is a long one

    engine::testing::HeadlessWorld& m_host;
    BubbleEntity* m_neck = nullptr;
    int m_restingBodies = -1;  // before the first island
    bool m_ready = false;
};

}  // namespace KelvoGame::Bubble
