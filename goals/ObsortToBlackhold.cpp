/*
 * Moves each thing given to it to a random path and along that to its end, one step a frame.
 * ObsortBubble stops the thing's body and queues a context. A single Run routine ticks the queued
 * contexts, hands the arrived ones to Finish and ends once the list is empty; the next thing
 * queued starts it again.
 */
#include "goals/ObsortToBlackhold.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "goals/ICollectable.h"

namespace KelvoGame::Bubble::Play {

void ObsortToBlackhold::Awake() {
    m_contextList.clear();
    m_arrived.clear();
}

const engine::CatmullRomSpline* ObsortToBlackhold::SelectRandomSpline() const {
    if (m_splineList.empty()) return nullptr;
    // The integer range leaves out its maximum, so the index stays within the list.
    return &m_splineList[engine::Random::Range(0, static_cast<int>(m_splineList.size()))];
}

void ObsortToBlackhold::ObsortBubble(ICollectable& collectable) {
    auto* component = dynamic_cast<engine::Component*>(&collectable);
    // Tick uses its spline without a null test, so nothing may be queued while there is no path.
    if (!component || m_splineList.empty()) {
        collectable.OnCollected();
        return;
    }
    // Met again while on its way, it would be drawn along two paths at once and scored twice.
    if (std::ranges::any_of(m_contextList, [&](const Context* c) { return c->collectable == &collectable; }))
        return;
    // A pooled context may still hold the state and percent of its last thing, so it is reset
    // before it is filled.
    Context* context = m_ctxPool.Get();
    *context = Context{};
    context->collectable = &collectable;
    context->transform = component->transform();
    // Whatever body carries it, a bubble's or an animal's, stops pulling it down while it is drawn in.
    if (engine::Rigidbody2D* body = component->GetComponentInParent<engine::Rigidbody2D>(true)) {
        body->SetVelocity(engine::Vector2::zero());
        body->SetSimulated(false);
        context->body = body;
    }
    m_contextList.push_back(context);
    if (!_isStarted) {
        _isStarted = true;
        StartRoutine(Run());
    }
}

engine::Routine ObsortToBlackhold::Run() {
    for (;;) {
        if (m_contextList.empty()) break;
        const float dt = engine::Time::deltaTime();
        // Arrivals are gathered first and finished after the loop, because Finish erases from the
        // list being walked.
        m_arrived.clear();
        for (Context* context : m_contextList) {
            // Gone with its scene object (a restart cleared the board): nothing is left to draw in.
            if (!context->transform) {
                context->state = State::End;
                context->collectable = nullptr;
            } else {
                Tick(*context, dt);
            }
            if (context->state == State::End) m_arrived.push_back(context);
        }
        for (Context* context : m_arrived)
            Finish(context);
        co_yield engine::Wait::NextFrame;
    }
    _isStarted = false;
}

void ObsortToBlackhold::Finish(Context* context) {
    std::erase(m_contextList, context);
    // Read out before the release, since the pool may hand the context out again, even to a
    // listener of the event that queues another thing.
    ICollectable* collectable = context->collectable;
    m_ctxPool.Release(context);
    if (!collectable) return;
    if (!m_onObsortedEvent.Empty())
        m_onObsortedEvent.Raise(collectable);
    else
        collectable->OnCollected();
}

void ObsortToBlackhold::Tick(Context& context, float dt) {
    engine::Transform* tr = context.transform.get();
    const engine::Transform* space = transform();
    switch (context.state) {
        case State::None: {
            context.spline = SelectRandomSpline();
            const engine::Vector3 local = space->InverseTransformPoint(tr->position());
            // The path is joined where the thing's position projects onto it, not at its start.
            // Paths lie in this object's space, so the position is converted into it and the
            // joining point back to world space.
            context.percent = context.spline->Project(local, kProjectSubdivision);
            context.splinePosition = space->TransformPoint(context.spline->EvaluatePosition(context.percent));
            context.moveSpeed = engine::Random::Range(m_moveSpeedRange.x, m_moveSpeedRange.y);
            context.state = State::MoveToSpline;
            break;
        }
        case State::MoveToSpline: {
            // MoveTowards does not pass its target, so the thing lands on the joining point
            // exactly. At speed 3 and a 0.02 s frame it moves up to 0.06 units, and the next step
            // uses 3.04.
            const engine::Vector3 at =
                engine::Vector3::MoveTowards(tr->position(), context.splinePosition, dt * context.moveSpeed);
            tr->SetPosition(at);
            if (engine::Vector3::Distance(at, context.splinePosition) < kJoinDistance)
                context.state = State::MoveWithSpline;
            context.moveSpeed += kAcceleration * dt;
            break;
        }
        case State::MoveWithSpline: {
            context.percent = context.spline->Travel(context.percent, dt * context.moveSpeed);
            tr->SetPosition(space->TransformPoint(context.spline->EvaluatePosition(context.percent)));
            context.moveSpeed += kAcceleration * dt;
            // Run looks at the state right after this tick, so the thing is finished in the frame
            // it arrives.
            if (context.percent >= 1.0) context.state = State::End;
            break;
        }
        case State::End:
            break;
    }
}

}  // namespace KelvoGame::Bubble::Play
