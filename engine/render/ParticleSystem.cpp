/*
 * Runs a particle effect from emission to drawing. Simulate turns the frame time into a step for
 * Advance, which ages and moves the living particles, drops the finished ones and then emits new
 * ones for the stretch of cycle the step covers. Rate, bursts and Emit all go through
 * EmitParticles, which takes start positions from SampleShape. m_state says whether time runs and
 * m_emitting whether new particles come, so a system can be playing while it only lets its last
 * particles finish. Render and bounds read the particles without changing them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/AnimationSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
// A particle whose remaining life is within this of 0 is over, so a 0.5 s life ends after exactly
// 30 frames of 1/60 s despite float sums.
constexpr float kLifeTolerance = 1e-5f;
// Keeps the cycle above zero: Advance would never use up its step on a cycle of no length, and the
// normalised time divides by it.
constexpr float kShortestCycle = 1e-3f;
// Cycle and burst times compare with this much slack, so a burst due at 0.1 s always goes on the
// sixth frame of 1/60 s and a 0.2 s cycle always ends on the twelfth.
constexpr float kTimeTolerance = 1e-4f;

// The three world steps of the system's local axes and its origin, for the particles in local space.
struct Placement {
    Vector3 origin;
    Vector3 x;
    Vector3 y;
    Vector3 z;
    float sizeScale = 1.0f;

    // Particle size follows the x scale alone, taken without its sign so that a mirrored object
    // does not get negative sizes.
    explicit Placement(const Transform& t)
        : origin(t.position()),
          x(t.TransformVector(Vector3::right())),
          y(t.TransformVector(Vector3::up())),
          z(t.TransformVector(Vector3::forward())),
          sizeScale(std::fabs(t.lossyScale().x)) {}

    Vector3 Point(Vector3 local) const { return origin + x * local.x + y * local.y + z * local.z; }
};

}  // namespace

void ParticleSystem::Awake() {
    m_random.SetSeed(randomSeed != 0 ? randomSeed
                                     : 0x9E3779B9u * static_cast<std::uint32_t>(GetInstanceID()));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (AnimationSystem* system = AnimationSystem::Current())
        system->particleSystems().Add(*this, m_simulationSlot);
    // Without children, since each child system runs its own OnEnable and decides by its own
    // playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (AnimationSystem* system = AnimationSystem::Current())
        system->particleSystems().Remove(m_simulationSlot);
    // Clearing leaves the state Stopped, so the Play in a later OnEnable starts a fresh cycle.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

template <typename Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    action(*this);
    if (!withChildren) return;
    // The system itself is skipped here because the action has already run on it.
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
        if (child != this) action(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // Resuming from a pause keeps the cycle time, the rate debt and whether the system was
        // emitting.
        if (system.m_state == State::Paused) {
            system.m_state = State::Playing;
            return;
        }
        // Playing an emitting system again changes nothing; one that is only finishing its last
        // particles keeps them and starts a new cycle.
        if (system.m_state == State::Playing && system.m_emitting) return;
        system.m_state = State::Playing;
        system.m_emitting = true;
        system.m_time = 0.0f;
        system.m_rateDebt = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        system.m_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.m_particles.clear();
        // With particles left the state is Playing, even after a pause, so that Simulate carries
        // them to their end; Advance then sets Stopped.
        system.m_state = system.m_particles.empty() ? State::Stopped : State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system.m_state == State::Playing) system.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system.m_particles.clear();
        // A system that was only waiting for its last particles has nothing left to do; one that
        // still emits plays on.
        if (system.m_state == State::Playing && !system.m_emitting) system.m_state = State::Stopped;
    });
}

void ParticleSystem::Emit(int count) {
    EmitParticles(count);
    // Simulate skips a stopped system, so the new particles would hang still. Playing with
    // m_emitting off moves them without starting the rate or the bursts.
    if (m_state == State::Stopped && !m_particles.empty()) {
        m_state = State::Playing;
        m_emitting = false;
    }
}

bool ParticleSystem::IsAliveSelf() const {
    // A paused system counts as alive if it has particles or would emit again once resumed.
    return !m_particles.empty() || (m_state != State::Stopped && m_emitting && emission.enabled);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsAliveSelf()) return true;
    if (!withChildren) return false;
    return gameObject()->FindComponentInChildren<ParticleSystem>(
               [](const ParticleSystem& child) { return child.IsAliveSelf(); }) != nullptr;
}

float ParticleSystem::CycleLength() const {
    return std::max(main.duration, kShortestCycle);
}

void ParticleSystem::Simulate() {
    if (m_state != State::Playing) return;
    Advance((main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
    Vector3 gravity{0.0f, kGravity * main.gravityModifier, 0.0f};
    // Local particles keep their velocity in the system's axes, so gravity is turned into them to
    // keep pulling down in the world.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = transform()->InverseTransformVector(gravity);
    // Emission comes after this loop, so new particles are first drawn where they were born and
    // start to age and move with the next step.
    for (Particle& p : m_particles) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= kLifeTolerance; });

    if (m_emitting) {
        const float cycle = CycleLength();
        float from = m_time;
        float left = dt;
        // One step may cross cycle ends. With a looping 0.2 s cycle at 0.19 s and a step of 0.03
        // s, the first pass covers 0.19 to 0.2 and the second 0 to 0.02.
        while (m_emitting && left > 0.0f) {
            float end = from + left;
            if (std::fabs(end - cycle) <= kTimeTolerance) end = cycle;  // no sliver of a next cycle
            const float to = std::min(end, cycle);
            EmitOverCycle(from, to);
            left = end - to;
            from = to;
            if (from < cycle) break;
            if (main.loop) {
                from = 0.0f;
            } else {
                m_emitting = false;
            }
        }
        // Written back only after the loop, so EmitParticles evaluates the start settings at the
        // time the step began.
        m_time = from;
    }
    if (!m_emitting && m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::EmitOverCycle(float from, float to) {
    if (!emission.enabled) return;
    const float cycle = CycleLength();
    // The whole part of the debt is emitted and the fraction carried on: a rate of 10 adds about
    // 0.17 per frame of 1/60 s, so one particle comes about every sixth frame. Between two
    // constants, the rate is picked anew for each stretch.
    m_rateDebt += emission.rateOverTime.Evaluate(from / cycle, m_random.NextFloat()) * (to - from);
    const int owed = static_cast<int>(m_rateDebt);
    m_rateDebt -= static_cast<float>(owed);
    EmitParticles(owed);
    // A step takes the bursts due from just after its start up to just after its end, and the first
    // step of a cycle those at its very start too.
    const float after = from > 0.0f ? from + kTimeTolerance : -kTimeTolerance;
    for (const Burst& burst : emission.bursts) {
        // The lower limit makes the due time grow on each pass; with a cycleCount of 0 that growth
        // is what ends the loop.
        const float interval = std::max(burst.repeatInterval, 1e-3f);
        for (int k = 0; burst.cycleCount <= 0 || k < burst.cycleCount; ++k) {
            const float due = burst.time + interval * static_cast<float>(k);
            // Both ends of the window are shifted by the same slack, so neighbouring steps neither
            // repeat nor miss a burst. One due at 0.1 s passes in the step ending at 0.1, whose
            // limit is 0.1001, and is skipped in the next, which starts at 0.1001. A burst due at
            // the cycle's end or later does not go off.
            if (due >= to + kTimeTolerance || due >= cycle) break;
            if (due < after) continue;
            // The chance is drawn afresh for each repeat of the burst.
            if (burst.probability >= 1.0f || m_random.NextFloat() < burst.probability)
                EmitParticles(burst.count);
        }
    }
}

// Returns the start position and writes the unit direction of flight, both in the system's own
// space.
Vector3 ParticleSystem::SampleShape(Vector3& direction) {
    direction = Vector3::forward();
    if (!shape.enabled) return Vector3::zero();
    const float arc = m_random.Range(0.0f, shape.arc) * Mathf::Deg2Rad;
    const Vector3 around{std::cos(arc), std::sin(arc), 0.0f};
    // With a thickness of 1 the inner edge is 0, and a draw of 0.25 gives a reach of 0.5: the
    // circle of half the radius holds a quarter of the area. With 0 the reach is always 1, the
    // rim.
    const float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
    // Even over the area of the ring between the inner edge and the rim.
    const float reach = std::sqrt(Mathf::Lerp(inner * inner, 1.0f, m_random.NextFloat()));
    Vector3 position;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            // The lean grows with the distance from the axis: at 25 degrees a particle on the rim
            // leans the full 25, one halfway out 12.5 and one in the centre none.
            const float tilt = shape.angle * reach * Mathf::Deg2Rad;
            position = around * (shape.radius * reach);
            direction = around * std::sin(tilt) + Vector3::forward() * std::cos(tilt);
            break;
        }
        case ParticleSystemShapeType::Circle:
            position = around * (shape.radius * reach);
            direction = around;
            break;
        case ParticleSystemShapeType::Sphere: {
            // An even height along z together with an even angle spreads the directions evenly
            // over the sphere. The cube root below does for the volume what the square root does
            // for the ring's area.
            const float z = m_random.Range(-1.0f, 1.0f);
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {around.x * ring, around.y * ring, z};
            position =
                direction *
                (shape.radius * std::cbrt(Mathf::Lerp(inner * inner * inner, 1.0f, m_random.NextFloat())));
            break;
        }
        case ParticleSystemShapeType::Box:
            // A cube of side 1 around the centre, which shape.scale stretches to size; the
            // direction stays +z.
            position = {m_random.Range(-0.5f, 0.5f), m_random.Range(-0.5f, 0.5f),
                        m_random.Range(-0.5f, 0.5f)};
            break;
        case ParticleSystemShapeType::Edge:
            position = {m_random.Range(-shape.radius, shape.radius), 0.0f, 0.0f};
            direction = Vector3::up();
            break;
    }
    // The position is scaled, turned and then shifted, in that order. The direction is only
    // turned, so the shape's scale does not alter the speed.
    const Quaternion turn = Quaternion::Euler(shape.rotation);
    direction = turn * direction;
    return turn * Vector3::Scale(position, shape.scale) + shape.position;
}

void ParticleSystem::EmitParticles(int count) {
    // Particles beyond maxParticles are dropped, not owed: the caller has already taken them off
    // the rate debt.
    count = std::min(count, main.maxParticles - static_cast<int>(m_particles.size()));
    if (count <= 0) return;
    const float t = m_time / CycleLength();
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Particle p;
        Vector3 direction;
        p.position = SampleShape(direction);
        p.velocity = direction * main.startSpeed.Evaluate(t, m_random.NextFloat());
        // World particles leave the system's space at birth, so moving the object later does not
        // drag them along.
        if (world) {
            p.position = transform()->TransformPoint(p.position);
            p.velocity = transform()->TransformDirection(p.velocity);
        }
        // A negative lifetime becomes 0; such a particle goes at the next step that moves the
        // system.
        p.startLifetime = std::max(main.startLifetime.Evaluate(t, m_random.NextFloat()), 0.0f);
        p.remainingLifetime = p.startLifetime;
        p.startSize = main.startSize.Evaluate(t, m_random.NextFloat());
        p.rotation = main.startRotation.Evaluate(t, m_random.NextFloat());
        p.startColor = main.startColor.Evaluate(t, m_random.NextFloat());
        // Stored once because the over-lifetime settings are evaluated on every draw; a fresh draw
        // each time would make the particle flicker between its two constants.
        p.pick = m_random.NextFloat();
        p.startFrame = textureSheetAnimation.startFrame.Evaluate(t, m_random.NextFloat());
        m_particles.push_back(p);
    }
}

// Flat at the system's own depth, so particles flying along z do not change where it sorts.
Bounds ParticleSystem::bounds() const {
    const Placement placement(*transform());
    if (m_particles.empty()) return Bounds(placement.origin, Vector3::zero());
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // Starts inside out, so the first particle sets both corners.
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{-Mathf::Infinity, -Mathf::Infinity};
    for (const Particle& p : m_particles) {
        const Vector2 at = local ? placement.Point(p.position) : p.position;
        const float reach = p.startSize * placement.sizeScale;  // a turned quad, and growth up to 2x
        low = {std::min(low.x, at.x - reach), std::min(low.y, at.y - reach)};
        high = {std::max(high.x, at.x + reach), std::max(high.y, at.y + reach)};
    }
    Bounds box;
    box.SetMinMax({low.x, low.y, placement.origin.z}, {high.x, high.y, placement.origin.z});
    return box;
}

void ParticleSystem::Render(IRenderer& target) const {
    if (m_particles.empty()) return;
    const Placement placement(*transform());
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Material& material = *sharedMaterial();
    const TextureSheetAnimationModule& sheet = textureSheetAnimation;
    const int columns = std::max(sheet.numTilesX, 1);
    const int rows = std::max(sheet.numTilesY, 1);
    const int tiles = sheet.enabled ? columns * rows : 1;
    QuadItem quad;
    quad.texture = material.mainTexture().get();
    quad.material = &material;
    quad.source = this;
    for (const Particle& p : m_particles) {
        // Runs from 0 at birth towards 1 at the end. A lifetime of 0 counts as fully aged, which
        // avoids dividing by it.
        const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        float size = p.startSize * placement.sizeScale;
        if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(age, p.pick);
        quad.color = p.startColor;
        if (colorOverLifetime.enabled)
            quad.color = quad.color * colorOverLifetime.color.Evaluate(age, p.pick);

        const Vector2 centre = local ? placement.Point(p.position) : p.position;
        const float turn = p.rotation * Mathf::Deg2Rad;
        // Half the quad's width along its turned x axis; up is the same length at a right angle to
        // it. The corners and the texture coordinates below must keep the same order.
        const Vector2 across = Vector2{std::cos(turn), std::sin(turn)} * (0.5f * size);
        const Vector2 up = Vector2::Perpendicular(across);
        quad.corners = {centre - across - up, centre - across + up, centre + across + up,
                        centre + across - up};

        int tile = 0;
        if (sheet.enabled) {
            // The remainder restarts the frames: with two cycles, an age of 0.75 gives 1.5 and so
            // 0.5, halfway through the second run.
            const float cycled = std::fmod(age * static_cast<float>(std::max(sheet.cycleCount, 1)), 1.0f);
            const float frame = p.startFrame * sheet.startFrameMultiplier +
                                sheet.frameOverTime.Evaluate(cycled, p.pick) * sheet.frameOverTimeMultiplier;
            // On a 4 by 2 sheet a frame of 0.7 gives 5.6 and so tile 5, while a frame of 1 gives 8
            // and is held to the last tile, 7.
            tile = std::clamp(static_cast<int>(std::floor(frame * static_cast<float>(tiles))), 0, tiles - 1);
        }
        const float width = sheet.enabled ? 1.0f / static_cast<float>(columns) : 1.0f;
        const float height = sheet.enabled ? 1.0f / static_cast<float>(rows) : 1.0f;
        const float left = static_cast<float>(tile % columns) * width;
        // Texture v runs upwards while tiles count from the top row. Tile 5 of a 4 by 2 sheet is
        // column 1, row 1, so left is 0.25 and top is 0.5.
        const float top = 1.0f - static_cast<float>(tile / columns) * height;
        quad.uvs = {Vector2{left, top - height}, Vector2{left, top}, Vector2{left + width, top},
                    Vector2{left + width, top - height}};
        target.DrawQuad(quad);
    }
}

}  // namespace engine
