/*
 * Checks by particle counts when a system emits, stops, dies and clears, with frames of 1/60 s.
 * Make returns a system with one burst of five at time zero, and a test adjusts its settings
 * before stepping. On an active object the system plays by itself from the first frame; on an
 * inactive one it waits for activation, and with playOnAwake off for Play.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// A system that only bursts: no rate, no looping, a short cycle and long-lived particles that stand still.
class Particles : public RenderTest {
protected:
    ParticleSystem* Make(const char* name, Transform* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name, parent);
        // Set before the component is added, so that a system asked for as inactive has not
        // started by the time the caller gets it.
        object->SetActive(active);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.loop = false;
        system->main.duration = 0.2f;
        system->main.startLifetime = 0.5f;
        system->main.startSpeed = 0.0f;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, 5}};
        return system;
    }
};

TEST_F(Particles, StartedOnActivationItIsAliveInItsFirstFrameAndDiesAfterItsLifetime) {
    ParticleSystem* system = Make("Pop", nullptr, false);
    EXPECT_FALSE(system->IsAlive());
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());

    // The particles are emitted at age 0 in this frame, so a lifetime of 0.5 s, or 30 frames, ends
    // in the 31st.
    StepFrames(1);
    EXPECT_EQ(system->particleCount(), 5);
    StepFrames(29);  // 29 frames of age: 1/60 s of life left
    EXPECT_TRUE(system->IsAlive());
    // Emission ended with the 0.2 s cycle, but the system counts as alive while a particle is
    // left.
    EXPECT_FALSE(system->isEmitting());
    StepFrames(1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, ABurstEmitsItsCountAtItsTimeAndRepeatsByItsCycles) {
    ParticleSystem* system = Make("Sparks");
    system->main.duration = 1.0f;
    system->main.startLifetime = 5.0f;
    // The second burst emits 2 particles in 3 cycles 0.1 s apart, at 0.5, 0.6 and 0.7 s. The
    // counts are then 7, 7 + 2 = 9 and 9 + 2 + 2 = 13.
    system->emission.bursts = {{0.1f, 7}, {0.5f, 2, 3, 0.1f}};
    StepFrames(5);
    EXPECT_EQ(system->particleCount(), 0);
    StepFrames(1);  // 0.1 s
    EXPECT_EQ(system->particleCount(), 7);
    StepFrames(24);  // 0.5 s
    EXPECT_EQ(system->particleCount(), 9);
    StepFrames(12);  // 0.7 s: all three of the repeated burst
    EXPECT_EQ(system->particleCount(), 13);
    // The 1 s cycle ends without a repeat, and a lifetime of 5 s outlasts the test, so the count
    // can neither grow nor fall.
    StepFrames(60);
    EXPECT_EQ(system->particleCount(), 13);
}

TEST_F(Particles, ALoopingSystemBurstsEveryCycleAndStopsEmittingWhenStopped) {
    ParticleSystem* system = Make("Fountain");
    system->main.loop = true;
    // No particle dies during the test, so each count is the plain sum of the bursts.
    system->main.startLifetime = 10.0f;
    StepFrames(1);
    EXPECT_EQ(system->particleCount(), 5);
    StepFrames(12);  // past 0.2 s: the second cycle began
    EXPECT_EQ(system->particleCount(), 10);
    system->Stop();
    // These 24 frames last 0.4 s, enough for two more cycles: a system still emitting would have
    // reached 20.
    StepFrames(24);
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_TRUE(system->IsAlive());
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, RateOverTimeAndTheParticleCap) {
    ParticleSystem* system = Make("Smoke");
    system->main.loop = true;
    system->main.startLifetime = 10.0f;
    system->emission.bursts.clear();
    system->emission.rateOverTime = 30.0f;
    StepFrames(60);
    // One second at 30 a second; the margin of one allows for rounding in the summed frame times.
    EXPECT_NEAR(system->particleCount(), 30, 1);

    ParticleSystem* capped = Make("Capped");
    // The burst of five is cut off at the cap.
    capped->main.maxParticles = 3;
    StepFrames(1);
    EXPECT_EQ(capped->particleCount(), 3);
}

TEST_F(Particles, ChildrenKeepTheParentAliveAndFollowItsCalls) {
    ParticleSystem* parent = Make("Explosion");
    ParticleSystem* child = Make("Embers", parent->transform());
    child->main.startLifetime = 2.0f;
    // 40 frames are 0.67 s: the parent's particles, living 0.5 s, are gone, while the child's live
    // 2 s. The argument of IsAlive says whether children count.
    StepFrames(40);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));

    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    StepFrames(1);
    EXPECT_EQ(child->particleCount(), 5);
    // With false the call stays with the parent, so the child keeps the particles it has just
    // emitted.
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsAlive());
}

TEST_F(Particles, DeactivationClearsAndPlayOnAwakeOffWaitsForPlay) {
    ParticleSystem* system = Make("Trail", nullptr, false);
    // The system was made inactive so that this flag is in place before activation looks at it.
    system->main.playOnAwake = false;
    system->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    StepFrames(1);
    EXPECT_EQ(system->particleCount(), 5);
    system->gameObject()->SetActive(false);
    // The particles go at once on deactivation, without another frame.
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, LocalParticlesMoveWithTheSystemAndWorldOnesStay) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* free = Make("World");
    free->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Without a shape the particles start at the system's position, and at speed 0 they stay
    // together, so the bounds' center is exactly that point.
    for (ParticleSystem* system : {local, free})
        system->shape.enabled = false;
    StepFrames(1);
    for (ParticleSystem* system : {local, free})
        system->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(local->bounds().center.x, 3.0f);
    EXPECT_FLOAT_EQ(free->bounds().center.x, 0.0f);
}

TEST_F(Particles, GravityPullsAndEachParticleIsDrawnAsAQuad) {
    ParticleSystem* system = Make("Rain");
    system->main.gravityModifier = 1.0f;
    system->main.startLifetime = 2.0f;
    StepFrames(61);  // emitted in the first, then a second of falling
    EXPECT_NEAR(system->particles().front().velocity.y, -9.81f, 1e-3f);
    // After 100 frames, or 1.67 s, of falling they are 0.5 * 9.81 * 1.67 * 1.67, or about 13.6,
    // units down, far below the view's edge at -5. Their lifetime of 2 s is not over, so it is the
    // view that leaves them out.
    StepFrames(40);
    EXPECT_EQ(drawn().lastFrame().quads, 0);  // fallen out of the view by now

    ParticleSystem* still = Make("Still");
    StepFrames(1);
    // All five quads belong to the new system, one for each particle.
    EXPECT_EQ(drawn().lastFrame().quads, 5);
    EXPECT_EQ(drawn().lastFrameItems().back().source, still);
}

}  // namespace
}  // namespace engine
