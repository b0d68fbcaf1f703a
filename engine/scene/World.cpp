#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

#include "engine/storage/Preferences.h"

namespace engine {
namespace {

// Frame and fixed step are both 1/60 s in tests and headless runs; without slack the float
// accumulator would now and then fall a hair short and skip a physics step.
constexpr float kStepTolerance = 1e-6f;

}  // namespace

World* World::s_current = nullptr;
std::uint64_t World::s_lastSerial = 0;

World::World() : m_serial(++s_lastSerial) {
    assert(!s_current && "one world at a time");
    s_current = this;
    Time::Install(&m_clock);
}

World::~World() {
    m_scenes.DestroyAll();
    m_systems.clear();
    m_routines.StopAll();
    Time::Install(nullptr);
    s_current = nullptr;
}

World& World::Current() {
    assert(s_current && "no world exists");
    return *s_current;
}

void World::Frame(float dt) {
    AdvanceClock(dt);

    EachSystem(&WorldSystem::OnHostMessages);
    m_mainThread.Drain();
    m_scenes.Update(m_clock.frameCount);

    RunFixedSteps();

    EachSystem(&WorldSystem::OnInput);

    m_behaviours.RunStart();
    m_behaviours.RunUpdate();

    m_routines.RunFrame();

    EachSystem(&WorldSystem::OnAnimate);

    m_behaviours.RunLateUpdate();
    EachSystem(&WorldSystem::OnLayout);

    EachSystem(&WorldSystem::OnRender);

    m_routines.RunEndOfFrame();
    m_objects.RunDeferredDestroys(m_clock.time);
    EachSystem(&WorldSystem::OnEndOfFrame);
    m_behaviours.Compact();
}

void World::NotifyApplicationQuit() {
    m_behaviours.RunApplicationQuit();
    Preferences::Save();
}

void World::AdvanceClock(float dt) {
    dt = std::max(dt, 0.0f);
    ++m_clock.frameCount;
    m_clock.unscaledDeltaTime = dt;
    m_clock.unscaledTime += dt;
    m_clock.realtimeSinceStartup += dt;
    // A long stall (a debugger, a slow load) counts as maximumDeltaTime, so the fixed steps never
    // have to catch up more than that.
    m_clock.deltaTime = std::min(dt, m_clock.maximumDeltaTime) * m_clock.timeScale;
    m_clock.time += m_clock.deltaTime;
    m_fixedAccumulator += m_clock.deltaTime;
}

void World::RunFixedSteps() {
    const float step = m_clock.fixedDeltaTime;
    if (step <= 0.0f) return;
    while (m_fixedAccumulator + kStepTolerance >= step) {
        m_fixedAccumulator -= step;
        m_clock.fixedTime += step;
        m_clock.inFixedTimeStep = true;
        m_behaviours.RunFixedUpdate();
        m_routines.RunFixedStep();
        EachSystem(&WorldSystem::OnPhysicsStep);
        m_clock.inFixedTimeStep = false;
    }
}

}  // namespace engine
