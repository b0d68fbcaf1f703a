/*
 * Plays one shot or one bubble swap through the pointer queue and works out which aims are worth
 * offering. A caller checks Blocker, takes candidates from PredictFan and hands a direction to
 * Begin, or calls Tap; both turn world points into screen places and let Lay write the list of
 * touches. Step then pushes one touch per call and, after the touch down, looks at the turret to
 * see whether it took the press. Blocker and the bubble getters look their components up afresh on
 * each call, so they keep no state between frames.
 */
#include "scenes/autoplay/TurretHand.h"

#include <algorithm>
#include <cmath>

#include "board/GameLevel.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "rules/BubbleShooterManager.h"
#include "rules/logic/LogicManager.h"
#include "rules/movement/ShotPredictor.h"
#include "rules/shooter/BubbleTurret.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

using Play::BubbleShooterManager;
using Play::BubbleTurret;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

// Where the ray from `origin` along `dir` runs inside `area`: the middle of that stretch, far enough
// from the slot for the touch to give the direction closely. None when the ray misses the area.
std::optional<engine::Vector2> PointInside(const engine::Rect& area, engine::Vector2 origin,
                                           engine::Vector2 dir) {
    // Clips the ray against x and y in turn, keeping the stretch of distances inside both.
    // Starting at 0 leaves out what lies behind the origin. In an area from 0 to 10 on both axes,
    // origin (5, 0) and direction (0, 1) give 0 to 10, so the point is (5, 5).
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    const float lows[] = {area.xMin(), area.yMin()};
    const float highs[] = {area.xMax(), area.yMax()};
    const float from[] = {origin.x, origin.y};
    const float along[] = {dir.x, dir.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of sides never crosses them, and dividing by zero could give
        // NaN. It either lies between them all along and sets no limit, or misses the area.
        if (along[axis] == 0.0f) {
            if (from[axis] < lows[axis] || from[axis] > highs[axis]) return std::nullopt;
            continue;
        }
        float a = (lows[axis] - from[axis]) / along[axis];
        float b = (highs[axis] - from[axis]) / along[axis];
        // A negative direction meets the high side first, so the pair is put in order of distance.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    // Also true when the area lies wholly behind the origin or the ray only touches a corner,
    // where no stretch is left to take the middle of.
    if (leave <= enter) return std::nullopt;
    return origin + dir * ((enter + leave) * 0.5f);
}

// On the turret itself: its own area, else its picture, else its place.
engine::Vector2 PressPoint(const BubbleTurret& turret) {
    if (turret._boundsCollider) return Flat(turret._boundsCollider->bounds().center);
    const engine::Bounds picture = turret.GetWorldBounds();
    // A size of exactly zero counts as having no picture.
    if (picture.size() != engine::Vector3{}) return Flat(picture.center);
    return Flat(turret.transform()->position());
}

engine::Vector2 ToScreen(const engine::Camera& camera, engine::Vector2 world) {
    return Flat(camera.WorldToScreenPoint({world.x, world.y, 0.0f}));
}

}  // namespace

// The first obstacle found is the one named, and each lookup is checked for null before the next
// line uses it. CanShoot treats any text as a no, so a new condition belongs above the final null.
const char* TurretHand::Blocker() {
    const GameState* state = CachedComponent<GameState>::Instance();
    if (!state) return "no play state";
    if (state->m_state() != GameState::State::Running) return "the play is not running";
    if (state->m_resultType() != GameResultType::None) return "the play has a result";
    Play::LogicManager* logic = CachedComponent<Play::LogicManager>::Instance();
    if (!logic) return "no logic manager";
    if (logic->m_shootLogic().m_blockReason != Play::ShootLogic::None) return "a shoot-block bit is set";
    const BubbleTurret* turret = CachedComponent<BubbleTurret>::Instance();
    if (!turret) return "no turret";
    if (turret->ShouldLockTurret()) return "the turret is locked";
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (!shooter) return "no shooter";
    if (!shooter->AmmoIsIdle()) return "the ammo is moving";
    if (!shooter->GetBubbleAmmoInSlot(Play::BubbleSlotName::First)) return "the front slot is empty";
    return nullptr;
}

BubbleEntity* TurretHand::FrontBubble() {
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    return shooter ? shooter->GetBubbleAmmoInSlot(Play::BubbleSlotName::First) : nullptr;
}

BubbleEntity* TurretHand::SecondBubble() {
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    return shooter ? shooter->GetBubbleAmmoInSlot(Play::BubbleSlotName::Second) : nullptr;
}

