#pragma once
#include <vector>

#include "../board/BoardTest.h"
#include "app/audio/AudioManager.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/LevelScroll.h"
#include "core/GameEvent.h"
#include "core/GameUtil.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"
#include "rules/anim/AwardBubbleAnimation.h"
#include "rules/anim/DartAnimation.h"
#include "rules/anim/ExplosionAnimation.h"
#include "rules/anim/LavaBubbleAnimation.h"
#include "rules/anim/LightAnimaton.h"
#include "rules/anim/MatchAnimation.h"
#include "rules/anim/WindmillMoveAnimation.h"
#include "rules/handler/AwardHandler.h"
#include "rules/handler/BoardScrollHandler.h"
#include "rules/handler/ChameleonHandler.h"
#include "rules/handler/ColorRemoverHandler.h"
#include "rules/handler/ComboHandler.h"
#include "rules/handler/DispatchHandler.h"
#include "rules/handler/ExplosionHandler.h"
#include "rules/handler/GeneratorHandler.h"
#include "rules/handler/HangHandler.h"
#include "rules/handler/IceHandler.h"
#include "rules/handler/LastGameHandler.h"
#include "rules/handler/LavaHandler.h"
#include "rules/handler/LightHandler.h"
#include "rules/handler/MatcherHandler.h"
#include "rules/handler/PlayerBubbleAttachedHandler.h"
#include "rules/handler/PunishmentHandler.h"
#include "rules/handler/WindMillHandler.h"

namespace KelvoGame::Bubble {

// What the running game mode does for the turn every frame: queues each attached shot on the
// blackboard, updates the row visibility, then runs every turn handler once, in the scene's order.
class TurnDriver : public engine::Behaviour {
public:
    engine::Ref<GameLevel> level;
    engine::Ref<GridSpaceVisibilityManager> visibility;
    std::vector<Play::GameHandler*> handlers;

private:
    void Start() override { GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(this, &TurnDriver::Queue); }
    void OnDestroy() override {
        GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(this, &TurnDriver::Queue);
    }
    void Queue(BubbleEntity* bubble) { level->m_gameContext().m_playerBubbleQueue.push(bubble); }
    void Update() override {
        visibility->UpdateVisibility();
        for (Play::GameHandler* handler : handlers)
            handler->Handle();
    }
};

// The board of BoardTest with the turn's handlers under "Handlers", the board searches, the scroll, the
// level score, the match and effect animations and the sound service, driven by TurnDriver.
class TurnTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        using engine::GameObject;
        GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
        finder = GameObject::Create("Finder")->AddComponent<BubbleFinder>();
        scroll = GameObject::Create("Scroll")->AddComponent<LevelScroll>();
        score = GameObject::Create("Score")->AddComponent<Play::BubbleScoreManager>();
        GameObject::Create("MatchAnimation")->AddComponent<Play::Anim::MatchAnimation>();
        GameObject::Create("ExplosionAnimation")->AddComponent<Play::Anim::ExplosionAnimation>();
        GameObject::Create("LightAnimaton")->AddComponent<Play::Anim::LightAnimaton>();
        GameObject::Create("LavaBubbleAnimation")->AddComponent<Play::Anim::LavaBubbleAnimation>();
        GameObject* darts = GameObject::Create("DartAnimation");
        darts->SetActive(false);
        darts->AddComponent<Play::Anim::DartAnimation>()->m_darkTemplate = rig->dartTemplate;
        darts->SetActive(true);
        GameObject::Create("AwardBubbleAnimation")->AddComponent<Play::Anim::AwardBubbleAnimation>();
        GameObject::Create("WindmillMoveAnimation")->AddComponent<Play::Anim::WindmillMoveAnimation>();
        combo = GameObject::Create("ComboTracker")->AddComponent<Play::ComboTracker>();
        GameObject* handlers = GameObject::Create("Handlers");
        handlers->SetTag("Handlers");
        driver = GameObject::Create("Driver")->AddComponent<TurnDriver>();
        driver->level = rig->level;
        driver->visibility = rig->visibility;
        driver->handlers = {
            Handler<Play::PlayerBubbleAttachedHandler>(handlers),
            Handler<Play::DispatchHandler>(handlers),
            matcher = Handler<Play::MatcherHandler>(handlers),
            Handler<Play::ExplosionHandler>(handlers),
            Handler<Play::LightHandler>(handlers),
            Handler<Play::LavaHandler>(handlers),
            Handler<Play::AwardHandler>(handlers),
            Handler<Play::ColorRemoverHandler>(handlers),
            Handler<Play::ComboHandler>(handlers),
            Handler<Play::PunishmentHandler>(handlers),
            Handler<Play::IceHandler>(handlers),
            Handler<Play::GeneratorHandler>(handlers),
            Handler<Play::ChameleonHandler>(handlers),
            Handler<Play::WindMillHandler>(handlers),
            Handler<Play::HangHandler>(handlers),
            Handler<Play::BoardScrollHandler>(handlers),
            Handler<Play::LastGameHandler>(handlers),
        };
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
    TurnDriver* driver = nullptr;
    std::map<BubbleType::Type, BubbleController*> extraControllers;

private:
    template <typename T>
    static T* Handler(engine::GameObject* parent) {
        return engine::GameObject::Create("Handler", parent->transform())->AddComponent<T>();
    }
};

}  // namespace KelvoGame::Bubble
