/*
 * Builds the objects that carry out a turn of the play scene, all under one "Turn" object. The
 * handlers sit together under a tagged parent, and their creation order is the order in which they
 * run, so the sequence of the calls is itself a rule of the game. The animations stand beside them
 * under a parent of their own, where the handlers' removals are played out. The score manager is
 * the one piece handed back to the scene through a field; the rest stay reachable only as objects
 * of the tree.
 */
#include "scenes/play/PlayTurn.h"

#include "board/GamePlayScene.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"
#include "rules/GhostAnimation.h"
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
#include "rules/handler/DragonShieldHandler.h"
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

namespace {

using engine::GameObject;

constexpr const char* kHandlersTag = "Handlers";  // the game mode collects its handlers under this tag
constexpr const char* kGhostSprite = "Sprites/Characters/ghost";
constexpr int kGhostSortingOrder = 20;  // over the board and the turret on its way to the goal counter

// Gives each component an object of its own instead of stacking them on the parent, so the order
// of the calls becomes the order of the children. The pointer returned belongs to the new object,
// not to the caller.
template <typename T>
T* Add(const char* name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

// The ghost is the one animation here that needs more than its component: it also gets a child
// object with the picture that flies.
void AddTurnAnimations(engine::Transform* parent) {
    engine::Transform* tr = GameObject::Create("Animations", parent)->transform();
    Add<Play::Anim::MatchAnimation>("MatchAnimation", tr);
    Add<Play::Anim::ExplosionAnimation>("ExplosionAnimation", tr);
    Add<Play::Anim::LightAnimaton>("LightAnimaton", tr);
    Add<Play::Anim::LavaBubbleAnimation>("LavaBubbleAnimation", tr);
    Add<Play::Anim::DartAnimation>("DartAnimation", tr);
    Add<Play::Anim::AwardBubbleAnimation>("AwardBubbleAnimation", tr);
    Add<Play::Anim::WindmillMoveAnimation>("WindmillMoveAnimation", tr);

    auto* ghost = Add<Play::GhostAnimation>("GhostAnimation", tr);
    GameObject* flight = GameObject::Create("GhostFlight", ghost->transform());
    auto* look = flight->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::ImageResources::LoadSprite(kGhostSprite));
    look->sortingOrder = kGhostSortingOrder;
    flight->SetActive(false);  // shown only while a freed ghost flies
    // The animation moves this child rather than itself. It must be set here, as the flight object
    // is otherwise known to nobody and starts out inactive.
    ghost->m_effectRootTr = flight->transform();
}

// The game mode runs the handlers in the order it finds them, which is this one: the shot is placed
// and its effects set off before the matches, the effects before the per-move rules, and what no
// longer hangs falls before the board scrolls and the last check of the turn.
GameObject* AddTurnHandlers(engine::Transform* parent) {
    GameObject* handlers = GameObject::Create(kHandlersTag, parent);
    handlers->SetTag(kHandlersTag);
    engine::Transform* tr = handlers->transform();
    // A new handler belongs at the step where it has to act, not simply at the end. HangHandler,
    // for example, has to follow whatever can take bubbles off the board, or the ones left loose
    // would stay up for that pass.
    Add<Play::PlayerBubbleAttachedHandler>("PlayerBubbleAttachedHandler", tr);
    Add<Play::DispatchHandler>("DispatchHandler", tr);
    Add<Play::MatcherHandler>("MatcherHandler", tr);
    Add<Play::ExplosionHandler>("ExplosionHandler", tr);
    Add<Play::LightHandler>("LightHandler", tr);
    Add<Play::LavaHandler>("LavaHandler", tr);
    Add<Play::AwardHandler>("AwardHandler", tr);
    Add<Play::ColorRemoverHandler>("ColorRemoverHandler", tr);
    Add<Play::DragonShieldHandler>("DragonShieldHandler", tr);
    Add<Play::ComboHandler>("ComboHandler", tr);
    Add<Play::PunishmentHandler>("PunishmentHandler", tr);
    Add<Play::IceHandler>("IceHandler", tr);
    Add<Play::GeneratorHandler>("GeneratorHandler", tr);
    Add<Play::ChameleonHandler>("ChameleonHandler", tr);
    Add<Play::WindMillHandler>("WindMillHandler", tr);
    Add<Play::HangHandler>("HangHandler", tr);
    Add<Play::BoardScrollHandler>("BoardScrollHandler", tr);
    Add<Play::LastGameHandler>("LastGameHandler", tr);
    return handlers;
}

// Expects `scene` to be there already, since it writes the score manager into it. The handler
// parent that AddTurnHandlers returns isn't needed here, because the game mode finds it by its
// tag.
void BuildPlayTurn(engine::Transform* root, GamePlayScene& scene) {
    engine::Transform* turn = GameObject::Create("Turn", root)->transform();
    AddTurnHandlers(turn);
    AddTurnAnimations(turn);
    scene._scoreManager = Add<Play::BubbleScoreManager>("BubbleScoreManager", turn);
    // The flag is set after the component has been added, so code that runs during the adding
    // still sees its default.
    Add<Play::ComboTracker>("ComboTracker", turn)->m_showComboEffect = true;
}

}  // namespace KelvoGame::Bubble
