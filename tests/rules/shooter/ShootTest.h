#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "../TurnTest.h"
#include "board/BubbleLayer.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "board/WallEntity.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "rules/BubbleAmmoMovement.h"
#include "rules/BubbleShooterManager.h"
#include "rules/StandardBubbleAmmoMovement.h"
#include "rules/logic/LogicManager.h"
#include "rules/movement/ShotPredictor.h"
#include "rules/shooter/BubbleTurret.h"
#include "rules/shooter/TurretBubbleSlot.h"

namespace KelvoGame::Bubble {

// The turn of TurnTest under a camera that sees the whole play area (64 pixels a unit, the world origin at
// the screen centre), with an event system, the side walls and the roof on the wall layer, the game mode's
// logic manager, and the turret: a shooter with its front and second slots and the turret's touch area.
// The board's top row is row 10; the side walls bounce, the roof does not.
class ShootTest : public TurnTest {
public:
    static constexpr int kTopRow = 10;
    static constexpr float kSpeed = Play::BubbleShooterManager::kShootSpeed;
    static constexpr engine::Vector2 kFrontSlot{0.0f, -8.0f};
    static constexpr engine::Vector2 kSecondSlot{-1.4f, -9.2f};
    static constexpr engine::Vector2 kTurretBody{0.0f, -9.3f};
    static constexpr int kTouchLayer = 0;

    void SetUp() override {
        TurnTest::SetUp();
        using engine::GameObject;
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        // Presses go to the turret's touch area alone, never to the bubbles or walls in front of it.
        eye->AddComponent<engine::Physics2DRaycaster>()->SetEventMask(1 << kTouchLayer);
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        logic = GameObject::Create("LogicManager")->AddComponent<Play::LogicManager>();
        settings = rig->settings;
        settings->levelDefinition = std::make_shared<LevelItemFullDefinition>();
        settings->levelDefinition->queue = 30;

        const engine::Rect area = rig->level->m_playArea();
        Wall("Left", {area.xMin(), area.yMin()}, {area.xMin(), area.yMax()}, true);
        Wall("Right", {area.xMax(), area.yMin()}, {area.xMax(), area.yMax()}, true);
        const float roofY = CellWorld(Cell(0, kTopRow)).y + rig->level->m_cellRadius();
        roof = Wall("Roof", {area.xMin(), roofY}, {area.xMax(), roofY}, false);
        rig->level->m_roofPoint = {0, kTopRow};
        rig->level->m_randomColorManager().GetMappedColor(BubbleColor::Red);
        rig->level->m_randomColorManager().GetMappedColor(BubbleColor::Blue);

        // The board rig's bare shooter makes way for one with slots and a turret.
        engine::Object::DestroyImmediate(
            CachedComponent<Play::BubbleShooterManager>::Instance()->gameObject());
        GameObject* shooterObject = GameObject::Create("Shooter");
        shooterObject->SetActive(false);
        front = Slot(shooterObject, Play::BubbleSlotName::First, kFrontSlot);
        second = Slot(shooterObject, Play::BubbleSlotName::Second, kSecondSlot);
        front->m_targetBubbleSlot = second;
        second->m_targetBubbleSlot = front;
        shooter = shooterObject->AddComponent<Play::BubbleShooterManager>();
        GameObject* turretObject = GameObject::Create("Turret");
        turret = turretObject->AddComponent<Play::BubbleTurret>();
        GameObject* body = GameObject::Create("Body", turretObject->transform());
        body->transform()->SetPosition({kTurretBody.x, kTurretBody.y, 0.0f});
        turret->_boundsCollider = body->AddComponent<engine::BoxCollider2D>();
        turret->_boundsCollider->SetSize({1.2f, 0.8f});
        turret->m_shooterManager = shooter;
        shooter->_bubbleTurret = turret;
        shooterObject->SetActive(true);
        attachedHandler = engine::Event<BubbleEntity*>::Handler::FromCallable(
            [this](BubbleEntity* bubble) { attached.push_back(bubble); });
        GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(attachedHandler);
        StepFrames(1);
        CurrentEventManager::Publish(Play::Event::OnSceneLayoutFinishEvent{});
        CurrentEventManager::Publish(Play::Event::OnGameStartEvent{});
        logs().Clear();
    }
    void TearDown() override {
        GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(attachedHandler);
        TurnTest::TearDown();
    }

    // Rows of letters (TestBoard's), the first one at the top row.
    void LoadRows(std::string_view rows) {
        int row = kTopRow;
        int column = 0;
        for (char letter : rows) {
            if (letter == '\n') {
                --row;
                column = 0;
            } else if (letter != ' ') {
                if (letter != '.')
                    SpawnShown(Cell(column, row), BubbleType::RegularBubble,
                               letter == 'r' ? BubbleColor::Red : BubbleColor::Blue);
                ++column;
            }
        }
        StepFrames(1);
    }

    // Loading starts, and the frames pass until the front slot holds a bubble.
    bool LoadTurret() {
        shooter->ShowShooter();
        return StepUntil([this] { return front->m_bubble() != nullptr && second->m_bubble() != nullptr; });
    }

    // A blue shot launched from the front slot's place, flown through the frame loop to its end.
    BubbleEntity* Fly(engine::Vector2 dir) {
        BubbleEntity* shot = rig->factory->CreateBubbleAmmo(BubbleType::RegularBubble, BubbleColor::Blue,
                                                            BubbleAttrFlagType::None);
        shooter->ShootBubble(shot, dir.normalized(), kSpeed, {kFrontSlot.x, kFrontSlot.y, 0.0f}, false);
        return shot;
    }
    bool InFlight() { return !context().m_shootingBubbleList.empty(); }
    bool FlyOut() {
        return StepUntil([this] { return !InFlight(); });
    }

    engine::Vector2 Screen(engine::Vector2 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }
    static HexPoint AttachedCell(const BubbleEntity* bubble) { return bubble->m_gridSpace->m_hexPoint(); }

    engine::Camera* camera = nullptr;
    Play::LogicManager* logic = nullptr;
    PlaySceneSettings* settings = nullptr;
    Play::TurretBubbleSlot* front = nullptr;
    Play::TurretBubbleSlot* second = nullptr;
    Play::BubbleShooterManager* shooter = nullptr;
    Play::BubbleTurret* turret = nullptr;
    WallEntity* roof = nullptr;  // it does not bounce, as in the classic levels
    std::vector<BubbleEntity*> attached;

private:
    static WallEntity* Wall(const char* name, engine::Vector2 from, engine::Vector2 to, bool canBounce) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(BubbleLayer::WallLayerIndex);
        auto* wall = object->AddComponent<WallEntity>();
        wall->_edgeCollider2D = object->AddComponent<engine::EdgeCollider2D>();
        wall->_edgeCollider2D->SetPoints({from, to});
        wall->SetCanBounce(canBounce);
        return wall;
    }
    static Play::TurretBubbleSlot* Slot(engine::GameObject* shooterObject, Play::BubbleSlotName order,
                                        engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create("Slot", shooterObject->transform());
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* slot = object->AddComponent<Play::TurretBubbleSlot>();
        slot->_order = order;
        return slot;
    }

    engine::Event<BubbleEntity*>::Handler attachedHandler;
};

}  // namespace KelvoGame::Bubble
