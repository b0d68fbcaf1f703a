/*
 * Creates the board's object tree and connects its parts by pointer. GameEnv receives its
 * transforms first and is then handed to GameLevel, while the tracker, finder and scroll go
 * straight into the scene. The bubble kinds and the cells take their templates from the set
 * registered at the start, and their scene copies share one parent.
 */
#include "scenes/play/PlayBoard.h"

#include "board/BubbleFinder.h"
#include "board/BubbleManager.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelScroll.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "rules/BubbleAnimationManager.h"
#include "scenes/BoardTemplates.h"
#include "scenes/play/PlayBubbleKinds.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// The board hangs from the top of the view; the translate object is what the scroll moves.
constexpr engine::Vector3 kBoardOrigin{0.0f, 0.0f, 0.0f};

// Gives the component an object of its own under `parent` and returns the component, so that the
// caller can wire it.
template <typename T>
T* Add(const char* name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void BuildPlayBoard(engine::Transform* root, GamePlayScene& scene) {
    // Has to run before BuildPlayBubbleKinds and the cell template below, which ask for these
    // templates by name.
    BoardTemplates::Register(engine::World::Current().templates());

    GameObject* board = GameObject::Create("Board", root);
    board->transform()->SetLocalPosition(kBoardOrigin);
    engine::Transform* boardTr = board->transform();
    Add<GameState>("GameState", boardTr);
    auto* env = Add<GameEnv>("GameEnv", boardTr);
    engine::Transform* translate = GameObject::Create("Translate", boardTr)->transform();
    GameObject* rotation = GameObject::Create("Rotation", translate);
    // The wheel's body: still until the set-up and the start sequence take it over.
    auto* wheel = rotation->AddComponent<engine::Rigidbody2D>();
    wheel->SetBodyType(engine::RigidbodyType2D::Kinematic);
    wheel->SetSimulated(false);
    env->_translateObject = translate;
    env->_rotationObjectTr = rotation->transform();
    env->_rotationlRigidBody = wheel;
    // Cells hang under Rotation, which hangs under Translate, so they follow both the scroll and
    // the wheel's turn.
    env->_bubblesObjectTr = GameObject::Create("Bubbles", rotation->transform())->transform();
    // This root and the effect, particle and object roots are children of the board itself, so
    // neither scrolling nor turning moves what is put in them.
    env->_hangRoot = GameObject::Create("Hang", boardTr)->transform();
    env->_effectRoot = GameObject::Create("Effects", boardTr)->transform();
    env->_particleRoot = GameObject::Create("Particles", boardTr)->transform();
    // The goal lays its things out in the coordinates of the bubbles, so it rides their scroll.
    env->_targetObject = GameObject::Create("Target", env->_bubblesObjectTr.get())->transform();
    env->_objectRootTr = GameObject::Create("Objects", boardTr)->transform();

    auto* level = Add<GameLevel>("GameLevel", boardTr);
    level->m_gameEnv = env;
    scene._bubbleTracker = Add<BubbleTracker>("BubbleTracker", boardTr);
    Add<GridSpaceVisibilityManager>("GridSpaceVisibility", boardTr);
    scene._bubbleFinder = Add<BubbleFinder>("BubbleFinder", boardTr);
    scene._levelScroll = Add<LevelScroll>("LevelScroll", boardTr);
    BuildPlayRecords(boardTr);

    engine::Transform* templates = GameObject::Create("Templates", boardTr)->transform();
    BuildPlayBubbleKinds(boardTr, templates);
    Add<GameFactory>("GameFactory", boardTr);
    // The right side of the assignment is evaluated first, so the cell template already exists
    // when BubbleManager is added.
    Add<BubbleManager>("BubbleManager", boardTr)->m_gridSpaceUITemplate =
        SceneTemplate(BoardTemplates::kCellObject, templates);
    Add<Play::BubbleAnimationManager>("BubbleAnimationManager", boardTr);
}

}  // namespace KelvoGame::Bubble
