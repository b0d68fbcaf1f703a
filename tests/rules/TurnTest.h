#pragma once
#include <vector>

#include "../board/BoardTest.h"
#include "app/audio/AudioManager.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameState.h"
#include "board/LevelScroll.h"
#include "core/GameUtil.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"
#include "rules/GameMode.h"
#include "rules/anim/DartAnimation.h"
#include "rules/handler/MatcherHandler.h"
#include "scenes/play/PlayTurn.h"

namespace KelvoGame::Bubble {

// The board of BoardTest with the play scene's turn: its handlers and board animations as the scene
// builds them, the board searches, the scroll, the level score, the combo run and the sound service,
// run by a game mode in the running state, as in play.
class TurnTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        using engine::GameObject;
        GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
        finder = GameObject::Create("Finder")->AddComponent<BubbleFinder>();
        scroll = GameObject::Create("Scroll")->AddComponent<LevelScroll>();
        score = GameObject::Create("Score")->AddComponent<Play::BubbleScoreManager>();
        combo = GameObject::Create("ComboTracker")->AddComponent<Play::ComboTracker>();
        // Built inactive, as the play scene builds it: the darts have their template when they start.
        GameObject* turnObject = GameObject::Create("Turn");
        turnObject->SetActive(false);
        engine::Transform* turn = turnObject->transform();
        matcher = AddTurnHandlers(turn)->GetComponentInChildren<Play::MatcherHandler>(true);
        AddTurnAnimations(turn);
        turn->GetComponentInChildren<Play::Anim::DartAnimation>(true)->m_darkTemplate = rig->dartTemplate;
        turnObject->SetActive(true);
        // The board's own mode gives way to one that collects these handlers when it is first enabled.
        engine::Object::DestroyImmediate(rig->mode);
        rig->mode = GameObject::Create("GameMode")->AddComponent<Play::GameMode>();
        rig->mode->UnBlockHandler(Play::GameMode::GameIsStarting);
        rig->state->ChangeState(GameState::State::Running);
        StepFrames(1);
        logs().Clear();
    }

    GameContext& context() { return rig->level->m_gameContext(); }
    static HexPoint Cell(int column, int row) { return GameUtil::OffsetPointToHexPoint(column, row); }
    BubbleEntity* At(int column, int row) {
        return BubbleGridSpaceExtension::GetBubbleEntity(LevelData::Instance().GetItem(Cell(column, row)));
    }

    // A red shot that lands in the cell, against the board bubble it struck.
    BubbleEntity* ShootInto(int column, int row, BubbleEntity* struck,
                            BubbleColor::Color color = BubbleColor::Red) {
        Land(Shot(BubbleType::RegularBubble, color), Cell(column, row), struck);
        return At(column, row);
    }

    // A bubble of a kind the board's factory does not make, through a controller of its own.
    BubbleEntity* SpawnKind(BubbleType::Type type, int column, int row, BubbleColor::Color color) {
        BubbleController*& controller = extraControllers[type];
        if (!controller) {
            controller = engine::GameObject::Create(BubbleType::TypeToName(type).c_str())
                             ->AddComponent<BubbleController>();
            controller->_bubbleType = type;
            controller->m_bubbleGraphTemplate =
                rig->Controller(BubbleType::RegularBubble)->m_bubbleGraphTemplate;
        }
        BubbleEntity& bubble = controller->CreateBubbleEntity(*rig->factory->m_regularBubblePool.Get(), color,
                                                              BubbleAttrFlagType::None);
        rig->manager->AttachBubbleToLevel(bubble, Cell(column, row));
        rig->visibility->UpdateGridSpaceUIVisibility(*bubble.m_gridSpaceUI(), true);
        return &bubble;
    }

    // Frames until no bubble is popping, the handlers are idle and the follow-up searches are done.
    bool Settle(int maxFrames = 120) {
        return StepUntil(
            [this] {
                const GameContext& c = context();
                return c.m_playerBubbleQueue.empty() && c.m_bubbleEffectQueue.empty() && c.m_dirtyFlag == 0 &&
                       c.m_blockHangDelayTime == 0.0f && PendingOnBoard() == 0;
            },
            maxFrames);
    }
    int PendingOnBoard() {
        int pending = 0;
        for (auto* node = rig->level->m_bubbleLists().First(); node; node = node->Next())
            pending += node->Value()->m_isPendingDestroy ? 1 : 0;
        return pending;
    }
    int OnBoard() { return static_cast<int>(rig->level->m_bubbleLists().Count()); }

    BubbleFinder* finder = nullptr;
    LevelScroll* scroll = nullptr;
    Play::BubbleScoreManager* score = nullptr;
    Play::MatcherHandler* matcher = nullptr;
    Play::ComboTracker* combo = nullptr;
    std::map<BubbleType::Type, BubbleController*> extraControllers;
};

}  // namespace KelvoGame::Bubble
