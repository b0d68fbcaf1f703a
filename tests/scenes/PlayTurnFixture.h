#pragma once
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/LevelData.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rules/BubbleShooterManager.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/AimChooser.h"
#include "scenes/autoplay/TurretHand.h"
#include "tests/scenes/TutorialsSeen.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble {

// A level in the play scene as the level select opens it, from the kernel scene on a headless world,
// played with pointer events on the turret through the real frame loop.
class PlayTurnFixture : public engine::testing::WorldTest {
public:
    // One cell of a small board.
    struct Cell {
        int column;
        int row;
        BubbleType::Type type = BubbleType::RandomBubble;
        BubbleAttrFlagType attr = BubbleAttrFlagType::None;
        BubbleColor::Color color = BubbleColor::Red;  // a RegularBubble's own colour, kept as written
    };
    static constexpr int kRoofRow = 4;

protected:
    void SetUp() override {
        RegisterGameScenes(world().scenes(), LevelSelectStyle::WorldMap, m_boosterBar);
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] { return Shell() && Shell()->CurrentScene() && !Shell()->IsInSceneTransition(); }, 240));
    }

    // The play scene's booster bar; a fixture of the other style sets it before SetUp.
    BoosterBarStyle m_boosterBar = BoosterBarStyle::Side;

    static SceneManager* Shell() { return CachedComponent<SceneManager>::Instance(); }
    static GameLevel* Level() { return GamePlayScene::m_gameLevel(); }

    static HexPoint CellAt(int column, int row) { return GameUtil::OffsetPointToHexPoint(column, row); }

    // Level 1 with its board replaced by `cells` under a roof at row 4, in red alone, so that every shot
    // is of the board's colour and the only question is where it lands.
    static std::shared_ptr<LevelItemFullDefinition> Board(TargetType goal,
                                                          std::initializer_list<Cell> cells) {
        std::shared_ptr<LevelItemFullDefinition> definition = Definition(1);
        definition->m_targetType = goal;
        definition->randomColors = 1;
        definition->usedColors = {BubbleColor::Red};
        definition->roofPositionY = kRoofRow;
        definition->bubbleList.clear();
        for (const Cell& cell : cells) {
            const bool colored =
                cell.type == BubbleType::RandomBubble || cell.type == BubbleType::RegularBubble;
            definition->bubbleList.push_back(
                {colored ? cell.color : BubbleColor::None, cell.type, cell.attr, {cell.column, cell.row}});
        }
        return definition;
    }

    // The shipped level `levelName`, as its file has it.
    static std::shared_ptr<LevelItemFullDefinition> Definition(int levelName) {
        return LevelManager::Instance()->LoadLevel(levelName);
    }
    // Asks the shell for the level; the play scene loads over the next frames.
    static void LoadLevel(std::shared_ptr<LevelItemFullDefinition> definition) {
        MarkEveryTutorialSeen();
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = definition->m_levelName;
        settings->m_levelDefinition = std::move(definition);
        Shell()->LoadScene(SceneInfo::Type::GamePlay, settings);
    }
    // Opens the level and runs frames until its intro is over and the turret would take a shot.
    bool OpenLevel(std::shared_ptr<LevelItemFullDefinition> definition) {
        LoadLevel(std::move(definition));
        return StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900);
    }

    // Plays the gesture of a shot along `dir`, one pointer event a frame, and flies the shot out once
    // the character's throw has let it go.
    bool Shoot(engine::Vector2 dir) {
        AutoPlay::TurretHand hand;
        if (!hand.Begin(dir)) return false;
        while (hand.m_isBusy()) {
            hand.Step(world().GetSystem<engine::InputSystem>()->events());
            StepFrames(1);
        }
        return StepUntil(
            [] {
                return !GamePlayScene::Instance()->bubbleShooter()->m_isThrowPending() &&
                       Level()->m_gameContext().m_shootingBubbleList.empty();
            },
            240);
    }
    engine::InputEvents& Input() { return world().GetSystem<engine::InputSystem>()->events(); }
    // Where a player taps a UI part: its middle, through its canvas's camera when it has one.
    static engine::Vector2 ScreenOf(const engine::Component& part) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
        const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const auto* canvas = part.gameObject()->GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera = canvas ? canvas->rootCanvas()->viewCamera() : nullptr;
        const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(middle) : middle;
        return {screen.x, screen.y};
    }
    // Once its popup has risen, a tap on the part; the button's punch takes a few frames more.
    bool Tap(const engine::Component& part) {
        const UI::UIPopup* popup = part.gameObject()->GetComponentInParent<UI::UIPopup>();
        const UI::InOut::UIInOutAnimation* rise = popup ? popup->m_mainAnimation.get() : nullptr;
        if (rise && !StepUntil([rise] { return !rise->IsAnimating(UI::InOut::UIAnimationType::In); }, 120))
            return false;
        const engine::Vector2 at = ScreenOf(part);
        Input().TouchDown(0, at);
        StepFrames(1);
        Input().TouchUp(0, at);
        StepFrames(20);
        return true;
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

    // Shoots the chooser's best aim until the level has a result.
    GameResultType PlayToTheEnd() {
        AutoPlay::AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
        for (int shot = 0; shot < 60; ++shot) {
            if (!StepUntil(
                    [] { return AutoPlay::TurretHand::CanShoot() || Result() != GameResultType::None; }, 900))
                return GameResultType::None;
            if (Result() != GameResultType::None) return Result();
            const std::optional<AutoPlay::AimChooser::Candidate> aim =
                chooser.Choose(*AutoPlay::TurretHand::FrontBubble(), Fan());
            if (!aim || !Shoot(aim->dir)) return GameResultType::None;
        }
        return Result();
    }
    static GameResultType Result() {
        const GameState* state =
            GamePlayScene::Instance() ? GamePlayScene::Instance()->m_gameState() : nullptr;
        return state ? state->m_resultType() : GameResultType::None;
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
