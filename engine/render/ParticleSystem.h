#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/ComponentList.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/MinMaxGradient.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/XorShift.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
// Emission shapes in the system's own space. A cone and a box emit along +z (a cone spreads by its
// angle, so seen by a camera looking along z it sprays outwards), a circle and a sphere outwards
// from their centre, an edge (a line along x) along +y.
enum class ParticleSystemShapeType { Cone, Circle, Sphere, Box, Edge };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Particles simulated on the CPU, drawn as camera-facing quads of the material's main texture (or of
// one tile of it with the texture sheet). The settings are public modules, read at each step.
// Playing: Play starts emitting; a system that does not loop stops emitting after `duration`; it is
// alive while it has particles or will emit more. With playOnAwake it plays when its object becomes
// active, and deactivating it stops and clears it. The "withChildren" calls also act on the particle
// systems of active descendants.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;  // seconds
        MinMaxCurve startSpeed = 5.0f;     // units per second
        MinMaxCurve startSize = 1.0f;      // units
        MinMaxCurve startRotation = 0.0f;  // degrees, counter-clockwise
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;  // times the world's gravity, (0, -9.81)
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    };
    // `count` particles at `time` into each cycle, then again every `repeatInterval` seconds,
    // `cycleCount` times in all (0: until the cycle ends), each time with a chance of `probability`.
    struct Burst {
        float time = 0.0f;
        int count = 30;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
        float probability = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  // particles a second, over the cycle's normalised time
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;  // off: every particle starts at the centre, moving along +z
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float radiusThickness = 1.0f;  // 0 emits from the rim only, 1 from the whole area
        float angle = 25.0f;           // the cone's spread in degrees
        float arc = 360.0f;            // degrees of the circle or cone used
        Vector3 position;
        Vector3 rotation;  // Euler degrees
        Vector3 scale = Vector3::one();
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;  // times the start colour, over each particle's life
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;  // times the start size, over each particle's life
    };
    // The main texture as a grid of tiles, numbered from the top-left across; a particle shows tile
    // floor((startFrame * startFrameMultiplier + frameOverTime * frameOverTimeMultiplier) * tiles).
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        MinMaxCurve frameOverTime{1.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
        float frameOverTimeMultiplier = 1.0f;
        MinMaxCurve startFrame = 0.0f;
        float startFrameMultiplier = 1.0f;
        int cycleCount = 1;  // times through the frames in a particle's life
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float rotation = 0.0f;
        float startSize = 1.0f;
        Color startColor;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float pick = 0.0f;  // the particle's own random 0..1, for its two-constant settings
        float startFrame = 0.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    // Seeds the system's own random source when it awakes; 0 takes one from its instance id. The
    // source is its own so that effects never shift the game's random draws.
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    bool isEmitting() const { return m_state != State::Stopped && m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return m_time; }
    const std::vector<Particle>& particles() const { return m_particles; }

    Bounds bounds() const override;

private:
    friend class AnimationSystem;
    enum class State { Stopped, Playing, Paused };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render(IRenderer& target) const override;

    // One animation step of the scaled (or unscaled) frame time.
    void Simulate();
    void Advance(float dt);
    void EmitOverCycle(float from, float to);
    void EmitParticles(int count);
    Vector3 SampleShape(Vector3& direction);
    bool IsAliveSelf() const;
    float CycleLength() const;
    template <typename Action>
    void ForSelfAndChildren(bool withChildren, Action action);

    State m_state = State::Stopped;
    bool m_emitting = false;
    float m_time = 0.0f;
    float m_rateDebt = 0.0f;  // fractions of particles owed by the emission rate
    std::vector<Particle> m_particles;
    XorShift m_random;
    ComponentList<ParticleSystem>::Slot m_simulationSlot;
};

}  // namespace engine
