#include "scenes/play/PlayEnvironment.h"

#include "board/BubbleLayer.h"
#include "board/CameraResize.h"
#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "board/GamePlayBackground.h"
#include "board/GamePlayScene.h"
#include "board/LevelBottomCollision.h"
#include "board/WallColliderProxy.h"
#include "board/WallEntity.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

constexpr float kCameraDepth = 1.0f;  // over the kernel's camera
// The play screen's design width, so that the camera's width and the screen layout agree.
constexpr float kCameraWidth = Play::GamePlayUIManager::kDesignHeight * 0.5625f;
constexpr engine::Vector3 kCameraPosition{0.0f, 0.0f, -10.0f};
constexpr int kBackgroundSortingOrder = -100;
constexpr int kSidePieceSortingOrder = -50;  // over the picture, under the board
constexpr const char* kDayPicture = "bg_day.jpg";
constexpr const char* kNightPicture = "bg_night.jpg";
constexpr const char* kLeftSideSprite = "Sprites/Play/side_left";
constexpr const char* kRightSideSprite = "Sprites/Play/side_right";

void AddCamera(engine::Transform* root, GamePlayScene& scene) {
    GameObject* eye = GameObject::Create("GameCamera", root);
    eye->transform()->SetPosition(kCameraPosition);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetDepth(kCameraDepth);
    camera->SetEventMask(0);
    eye->AddComponent<CameraResize>()->mFixedWidth = kCameraWidth;
    scene._mainCamera = camera;
}

WallEntity* AddWall(const char* name, EntityType::WallType type, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetTag(EnvColliderManager::kWallTag);
    object->SetLayer(BubbleLayer::WallLayerIndex);
    auto* edge = object->AddComponent<engine::EdgeCollider2D>();
    auto* wall = object->AddComponent<WallEntity>();
    wall->_wallType = type;
    wall->_edgeCollider2D = edge;
    object->AddComponent<WallColliderProxy>()->_Entity = wall;
    return wall;
}

engine::EdgeCollider2D* AddTrigger(const char* name, engine::Transform* parent) {
    auto* edge = GameObject::Create(name, parent)->AddComponent<engine::EdgeCollider2D>();
    edge->SetIsTrigger(true);
    return edge;
}

void AddColliders(engine::Transform* root, GamePlayScene& scene) {
    GameObject* object = GameObject::Create("EnvCollider", root);
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* env = object->AddComponent<EnvColliderManager>();
    // The roof wall rides with the board's scroll but not with the wheel: under the turning object it
    // would turn away with the board and let shots fly off into the sky. The rest stay with the view,
    // and the triggers on this object's body, so that their contacts reach the manager.
    engine::Transform* scrollSpace = root->GetComponentInChildren<GameEnv>(true)->m_translateObjectTr();
    env->leftWall = AddWall("LeftWall", EntityType::WallType::Left, object->transform());
    env->rightWall = AddWall("RightWall", EntityType::WallType::Right, object->transform());
    env->topWall = AddWall("TopWall", EntityType::WallType::Roof, scrollSpace);
    // Shots find the roof by their sweeps alone. Solid, it would hold every bubble that the wheel has
    // turned over the roof line and then drops: such a bubble would lie on it for ever and hold the turn.
    env->topWall->m_edgeCollider2D()->SetIsTrigger(true);
    env->leftTrigger = AddTrigger("LeftTrigger", object->transform());
    env->rightTrigger = AddTrigger("RightTrigger", object->transform());
    env->bottomTrigger = AddTrigger("BottomTrigger", object->transform());
    env->topTrigger = AddTrigger("TopTrigger", object->transform());
    engine::EdgeCollider2D* bottom = AddTrigger("LevelBottom", object->transform());
    bottom->gameObject()->SetTag(LevelBottomCollision::kLevelBottomTag);
    env->levelBottomTrigger = bottom;
    scene._envCollider = env;
}

engine::SpriteRenderer* AddSidePiece(const char* name, const char* sprite, engine::Transform* parent) {
    auto* renderer = GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite(sprite));
    renderer->sortingOrder = kSidePieceSortingOrder;
    return renderer;
}

void AddBackground(engine::Transform* root, GamePlayScene& scene) {
    GameObject* object = GameObject::Create("Background", root);
    object->AddComponent<engine::SpriteRenderer>()->sortingOrder = kBackgroundSortingOrder;
    auto* background = object->AddComponent<GamePlayBackground>();
    background->m_episodeFileName = {kDayPicture, kNightPicture};
    background->_leftTransRender = AddSidePiece("LeftSide", kLeftSideSprite, root);
    background->_rightTransRender = AddSidePiece("RightSide", kRightSideSprite, root);
    scene._background = background;
}

}  // namespace

void BuildPlayEnvironment(engine::Transform* root, GamePlayScene& scene) {
    // What falls has left the board: it drops past the bubbles still hanging instead of coming to rest
    // on them, which would keep the turn from ever ending. Shots find the board by their sweeps alone.
    for (int attached : {BubbleLayer::AttachedLayerIndex1, BubbleLayer::AttachedLayerIndex2})
        engine::Physics2D::IgnoreLayerCollision(BubbleLayer::HangLayerIndex, attached);
    AddCamera(root, scene);
    AddColliders(root, scene);
    AddBackground(root, scene);
}

}  // namespace KelvoGame::Bubble
