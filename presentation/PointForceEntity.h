#pragma once
#include <array>

#include "core/RecyclableObject.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A short-lived radial push (or, with a negative magnitude, pull) on the attached bubbles around a
// point: every physics step it adds to the spring anchors that hold their graphics at their cells, so
// they swing away and spring back. It gives itself back to its pool when its time is up.
class PointForceEntity : public RecyclableObject {
public:
    static constexpr int kBufferSize = 60;

    float _radius = 1.0f;          // world units
    float _forceMagnitude = 0.0f;  // positive pushes away from the point
    int m_mask = 0;                // the falling and attached bubble layers
    engine::Event<> m_onForceFinish;

    void SetRadius(float r) { _radius = r; }
    // Only bubbles whose direction from the point has a dot product with `normal` in [min, max] are
    // pushed, and by that dot product.
    void SetAngleClamp(engine::Vector2 normal, float min, float max);
    // Pushes with `fm` for `time` seconds from now.
    void ApplyForce(float fm, float time);

    void OnSpawn() override;
    bool m_isApplying() const { return _isApplying; }

protected:
    void Awake() override;

private:
    void FixedUpdate() override;
    engine::Routine EndAfter(float time);
    static int DefaultMask();

    std::array<engine::Collider2D*, kBufferSize> _bufferCollider{};
    int _maxBufferUsed = 0;
    bool _isApplying = false;
    bool _hasAngleClamp = false;
    engine::Vector2 _angleClampNormal;
    float _angleClampDotMin = 0.0f;
    float _angleClampDotMax = 0.0f;
    engine::RoutineHandle _endTimer;
};

}  // namespace KelvoGame::Bubble::Play