void TurretHand::PredictFan(std::vector<AimChooser::Candidate>& out) {
    out.clear();
    // The list is already cleared here, so without a shooter the caller gets an empty fan and not
    // the last one.
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (!shooter) return;
    const engine::Vector2 origin = Flat(shooter->GetFirstSlotPosition());
    // With a clamp of 80 the edge is 79 and the 81 directions lie 1.975 degrees apart: index 0 is
    // 79 to the left, 40 straight up, 80 is 79 to the right. A clamp no wider than the margin
    // makes them all point straight up.
    const float edge = std::max(shooter->angleClamp - kConeMargin, 0.0f);
    for (int i = 0; i < kFanDirections; ++i) {
        // From the left edge of the cone to the right; angles count counter-clockwise from straight up.
        const float degrees =
            edge - 2.0f * edge * static_cast<float>(i) / static_cast<float>(kFanDirections - 1);
        const float radians = degrees * engine::Mathf::Deg2Rad;
        const engine::Vector2 dir{-std::sin(radians), std::cos(radians)};
        // Directions that attach nowhere are left out, so the list may be shorter than the fan or
        // empty, but it stays in order from left to right.
        if (std::optional<HexPoint> cell =
                Play::ShotPredictor::PredictAttachPoint(origin, dir, BubbleShooterManager::kShootSpeed))
            out.push_back({dir, *cell});
    }
}

bool TurretHand::Begin(engine::Vector2 dir) {
    const BubbleTurret* turret = CachedComponent<BubbleTurret>::Instance();
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    const engine::Camera* camera = engine::Camera::main();
    // Every way to fail comes before the first member is written, so a refused call leaves the
    // earlier gesture as it was.
    if (!turret || !shooter || !level || !camera) return false;
    const engine::Vector2 slot = Flat(shooter->GetFirstSlotPosition());
    const std::optional<engine::Vector2> aim = PointInside(level->m_playArea(), slot, dir);
    if (!aim) return false;
    m_aimScreen = ToScreen(*camera, *aim);
    // On the turret first; should something in front of it take that touch, just above the front
    // bubble, then at the aim itself, which the turret's touch area covers too.
    m_presses = {ToScreen(*camera, PressPoint(*turret)), ToScreen(*camera, slot + engine::Vector2::up()),
                 m_aimScreen};
    m_press = 0;
    m_isTap = false;
    // Lay reads the press places, the index, the tap flag and the aim, so all of them have to be
    // set before it.
    Lay();
    return true;
}

bool TurretHand::Tap() {
    const BubbleTurret* turret = CachedComponent<BubbleTurret>::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!turret || !camera) return false;
    // A tap has a single place to press, so if the turret does not take it there is no second try.
    m_presses = {ToScreen(*camera, PressPoint(*turret))};
    m_press = 0;
    m_isTap = true;
    Lay();
    return true;
}

void TurretHand::Lay() {
    const engine::Vector2 from = m_presses[m_press];
    m_steps.clear();
    m_next = 0;
    m_steps.push_back({engine::InputEvents::Type::TouchDown, from});
    if (m_isTap) {
        m_steps.push_back({engine::InputEvents::Type::TouchUp, from});
        return;
    }
    // A drag from (100, 100) to an aim at (400, 400) moves to (200, 200), (300, 300) and (400,
    // 400). The last move already reaches the aim, so the release changes nothing in the
    // direction. A whole shot is five events: one down, three moves, one up.
    for (int i = 1; i <= kDragMoves; ++i)
        m_steps.push_back({engine::InputEvents::Type::TouchMove,
                           engine::Vector2::LerpUnclamped(
                               from, m_aimScreen, static_cast<float>(i) / static_cast<float>(kDragMoves))});
    m_steps.push_back({engine::InputEvents::Type::TouchUp, m_aimScreen});
}

void TurretHand::Step(engine::InputEvents& events) {
    if (!m_isBusy()) return;
    // Exactly one event has gone out, the touch down, so this is the call that can tell whether
    // the turret took it. The queued press must have been handled between the two calls, or the
    // turret would seem to have refused it.
    if (m_next == 1) {
        const BubbleTurret* turret = CachedComponent<BubbleTurret>::Instance();
        if (!turret || !turret->m_isTouchDown()) {
            // The press went to something else: lift the finger and press at the next place.
            events.TouchUp(kFingerId, m_steps.front().screen);
            // Lay sets the next event back to 0, and the new touch down goes out on the following
            // call, which keeps to one event a call. When no place is left the emptied list ends
            // the gesture, and m_isBusy turns false without a shot.
            if (++m_press < m_presses.size()) {
                Lay();
            } else {
                m_steps.clear();
                m_next = 0;
            }
            return;
        }
    }
    const Touch& touch = m_steps[m_next++];
    switch (touch.type) {
        case engine::InputEvents::Type::TouchDown:
            events.TouchDown(kFingerId, touch.screen);
            break;
        case engine::InputEvents::Type::TouchMove:
            events.TouchMove(kFingerId, touch.screen);
            break;
        default:
            events.TouchUp(kFingerId, touch.screen);
            break;
    }
}

void TurretHand::Cancel(engine::InputEvents& events) {
    // At 0 the touch down has not been sent, and past the end the release has, so a finger is down
    // only in between.
    if (m_isBusy() && m_next > 0) events.TouchUp(kFingerId, m_steps.back().screen);
    m_steps.clear();
    m_next = 0;
}

}  // namespace KelvoGame::Bubble::AutoPlay
