#pragma once
#include <vector>

#include "core/ObjectPool.h"
#include "engine/geometry/CatmullRomSpline.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class ICollectable;

// Draws each thing it is given onto one of its curved paths and along it into the hole, speeding up
// as it goes, and says when a thing has arrived. The paths lie in the object's own space and end in
// the hole.
class ObsortToBlackhold : public engine::Behaviour {
public:
    enum class State { None = 0, MoveToSpline = 1, MoveWithSpline = 2, End = 3 };

    struct Context {
        ICollectable* collectable = nullptr;  // lives as long as its transform
        engine::Ref<engine::Transform> transform;
        State state = State::None;
        engine::Ref<engine::Rigidbody2D> body;  // taken out of the physics while it is drawn in
        const engine::CatmullRomSpline* spline = nullptr;
        double percent = 0.0;
        engine::Vector3 splinePosition;
        float moveSpeed = 0.0f;
    };

    static constexpr float kAcceleration = 2.0f;   // units per second, each second
    static constexpr float kJoinDistance = 0.01f;  // units
    static constexpr int kProjectSubdivision = 3;

    std::vector<engine::CatmullRomSpline> m_splineList;  // set in the scene
    engine::Vector2 m_moveSpeedRange{2.0f, 4.0f};        // start speeds, units per second
    engine::Event<ICollectable*> m_onObsortedEvent;      // a thing reached the end of its path

    // The thing is taken out of the physics and drawn in; one that is no scene object is collected at once.
    void ObsortBubble(ICollectable& collectable);
    const engine::CatmullRomSpline* SelectRandomSpline() const;

    int ContextCount() const { return static_cast<int>(m_contextList.size()); }
    bool m_isStarted() const { return _isStarted; }

private:
    void Awake() override;
    engine::Routine Run();
    void Tick(Context& context, float dt);
    void Finish(Context* context);

    std::vector<Context*> m_contextList;  // in the order they came
    std::vector<Context*> m_arrived;      // reused every frame
    ObjectPool<Context> m_ctxPool;
    bool _isStarted = false;
};

}  // namespace KelvoGame::Bubble::Play
