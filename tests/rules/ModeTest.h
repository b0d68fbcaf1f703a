#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../board/BoardTest.h"
#include "app/audio/AudioManager.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/LevelItemFullDefinition.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/event/play/OnBeforeLoadLevelDataEvent.h"
#include "core/event/play/OnGameEnterEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnLevelLoadedEvent.h"
#include "engine/render/Camera.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/GameMode.h"
#include "rules/handler/GameHandler.h"
#include "rules/logic/GameLogicLose.h"
#include "rules/logic/GameLogicStart.h"
#include "rules/logic/GameLogicWin.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble {

// A turn handler that writes its name into the rig's journal each time it runs.
class JournalHandler : public Play::GameHandler {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;

    void Handle() override { journal->push_back(name); }
};

// Writes down, in order, the level-start records of the bus and the play state's changes.
class StartJournal : public engine::Behaviour {
public:
    std::vector<std::string> entries;
    engine::Ref<GameState> state;

private:
    void Start() override {
        CurrentEventManager::Subscribe(this, &StartJournal::OnEnter);
        CurrentEventManager::Subscribe(this, &StartJournal::OnBeforeLoad);
        CurrentEventManager::Subscribe(this, &StartJournal::OnLoaded);
        CurrentEventManager::Subscribe(this, &StartJournal::OnStart);
        state->m_stateChangedEvent.Subscribe(this, &StartJournal::OnState);
        state->m_resultTypeChangedEvent.Subscribe(this, &StartJournal::OnResult);
    }
    void OnDestroy() override {
        CurrentEventManager::Unsubscribe(this, &StartJournal::OnEnter);
        CurrentEventManager::Unsubscribe(this, &StartJournal::OnBeforeLoad);
        CurrentEventManager::Unsubscribe(this, &StartJournal::OnLoaded);
        CurrentEventManager::Unsubscribe(this, &StartJournal::OnStart);
    }
    void OnEnter(const Play::Event::OnGameEnterEvent&) { entries.push_back("enter"); }
    void OnBeforeLoad(const Play::Event::OnBeforeLoadLevelDataEvent& e) {
        entries.push_back(e.levelDefinition ? "before load" : "before load without level");
    }
    void OnLoaded(const Play::Event::OnLevelLoadedEvent& e) {
        entries.push_back(std::string("loaded") + (e.m_isReload ? " again" : ""));
    }
    void OnStart(const Play::Event::OnGameStartEvent& e) {
        entries.push_back(std::string("start") + (e.isRestart ? " again" : ""));
    }
    void OnState(GameState::State, GameState::State now) {
        entries.push_back("state " + std::to_string(static_cast<int>(now)));
    }
    void OnResult(GameResultType, GameResultType now) {
        entries.push_back("result " + std::to_string(static_cast<int>(now)));
    }
};

// The board of BoardTest with what a play scene puts around the game mode: the play screen with its game
// camera, the logic manager with the start, win and lose sequences, the goal object, the board searches
// and a "Handlers" object whose handlers write into `journal`. The mode itself is added by the test, for
// a level it gives, once everything else stands, as the scene loader adds it.
class ModeTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        using engine::GameObject;
        // The board's own bare turn loop gives way to the mode under test.
        engine::Object::DestroyImmediate(rig->mode);
        rig->mode = nullptr;
        GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
        GameObject::Create("Finder")->AddComponent<BubbleFinder>();
        rig->env->_targetObject = GameObject::Create("Target")->transform();
        camera = GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
        gui = GameObject::Create("PlayScreen")->AddComponent<Play::GamePlayUIManager>();
        gui->Init(nullptr, camera);

        GameObject* logics = GameObject::Create("Logic");
        logics->SetActive(false);  // the manager finds its sequences when it wakes
        for (const char* name : {"Start", "Win", "Lose"})
            GameObject::Create(name, logics->transform());
        logics->transform()->GetChild(0)->gameObject()->AddComponent<Play::GameLogicStart>();
        logics->transform()->GetChild(1)->gameObject()->AddComponent<Play::GameLogicWin>();
        logics->transform()->GetChild(2)->gameObject()->AddComponent<Play::GameLogicLose>();
        logic = logics->AddComponent<Play::LogicManager>();
        logics->SetActive(true);

        handlers = GameObject::Create("Handlers");
        handlers->SetTag("Handlers");
        journal = GameObject::Create("Journal")->AddComponent<StartJournal>();
        journal->state = rig->state;
        StepFrames(1);
        logs().Clear();
    }

    // A handler named `name` on a new object under `parent` (the "Handlers" object when none).
    JournalHandler* AddHandler(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object =
            engine::GameObject::Create(name, (parent ? parent : handlers)->transform());
        auto* handler = object->AddComponent<JournalHandler>();
        handler->name = name;
        handler->journal = &ran;
        return handler;
    }

    // The level the mode is to play: regular red bubbles on the given offset cells, and more kinds.
    void SetLevel(TargetType target, const std::vector<BubbleDefinition>& bubbles, int roofRow = 0) {
        auto level = std::make_shared<LevelItemFullDefinition>();
        level->m_targetType = target;
        level->randomColors = 1;
        level->roofPositionY = roofRow;
        level->bubbleList = bubbles;
        rig->settings->levelDefinition = level;
    }
    static BubbleDefinition At(int column, int row, BubbleType::Type type = BubbleType::RegularBubble,
                               BubbleColor::Color color = BubbleColor::Red) {
        return {color, type, BubbleAttrFlagType::None, {column, row}};
    }

    template <typename T>
    T* AddMode() {
        T* added = engine::GameObject::Create("GameMode")->AddComponent<T>();
        mode = added;
        return added;
    }

    // Starts the level as the play scene does and runs frames until the start sequence has ended.
    template <typename T>
    T* StartLevel() {
        T* added = AddMode<T>();
        StepFrames(1);  // the mode is first enabled, as in the scene, before it is started
        added->StartGame();
        EXPECT_TRUE(StepUntil([this] { return mode->m_blockHandlerReasonType() == 0; }, 120));
        return added;
    }

    Play::ShootLogic& shoot() { return logic->m_shootLogic(); }
    Play::BaseGameTarget* target() const { return mode->m_gameTarget(); }
    GameResultType result() const { return rig->state->m_resultType(); }
    static HexPoint Cell(int column, int row) { return GameUtil::OffsetPointToHexPoint(column, row); }
    BubbleEntity* BubbleAt(int column, int row) const {
        return BubbleGridSpaceExtension::GetBubbleEntity(LevelData::Instance().GetItem(Cell(column, row)));
    }

    engine::Camera* camera = nullptr;
    Play::GamePlayUIManager* gui = nullptr;
    Play::LogicManager* logic = nullptr;
    Play::GameMode* mode = nullptr;
    engine::GameObject* handlers = nullptr;
    StartJournal* journal = nullptr;
    std::vector<std::string> ran;  // the handlers' names, each time one ran
};

}  // namespace KelvoGame::Bubble
