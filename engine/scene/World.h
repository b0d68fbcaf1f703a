#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WorldSystem.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {

// The running game: clock, routines, main-thread queue, scenes, templates, objects and the
// plugged-in systems. One world exists at a time; World::Current() reaches it.
//
// World::Frame(dt) runs, in this order:
//  1. systems' host messages; the main-thread queue; scene loads and unloads asked for earlier;
//  2. fixed steps while the accumulator holds one (Time::deltaTime() is the fixed step meanwhile):
//     FixedUpdate, routines waiting for a fixed step, then the systems' physics step;
//  3. systems' input;
//  4. Start of the behaviours enabled since the last Start phase, then Update;
//  5. routines (next frame, seconds, conditions, operations);
//  6. systems' animation;
//  7. LateUpdate, then systems' layout;
//  8. systems' render;
//  9. end-of-frame routines, due destruction, then systems' end of frame.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable, OnDestroy), then the systems.
    ~World();

    static World& Current();
    static bool Exists() { return s_current != nullptr; }
    // Numbers the worlds of the process from 1. What lasts "for the rest of the run" lasts for one
    // world: tests make several in one process.
    std::uint64_t serial() const { return m_serial; }

    // One frame of `dt` seconds of real time.
    void Frame(float dt);

    Clock& clock() { return m_clock; }
    RoutineScheduler& routines() { return m_routines; }
    MainThreadQueue& mainThread() { return m_mainThread; }
    SceneRegistry& scenes() { return m_scenes; }
    TemplateRegistry& templates() { return m_templates; }
    ObjectRegistry& objects() { return m_objects; }
    BehaviourList& behaviours() { return m_behaviours; }

    // Systems run in the order they were added; one of each type.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        if (T* existing = GetSystem<T>()) {
            Log::Error("AddSystem: the world already has this system");
            return *existing;
        }
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        m_systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return added;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : m_systems)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    // The host's application notices, for every awoken behaviour on an active object.
    void NotifyApplicationPause(bool paused) { m_behaviours.RunApplicationPause(paused); }
    void NotifyApplicationFocus(bool focused) { m_behaviours.RunApplicationFocus(focused); }
    // OnApplicationQuit, then the preferences are saved.
    void NotifyApplicationQuit();

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };

    void AdvanceClock(float dt);
    void RunFixedSteps();
    template <typename Hook>
    void EachSystem(Hook hook) {
        for (std::size_t i = 0; i < m_systems.size(); ++i)
            (m_systems[i].system.get()->*hook)();
    }

    static World* s_current;
    static std::uint64_t s_lastSerial;

    std::uint64_t m_serial;

    Clock m_clock;
    float m_fixedAccumulator = 0.0f;
    RoutineScheduler m_routines;
    MainThreadQueue m_mainThread;
    std::vector<SystemEntry> m_systems;
    BehaviourList m_behaviours;
    ObjectRegistry m_objects{m_behaviours};
    SceneRegistry m_scenes{m_objects};
    TemplateRegistry m_templates{m_objects};
};

}  // namespace engine
